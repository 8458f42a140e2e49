"""The small pictures of the recruit hall: the backs of a hero's state, and the parts of equipment that a row marks."""

from art.theme.parts import *

pictures({
    "KarthaneUI/recruit_ui/recruithall_ui_hero_state_back_green.png": box(40, 40, linear("#3f9a45", "#1d6a26"), "#0f3d15", 12),
    "KarthaneUI/recruit_ui/recruithall_ui_hero_state_back.png": box(40, 40, linear("#7a6240", "#4b3a22"), "#2b2012", 12),
})

# Helmet, armour, shoes, accessory, weapon and horse, as the rows mark them: dark until the hero wears one.
PARTS = "light-helm chest-armor metal-boot gem-pendant broadsword horse-head"
for part, glyph_name in enumerate(PARTS.split(), 1):
    picture(f"KarthaneUI/recruit_ui/small_armor_dark_{part}.png", icon(glyph_name, "#6b6456", "none", 40))
    picture(f"KarthaneUI/recruit_ui/small_armor_bright_{part}.png", icon(glyph_name, "gold", "none", 40))

# The two pages of a hero's buffs box: its buffs and its skills, lit when chosen.
for name, glyph_name in {"info": "upgrade", "skill": "spell-book"}.items():
    picture(f"KarthaneUI/recruit_ui/recruit_ui_hero_buf_{name}_btn.png", icon(glyph_name, "silver", "dark", 56))
    picture(f"KarthaneUI/recruit_ui/recruit_ui_hero_buf_{name}_btn_on.png", icon(glyph_name, "gold", "glow", 56))

# The two tabs of a hero's page below its attributes: its skills and its running buffs.
picture("KarthaneUI/recruit_ui/recruit_hero_buf_btn.png", tab(False, 190, 64))
picture("KarthaneUI/recruit_ui/recruit_hero_buf_btn_on.png", tab(True, 190, 64))

# ---- The sparks that run round a skill whose slot holds a book; the icon sets how many and how fast

particles("Images/Particles/eff.plist", Drawing(24, 24, circle(12, 12, 11, glow("#ffe39a"))),
          startColor="#fff2c0f0", endColor="#ffb43a30", additive=True)
