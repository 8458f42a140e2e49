"""What lies around the icons: the hero's frame and stars, level badges, and the need panel's bands."""

from art.theme.parts import *

FACE = 250


def studs(inset_by, radius, fill):
    places = (inset_by, FACE - inset_by)
    return [diamond(x, y, radius, fill, stroke=OUTLINE, stroke_width=2) for x in places for y in places]


def hero_frame():
    return Drawing(
        FACE,
        FACE,
        inset(FACE, FACE, 2, linear("#c9b284", BRASS, "#5d4a22"), 16, stroke=OUTLINE, stroke_width=3),
        inset(FACE, FACE, 10, OUTLINE, 12),
    )


def legend_frame():
    return Drawing(
        FACE,
        FACE,
        inset(FACE, FACE, 9, radius=18, stroke=OUTLINE, stroke_width=17),
        inset(FACE, FACE, 9, radius=18, stroke=linear("#fff3b8", "#f7b733", "#c9761a"), stroke_width=12),
        studs(18, 17, gilt()),
        studs(18, 8, DANGER),
    )


def hero_star(fill, edge):
    return Drawing(38, 38, star(19, 20, 17, fill, inner=0.5, stroke=edge, stroke_width=1.5))


pictures({
    "KarthaneUI/recruit_ui/hero_face_back.png": hero_frame(),
    "KarthaneUI/recruit_ui/hero_face_legend.png": legend_frame(),
    "KarthaneUI/recruit_ui/hero_face_skill.png": icon("spell-book", "gold", "round", 48),
    "KarthaneUI/recruit_ui/recruit_hero_star.png": hero_star(linear("#fff3b8", "#f7b733"), "#7a4c0c"),
    "KarthaneUI/recruit_ui/recruit_hero_star_bg.png": hero_star("#39445a", "#5a6782"),
    "KarthaneUI/goods_ui/goods_ui_promote_icon.png": icon("swap-bag", "wood", "grey", 130),
})

picture("KarthaneUI/goods_ui/goodicon/good_icon_10001_lv.png", box(54, 40, linear(SLATE, DEEP), GOLD, 10))
for level in range(1, 11):
    picture(f"KarthaneUI/goods_ui/goodicon/good_icon_10001_{level}.png", Drawing(54, 40, text(str(level), 27, 31, 30, CREAM, "bold")))

picture("KarthaneUI/common_ui/need_row_shade.png", Drawing(660, 58, rect(0, 0, 660, 58, BLACK, 10, opacity=0.3)))
# The same shade as the colour that it gives over the dark panel where a full table's middle row lies, solid within
# its rounded corners, for the building windows, whose tables stand within their panels: all but its ends is written
# instead of blended. The panel's gradient runs a few levels either way over the table's height.
picture("KarthaneUI/common_ui/need_row_solid.png", Drawing(660, 58, rect(0, 0, 660, 58, "#151c2b", 10)))
picture("KarthaneUI/common_ui/need_title_back.png", box(672, 52, linear("#3b4f75", "#26334c"), BRASS))
