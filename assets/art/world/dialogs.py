"""The pictures of the world map's dialogs: the tile, monster and boss pop-ups, the search, the stamina and the decrees."""

from art.icons.plates import plate, plates
from art.theme.parts import *

UI = "KarthaneUI/world_ui/"

pictures(icons("world/tiles/%s.png", """
    stamina   heart-beats      red
    favorite  star-formation   gold
    share     share            ivory
    ally      shaking-hands    blue
""", size=64))

# The monsters' portraits, by the face of their level.
pictures(icons(UI + "pve_ui_monster_%s.png", """
    1  hood              wood
    2  barbarian         red
    3  orc-head          stone
    4  mounted-knight    silver
""", size=220))

pictures(plates(UI + "world_ui_pve_reward_%s.jpg", """
    goods      swap-bag             ivory   blue
    event      present              gold    purple
    halloween  pumpkin-lantern      orange  orange
    more       card-random          ivory   green
"""))

pictures(plates(UI + "city_command_item_%s.jpg", """
    shoushui    two-coins       gold    orange
    chouding    backup          ivory   blue
    zhengliang  wheat           gold    green
    shoubian    stone-tower     silver  purple
    caijun      broken-shield   ivory   red
""", size=124))

pictures(icons(UI + "world_ui_city_top_%s.png", """
    county    flying-flag    wood
    shire     knight-banner  silver
    province  castle         silver
    capital   crown          gold
""", size=56))

picture(UI + "world_ui_city_govern_region_icon.png", icon("treasure-map", "gold", size=64))
picture(UI + "world_ui_city_govern_region_halo.png", Drawing(96, 96, circle(48, 48, 44, radial((0, GOLD, 0.7), (1, GOLD, 0)))))
picture(UI + "world_ui_find_monster_button.png", button(NEUTRAL, 84, 60))
picture(UI + "world_ui_find_monster_button_select.png", button(PREMIUM, 84, 60))
picture(UI + "world_ui_item_bg_light.png", Drawing(600, 64, rect(0, 0, 600, 64, mix(PAPER, WHITE, 0.3))))
picture(UI + "world_ui_item_bg_dark.png", Drawing(600, 64, rect(0, 0, 600, 64, mix(PAPER, BRASS, 0.18))))
picture("world/tiles/city_ground.png", Drawing(220, 90, ellipse(110, 45, 106, 40, radial((0, "#6d8a3f", 1), (1, "#3e5426", 0.6)))))

# The glow of a great city's pop-up, and the ring of light under its city: "rank1" for a lord's town or a county,
# "rank3" brighter and larger for a shire and above.
particles("Images/Particles/mingcheng.plist", Drawing(24, 24, circle(12, 12, 11, glow("#ffe08a"))),
          rate=10, life=(1.6, 0.4), speed=(20, 6), angle=(90, 30), x=(0, 90), startSize=(20, 6), endSize=(6, 2),
          startColor="#ffe6a0d0", endColor="#ffb04000", additive=True)
ring = Drawing(220, 90, ellipse(110, 45, 104, 38, "none", stroke=GOLD, stroke_width=6, opacity=0.8))
skeleton("Animation/chengshi_di", {"ring": part(ring, additive=True, opacity=0.4)},
         {"rank1": {"ring.opacity": swing(2, 0.2, 0.5)},
          "rank3": {"ring.opacity": swing(1.2, 0.4, 0.9), "ring.scale": swing(1.2, 1.0, 1.08)}},
         size=(220, 90), skins={"rank1": {"ring": ring}, "rank2": {"ring": ring}})
