"""The main screen's bars: the top bands of the city and the world, the bottom bar's buttons, the news line, and the
skeletons of the entries, alarms and offers."""

from art.theme.parts import *
from art.theme.resources import coins, gem, ingots, logs, people, stone, wheat
from art.icons.emblems import VIP, VIP_LEVELS, lettering
from art.rewards import rays

BAND = "#141c2b"
BUTTON = 96
ENTRY = 100
# The right column's still keys, at the size that it shows them.
ENTRY_KEY = 96
# The rank's badge, at the size that the band shows it.
RANK_BADGE = 32
# The backdrops of the city's bars, which one frame draws together.
BANDS = "Images/bar_bands.plist"
# The alarms, the online box and the reminder's back, which pulse among the still pictures of the bars, are kept out
# of the atlas: one picture there that is drawn scaled has the still pictures of its draw call filtered with it. The
# right column's entries and the promotion's rays stay, as apart they would cost draw calls of their own.
MOTION = "Images/bar_motion.plist"


def band(width, height, edge_at="bottom"):
    """A night band with a gold rule along one edge."""
    rule_y = height - 4 if edge_at == "bottom" else 0
    return Drawing(width, height, rect(0, 0, width, height, linear(lighter(NIGHT, 0.12), BAND)),
                   rect(0, rule_y, width, 4, gilt()), rect(0, rule_y + (-2 if edge_at == "bottom" else 4), width, 2,
                                                           darker(GOLD, 0.5), opacity=0.6))


def round_key(glyph, tint, size=BUTTON, rim=GOLD):
    """A dark disc with a gold rim and a glyph: the look of the entries and the bottom bar."""
    return Drawing(size, size, circle(size / 2, size / 2, size / 2 - 2, linear(SLATE, DEEP), stroke=rim, stroke_width=4),
                   icon(glyph, tint, size=size).centred(size / 2, size / 2, 0.66))


def square_key(glyph, tint, size=BUTTON):
    return icon(glyph, tint, size=size)


def narrowed(drawing, left, right):
    """Of a drawing at the size that a nine-slice shows it, its borders of `left` and `right` with one column of its
    middle between them for the nine-slice to stretch across: each texel falls on one pixel, and the screen shows what
    the whole drawing would."""
    width, height = drawing.width, drawing.height
    # A nested canvas shows only what falls within it.
    return Drawing(left + 1 + right, height, element("svg", drawing.body, width=left + 1, height=height),
                   element("svg", group(drawing.body, at=(right - width, 0)), x=left + 1, width=right, height=height))


# Clear room in the main screen's page, into which the game draws the glyphs of its texts, so that a text among the
# bars' buttons and plates shares their draw call. Half of what a texture of their own would hold: the glyphs and
# composed texts of the city and its busiest windows fill less than half of it, so that it seldom starts again.
picture("Images/text_room.png", Drawing(2040, 512, ""), packed=True)


# ---- The city's top band

sheet_picture(BANDS, "KarthaneUI/main_ui/city_top_band.png", band(720, 132))
sheet_picture(BANDS, "KarthaneUI/main_ui/city_top_resource_strip.png",
              Drawing(720, 52, rect(0, 0, 720, 52, (DEEP)), rect(0, 50, 720, 2, darker(GOLD, 0.4))))
picture("KarthaneUI/main_ui/city_top_avatar_frame.png",
        Drawing(112, 112, rect(3, 3, 106, 106, "none", 16, stroke=gilt(), stroke_width=6),
                rect(8, 8, 96, 96, "none", 12, stroke=darker(GOLD, 0.55), stroke_width=2)))
# The band's pictures are drawn at the size that it shows them, so that each texel falls on one pixel.
picture("KarthaneUI/main_ui/city_top_gem_pill.png",
        Drawing(200, 54, rect(2, 2, 196, 50, linear(DEEP, BAND), 25, stroke=darker(GOLD, 0.2), stroke_width=3)))
picture("KarthaneUI/main_ui/city_top_gem.png", gem().resized(38))
picture("KarthaneUI/main_ui/city_top_gem_plus.png", sign_button("plus", CONFIRM, 44, round=True))
picture("KarthaneUI/main_ui/city_top_vip_back.png",
        Drawing(104, 40, rect(2, 2, 100, 36, linear(lighter(PREMIUM, 0.2), darker(PREMIUM, 0.25)), 10,
                              stroke=darker(PREMIUM, 0.6), stroke_width=3)))
picture("KarthaneUI/main_ui/city_top_rank.png", icon("laurel-crown", "gold", size=30))
# The rank's badge, four in each of three metals, and the VIP level, which the band shows among its other pictures.
for rank in range(12):
    badge = ("round-shield", "ribbon-shield", "winged-shield", "imperial-crown")[rank % 4]
    picture(f"KarthaneUI/main_ui/prestige_rank_icon_{rank}.png",
            icon(badge, ("bronze", "silver", "gold")[rank // 4], size=RANK_BADGE))
for state, fill in {"active": "#ffe9a8", "unactive": "#b4bfd4"}.items():
    picture(f"{VIP}city_top_vip_title_{state}.png", lettering("VIP", 52, 26, fill))
    for level in VIP_LEVELS:
        picture(f"{VIP}city_top_vip_{state}_{level}.png", lettering(level, 36, 26, fill))
picture("KarthaneUI/main_ui/city_top_banner.png", icon("flying-flag", "red", size=56))
picture("KarthaneUI/main_ui/main_ui_btn_task.png", round_key("scroll-quill", "ivory", 104))
picture("KarthaneUI/main_ui/city_top_fooduse.png", round_key("wheat", "food", 104))
picture("KarthaneUI/main_ui/city_top_govern.png", round_key("castle", "stone", 104))
picture("KarthaneUI/main_ui/city_top_recommend_back.png",
        Drawing(300, 72, rect(2, 2, 296, 68, (PAPER), 12, stroke=darker(GOLD, 0.3), stroke_width=3)))
picture("KarthaneUI/main_ui/city_top_union_help.png", round_key("three-friends", "blue", 84))
picture("KarthaneUI/main_ui/city_top_counter.png",
        Drawing(40, 28, rect(1, 1, 38, 26, (DEEP), 13, stroke=darker(GOLD, 0.3), stroke_width=2)))
for colour, name in ((DANGER, "red"), (CONFIRM, "green"), (NEUTRAL, "blue")):
    picture(f"KarthaneUI/main_ui/city_top_counter_{name}.png",
            Drawing(40, 28, rect(1, 1, 38, 26, darker(colour, 0.2), 13, stroke=lighter(colour, 0.3), stroke_width=2)))

pictures(icons("KarthaneUI/main_ui/city_top_remind_%s.png", """
    food      wheat         red
    hero      visored-helm  gold
    troop     crossed-swords red
    national  castle        gold
""", frame="dark", size=56))
# It pulses, so it is drawn with the skeletons.
sheet_picture(MOTION, "KarthaneUI/main_ui/city_top_remind_back.png",
        Drawing(72, 72, circle(36, 36, 34, (DANGER), opacity=0.35), circle(36, 36, 34, "none", stroke=DANGER,
                                                                             stroke_width=3)))

pictures({f"KarthaneUI/main_ui/city_top_entry_{key}.png": round_key(glyph, tint, ENTRY_KEY) for key, glyph, tint in (
    ("goal", "target-arrows", "red"), ("union", "flying-flag", "blue"), ("help", "help", "ivory"),
    ("google", "trophy", "gold"), ("quest", "checklist", "green"), ("bind", "contract", "gold"),
    ("holder", "star-formation", "gold"))})
picture("KarthaneUI/main_ui/city_top_entry_time.png",
        Drawing(100, 26, rect(0, 0, 100, 26, (BLACK), 8, opacity=0.65)))

# The resource strip's pills and icons.
picture("KarthaneUI/main_ui/city_top_resource_pill.png", box(136, 40, DEEP, BRASS, 20, 1.5, fill_opacity=0.88))
for name, drawing in {"gold": coins(), "food": wheat(), "wood": logs(), "rock": stone(), "iron": ingots()}.items():
    picture(f"KarthaneUI/main_ui/city_top_resource_{name}.png", drawing.resized(34))

# ---- The news line

sheet_picture(BANDS, "KarthaneUI/main_ui/scrollnews_back.png",
              Drawing(720, 44, rect(0, 0, 720, 44, (BLACK), opacity=0.55), rect(0, 42, 720, 2, darker(GOLD, 0.5))))
picture("KarthaneUI/main_ui/main_ui_top_scroll_icon_loudspeaker.png", icon("megaphone", "gold", size=32))
picture("KarthaneUI/special_ui/special_main_ui_top_scroll_icon_loudspeaker.png", icon("megaphone", "red", size=32))
picture("KarthaneUI/main_ui/scrollnews_summary.png",
        Drawing(150, 42, rect(2, 2, 146, 38, linear(SLATE, DEEP), 19, stroke=darker(GOLD, 0.3), stroke_width=2)))
# The summary's own icons, at the size that it shows them.
SUMMARY_ICON = 44
picture("KarthaneUI/resource_ui/resource_ui_icon_tax.png", icon("coins", "gold", size=SUMMARY_ICON))
picture("KarthaneUI/common_ui/common_ui_icon_popular_feelings.png", icon("hearts", "red", size=SUMMARY_ICON))
character_sheet("Images/special_scrollnews_top_bar_digits.png", 12, 18, CREAM, characters="0123456789:", sheet=BANDS)

# ---- The world's top band

picture("KarthaneUI/main_ui/world_top_band.png", band(720, 164))
pictures(icons("KarthaneUI/main_ui/world_top_%s.png", """
    search   magnifying-glass  ivory
    home     castle            gold
    info     info              blue
    favorite star-formation    gold
    worldmap treasure-map      wood
    find     binoculars        ivory
""", frame="dark", size=72))
pictures(icons("KarthaneUI/main_ui/world_top_%s.png", """
    monster  war-pick          red
""", frame="dark", size=44))
# The stamina's button and the line of the place are nine-slices: drawn as high as they are shown, with one column to
# stretch across. The monster beside the stamina is drawn at the size that the button shows it.
picture("KarthaneUI/main_ui/world_top_stamina.png", narrowed(
    Drawing(170, 44, rect(2, 2, 166, 40, linear(SLATE, DEEP), 18, stroke=darker(GOLD, 0.3), stroke_width=2)), 18, 18))
picture("KarthaneUI/main_ui/world_top_location.png", narrowed(
    Drawing(320, 56, rect(2, 2, 316, 52, (BLACK), 14, opacity=0.6, stroke=darker(GOLD, 0.4), stroke_width=2)), 14, 14))
picture("KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_on.png", icon("flying-flag", "gold", "round", 48))
picture("KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_off.png", icon("flying-flag", "stone", "round", 48))

# ---- The bottom bar

sheet_picture(BANDS, "KarthaneUI/main_ui/bottom_band.png", band(720, 124, edge_at="top"))
picture("KarthaneUI/main_ui/bottom_switch_back.png",
        Drawing(132, 132, circle(66, 66, 64, linear(SLATE, DEEP), stroke=gilt(), stroke_width=5)))
for ground, glyph, tint in (("incity", "village", "wood"), ("outcity", "treasure-map", "wood"),
                            ("world", "castle", "stone")):
    picture(f"KarthaneUI/main_ui/main_ui_bottom_switch_{ground}.png", square_key(glyph, tint, 84))
    picture(f"KarthaneUI/special_ui/special_main_ui_bottom_switch_{ground}.png", square_key(glyph, "red", 84))
pictures(icons("KarthaneUI/main_ui/main_ui_bottom_%s.png", """
    props     knapsack        wood
    task      scroll-quill    ivory
    mail      envelope        ivory
    recruit   visored-helm    silver
    help      help            blue
    rank      laurels-trophy  gold
    setting   cog             stone
    hero_book open-book       purple
    invite    conversation    green
    craft     anvil           iron
    exchange  trade           orange
    more      gears           ivory
    union     flying-flag     blue
    union_gift present        orange
""", size=76))
picture("KarthaneUI/special_ui/special_main_ui_bottom_union.png", icon("flying-flag", "red", size=76))
picture("KarthaneUI/special_ui/special_main_ui_bottom_union_gift.png", icon("present", "red", size=76))

# ---- The dialogs

picture("KarthaneUI/main_ui/food_low.png", icon("wheat", "red", "round", 120))

# ---- Skeletons: looping entries, a calm and a red look, sparks and flashes


def glint(size):
    return Drawing(size, size, circle(size / 2, size / 2, size / 2, glow(GOLD)))


def entry(name, glyph, tint, size=ENTRY, clips=("animation",), skins=None, sheet=None):
    """An entry that breathes: every clip sways the glyph a little, each a little differently."""
    body = round_key(glyph, tint, size)
    timelines = {clip: {"body.scale": swing(1.6 + 0.3 * index, 0.96, 1.04)} for index, clip in enumerate(clips)}
    skeleton(f"Animation/{name}", {"halo": part(glint(size + 16), additive=True, opacity=0.35), "body": body},
             timelines, size=(size, size), skins=skins, sheet=sheet)


for name, glyph, tint in (("qiandao", "calendar", "gold"), ("7days", "calendar", "green"),
                          ("huodongrukou", "party-flags", "orange"), ("hero_act", "visored-helm", "purple"),
                          ("boss", "dragon-head", "red"), ("hammer_rukou", "anvil-impact", "orange"),
                          ("shouchong", "cut-diamond", "gem"), ("huodong", "present", "orange")):
    entry(name, glyph, tint)
# The festival's entry, one skeleton for each kind (the table "Animation/oneyear_event_config.json" names them).
for name, glyph, tint in (("newyear_activity", "firework-rocket", "red"), ("oneyear_activity", "beer-stein", "gold"),
                          ("midautumn_activity", "moon", "gold"), ("halloween_activity", "pumpkin-lantern", "orange")):
    entry(name, glyph, tint)
entry("monthlycard2", "ticket", "gold", clips=("animation", "animation2"))
entry("juewei", "crown", "gold", clips=("animation", "budong"))
entry("national_war/nwar_enter", "crossed-swords", "gold", clips=("animation", "animation2", "animation3"))
entry("national_war/zhaoji", "bugle-call", "gold")
entry("national_war/xiangying", "flying-flag", "blue")
entry("national_war/yuanjun", "checked-shield", "green")
entry("chouma", "spinning-wheel", "gold")
entry("tongyong_chouma", "spinning-wheel", "purple")
entry("box", "open-treasure-chest", "gold", clips=("box", "boxani"), sheet=MOTION)

# Status buttons that turn red in alarm: a calm skin and a red one.
def red_glow(size):
    return Drawing(size, size, circle(size / 2, size / 2, size / 2, glow(DANGER)))


# The enemy's alarm is drawn at two thirds, so its skeleton is larger.
for name, glyph, calm_tint, size in (("xingjun", "footprint", "ivory", 90), ("qingbao", "spy", "ivory", 90),
                                     ("battle", "crossed-swords", "red", 128)):
    calm, alarm = round_key(glyph, calm_tint, size), round_key(glyph, "red", size, rim=DANGER)
    skeleton(f"Animation/{name}", {"halo": part(red_glow(size * 4 // 3), additive=True, opacity=0), "body": calm},
             {"animation": {"body.scale": swing(2, 0.97, 1.03)},
              "red": {"halo.opacity": swing(0.8, 0.2, 0.8), "body.scale": swing(0.8, 0.95, 1.08)},
              "fight": {"halo.opacity": swing(0.5, 0.3, 1), "body.rotation": swing(0.5, -6, 6)}},
             size=(size, size), skins={"default": {"body": calm}, "red": {"body": alarm}}, sheet=MOTION)

# The general skeletons of the promotion and hero buttons, which play among the bars' pictures.
skeleton("Animation/tongyong", {"rays": part(rays(128), additive=True), "gift": icon("present", "orange", size=72)},
         {"animation": {"rays.rotation": tween(3, 0, 360 / 7), "gift.scale": swing(3, 0.94, 1.06, times=2)}}, size=(90, 90))
skeleton("Animation/hero6", {"helm": icon("visored-helm", "silver", size=88)},
         {"animation": {"helm.y": swing(3, -1.5, 1.5)}}, size=(96, 96))

skeleton("Animation/troopspark", {"spark": part(glint(120), additive=True, opacity=0)},
         {"animation": {"spark.opacity": tween(0.6, 0, 1, 0), "spark.scale": tween(0.6, 0.4, 1.3)}}, size=(120, 120))
skeleton("Animation/light_effect", {"light": part(glint(140), additive=True, opacity=0)},
         {"animation": {"light.opacity": tween(0.8, 0, 1, 0), "light.scale": tween(0.8, 0.3, 1.5)}}, size=(140, 140))
skeleton("Animation/biaoqian", {"tag": Drawing(44, 26, rect(1, 1, 42, 24, (DANGER), 8, stroke=WHITE, stroke_width=2),
                                               text("%", 22, 19, 18, WHITE, font="bold"))},
         {"animation": {"tag.rotation": swing(1.2, -8, 8)}}, size=(44, 26))

# ---- The festival's snow over the city top bar; the bar sets how much falls and how fast

particles("Images/Particles/snow2.plist", Drawing(24, 24, circle(12, 12, 11, glow(WHITE))),
          angle=(270, 12), x=(0, 360), startColor="#ffffffe6", endColor="#ffffff40")


# ---- The chat bar: a key for each channel, the key that opens the chat, and the dot of unseen news.
pictures(icons("KarthaneUI/main_ui/main_ui_bottom_chat_%s.png", """
    global    globe          ivory
    union     round-shield   gold
    personal  envelope       ivory
    open      conversation   ivory
""", frame="round", size=72))
picture("KarthaneUI/main_ui/main_ui_bottom_chat_new.png",
        Drawing(20, 20, circle(10, 10, 8, radial(lighter(DANGER, 0.3), DANGER), stroke=CREAM, stroke_width=2)))
# As high as the bar, and one texel to stretch across between its borders of 18.
picture("KarthaneUI/main_ui/main_ui_bottom_chat_back.png", dark_panel(37, 88, opacity=0.82))
# The festival's chat bar: red keys on a lacquered band.
pictures(icons("KarthaneUI/special_ui/special_main_ui_bottom_chat_%s.png", """
    global    globe          red
    union     round-shield   red
    personal  envelope       red
""", frame="round", size=72))
picture("KarthaneUI/special_ui/special_main_ui_bottom_chat_back.jpg",
        Drawing(600, 88, rect(0, 0, 600, 88, linear("#6b1a16", "#3a0d0b")), rect(0, 0, 600, 3, GOLD),
                rect(0, 85, 600, 3, darker(GOLD, 0.4))))
