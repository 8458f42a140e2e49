"""The stable: the marks on a horse's cell, its quality badges, the empty slot that invites a horse, and the flourishes
of a horse trained at once and of one that evolves."""

from art.icons.plates import *
from art.theme.parts import *
from content.art.icons import rim_of

STABLE = "KarthaneUI/stable_ui/"
QUALITY_WORDS = ["A", "AA", "AAA", "S"]
QUALITY_TINTS = ["#8fb3d9", "#7ad17a", "#d99bff", "#ffb347"]

for number, (word, tint) in enumerate(zip(QUALITY_WORDS, QUALITY_TINTS)):
    picture(f"{STABLE}stable_ui_quality_{number}.png",
            Drawing(56, 32, rect(0, 0, 56, 32, NIGHT, 9, opacity=0.85, stroke=tint, stroke_width=2),
                    text(word, 28, 24, 20, tint, "bold", OUTLINE)))

pictures(icons(STABLE + "stable_ui_%s.png", """
    on_hero   cavalry         gold
    training  horseshoe       ivory
    evolve    upgrade         green
    lock      padlock         silver
    arrow     fast-arrow      gold
""", frame="round", size=48))

picture(f"{STABLE}stable_ui_add_horse.jpg", plate(icon("horseshoe", "silver"), "grey"))
picture(f"{STABLE}stable_ui_selected.png", Drawing(158, 158, rim_of(158, GOLD, 8)))

# A horse trained at once: a ring of light that swells and fades over the cell.
skeleton("Animation/zuoqishengji", {"ring": part(Drawing(160, 160, circle(80, 80, 64, "none", stroke=GOLD, stroke_width=10)),
                                                  opacity=0, additive=True)},
         {"animation": {"ring.opacity": tween(1.2, 0, 1, 0), "ring.scaleX": tween(1.2, 0.5, 1.3),
                        "ring.scaleY": tween(1.2, 0.5, 1.3)}}, size=(160, 160))

# A horse that evolves: the horse before, above, fades into the one after, below, each in its colour's frame.
# The horses of the three groups, as the forge's pictures draw them.
HORSE_LOOKS = [("bronze", "horse-head"), ("silver", "horse-head"), ("gold", "pegasus")]
HORSES = {f"equipment_icon_6_{group}": plate(icon(name, tint), "grey") for group, (tint, name) in enumerate(HORSE_LOOKS, 1)}
FRAMES = {f"equipment_color_{number}": Drawing(140, 140, rim_of(140, QUALITIES[quality], 9))
          for number, quality in enumerate(("grey", "green", "blue", "purple", "orange"), 1)}
FRAMES["equipment_color_6"] = FRAMES["equipment_color_5"]
skeleton("Animation/equipment_upgrade", {
    "image_up": part(HORSES, y=260),
    "kuang_up": part(FRAMES, y=260),
    "image_middle": part(HORSES, opacity=0),
    "kuang_middle": part(FRAMES, opacity=0, additive=True),
    "image_down": part(HORSES, y=-260, opacity=0),
    "kuang_down": part(FRAMES, y=-260, opacity=0),
}, {"animation": {
    "image_up.y": tween(1.2, 260, 0), "kuang_up.y": tween(1.2, 260, 0),
    "image_up.opacity": tween(1.4, 1, 1, 0), "kuang_up.opacity": tween(1.4, 1, 1, 0),
    "kuang_middle.opacity": tween(2.4, 0, 0, 1, 0), "image_middle.opacity": tween(2.4, 0, 0, 1, 0),
    "image_down.opacity": tween(3.0, 0, 0, 0, 1), "kuang_down.opacity": tween(3.0, 0, 0, 0, 1),
    "image_down.y": tween(3.0, -260, -260, -260, 0), "kuang_down.y": tween(3.0, -260, -260, -260, 0),
}}, size=(400, 700))
