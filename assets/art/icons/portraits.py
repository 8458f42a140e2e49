"""Heroes and the players' avatars: busts of 200 pixels, put together from skin, hair, headgear and dress."""

import random

from art.theme.parts import *

EDGE = {"stroke": OUTLINE, "stroke_width": 2.2}
SKINS = ["#f6d3b0", "#ecbd92", "#d9a273", "#b47c50", "#875636"]
HAIRS = ["#4a2c17", "#d9a441", "#1f1b1c", "#a8431c", "#d8d8d4", "#7a4f26"]
CLOTHS = ["#2f62ab", "#a82a24", "#2f7d43", "#6d3fa3", "#1f7f86", "#b8681b", "#3a4358"]
STEEL = linear("#f1f5fa", "#a9b6c6", "#66748a", to=(1, 0.3))


def shaded(colour):
    return linear(lighter(colour, 0.15), colour, darker(colour, 0.28), to=(1, 0.4))


def mirrored(*shapes):
    return [shapes, group(shapes, at=(200, 0), scale=(-1, 1))]


def backdrop(colour):
    sky = radial(mix("#f0e2c0", colour, 0.45), mix(NIGHT, colour, 0.35), centre=(0.4, 0.35), radius=0.8)
    return Drawing(200, 200, rect(0, 0, 200, 200, sky))


def torso(fill):
    return path("M14 212C14 168 44 156 80 148H120C156 156 186 168 186 212z", fill, **EDGE)


def plate_armour(cloth):
    pauldron = path("M8 196C8 166 30 150 62 152C70 166 62 186 50 192C36 186 20 188 8 196z", STEEL, **EDGE)
    tabard = path("M70 160Q100 176 130 160L134 212H66z", shaded(cloth), **EDGE)
    gorget = path("M76 142Q100 156 124 142L130 160Q100 177 70 160z", STEEL, **EDGE)
    return [torso(STEEL), tabard, gorget, mirrored(pauldron, circle(40, 168, 3.5, GOLD, **EDGE)), diamond(100, 186, 10, gilt(), **EDGE)]


def robe(cloth):
    collar = path("M80 144L100 182L88 196L62 152z", gilt(), **EDGE)
    return [torso(shaded(cloth)), path("M80 148Q100 164 120 148L100 184z", CREAM, **EDGE), mirrored(collar), circle(100, 187, 7, DANGER, **EDGE)]


def furs(cloth):
    fur = path("M80 144C56 142 28 152 20 176l13 -2l2 13l12 -6l7 12l10 -9l11 9l6 -12l17 2C90 170 82 158 80 144z", linear("#fffaf0", "#cdbf9f"), **EDGE)
    return [torso(shaded(cloth)), mirrored(fur), circle(100, 180, 9, gilt(), **EDGE)]


def crown(cloth):
    points = [(65, 60), (58, 24), (78, 42), (100, 14), (122, 42), (142, 24), (135, 60), (100, 54)]
    return [polygon(points, gilt(), **EDGE), diamond(100, 42, 7, cloth, **EDGE), mirrored(circle(76, 50, 3, DANGER), circle(58, 23, 4, CREAM, **EDGE))]


def circlet(cloth):
    return [path("M63 62Q100 46 137 62v7Q100 54 63 69z", gilt(), **EDGE), diamond(100, 57, 8, lighter(cloth, 0.2), **EDGE)]


def helmet(cloth):
    return [
        path("M98 30C92 4 130 -2 156 22C138 16 122 22 110 36z", shaded(cloth), **EDGE),
        mirrored(path("M59 70L58 104L70 122L71 70z", STEEL, **EDGE)),
        path("M58 72C58 42 80 30 100 25C120 30 142 42 142 72z", STEEL, **EDGE),
        path("M57 65Q100 55 143 65v10Q100 65 57 75z", gilt(), **EDGE),
        path("M96 28h8v64l-4 5l-4 -5z", gilt(), **EDGE),
    ]


def hood(cloth):
    opening = "M100 52C80 56 68 72 68 96C68 122 82 142 100 150C118 142 132 122 132 96C132 72 120 56 100 52z"
    outline = "M100 20C62 30 48 66 48 104C48 126 40 140 44 150Q100 186 156 150C160 140 152 126 152 104C152 66 138 30 100 20z"
    return path(outline + opening, shaded(darker(cloth, 0.15)), fill_rule="evenodd", **EDGE)


def cap(cloth):
    return [
        path("M120 50C128 22 152 10 172 12C166 32 150 48 126 56z", linear(WHITE, "#cdbf9f"), **EDGE),
        path("M60 64C38 52 60 28 104 28C140 28 154 46 140 62z", shaded(cloth), **EDGE),
        path("M61 59Q100 47 139 57v10Q100 57 61 69z", darker(cloth, 0.4), **EDGE),
        circle(123, 57, 5, gilt(), **EDGE),
    ]


def bare(_):
    return None


def face(skin, hair, iris, woman):
    jaw = "C66 118 84 139 100 139C116 139 134 118 134 92" if woman else "C65 126 80 141 100 141C120 141 135 126 134 92"
    eye = [
        path("M77 90Q85 82 93 90Q85 95 77 90z", WHITE),
        circle(85.5, 89, 3.7, iris),
        circle(85.5, 89, 1.8, OUTLINE),
        path("M76 90Q85 81.5 93.5 90" + ("M77 89l-3 -2.5" if woman else ""), stroke=OUTLINE, stroke_width=2.2),
        path("M75 80Q84 75 93 80" if woman else "M75 80Q82 76 94 82", stroke=darker(hair, 0.35), stroke_width=2.2 if woman else 4),
        ellipse(79, 107, 8, 5, "#e0604a", opacity=0.22 if woman else 0.1),
    ]
    return [
        mirrored(ellipse(65, 96, 6, 10, skin, **EDGE), woman and circle(64, 111, 3.5, gilt(), stroke=OUTLINE)),
        path(f"M66 92{jaw}C136 60 122 44 100 44C78 44 64 60 66 92z", linear((0, lighter(skin, 0.12)), (0.6, skin), (1, darker(skin, 0.18)), to=(1, 0)), **EDGE),
        mirrored(eye),
        path("M102 93L106 108Q101 112 95 109", stroke=darker(skin, 0.4), stroke_width=2),
    ]


def mouth(woman):
    if woman:
        return path("M90 120Q96 116 100 118Q104 116 110 120Q100 130 90 120z", "#b8453f", stroke="#7a2622")
    return path("M90 122Q100 126 110 122", stroke="#6e3222", stroke_width=2.6)


def beard(hair, length):
    """0 is clean-shaven and 1 a moustache; longer ones cover the chin."""
    tip = 124 + 13 * length
    chin = f"M65 98C64 128 80 {tip - 6} 100 {tip}C120 {tip - 6} 136 128 135 98C128 112 120 114 113 118Q112 130 100 130Q88 130 87 118C80 114 72 112 65 98z"
    moustache = path("M100 114C92 110 84 116 80 125C88 124 96 121 100 118C104 121 112 124 120 125C116 116 108 110 100 114z", hair, stroke=OUTLINE, stroke_width=1.5)
    return [length > 1 and path(chin, shaded(hair), **EDGE), length > 0 and moustache]


def bust(number, woman):
    """The same number always gives the same person; neighbouring numbers differ in dress and headgear."""
    chance = random.Random(number)
    skin, hair, cloth = chance.choice(SKINS), chance.choice(HAIRS), CLOTHS[number * 3 % len(CLOTHS)]
    wardrobe = [(circlet, robe), (helmet, plate_armour), (hood, robe), (crown, furs), (bare, plate_armour), (cap, robe), (bare, furs)]
    gear, dress = wardrobe[(number + number // 7) % len(wardrobe)]
    mane = "M100 34C56 34 52 76 52 108C52 134 38 150 46 172Q100 186 154 172C162 150 148 134 148 108C148 76 144 34 100 34z"
    fringe = (
        "M100 54C92 72 76 76 66 96C52 62 68 36 100 36C132 36 148 62 134 96C124 76 108 72 100 54z"
        if woman
        else "M66 92C52 62 64 36 96 34C130 30 148 58 134 92C132 78 128 70 122 63C106 70 88 68 78 62C72 70 68 80 66 92z"
    )
    return Drawing(
        200,
        200,
        woman and gear is not hood and path(mane, shaded(darker(hair, 0.12)), **EDGE),
        path("M84 124H116L120 156Q100 170 80 156z", darker(skin, 0.16), **EDGE),
        dress(cloth),
        face(skin, hair, chance.choice(["#3f74b8", "#5a3a1c", "#3f8a4a"]), woman),
        mouth(woman),
        not woman and beard(hair, chance.choice([0, 1, 2, 2, 3])),
        path(fringe, shaded(hair), **EDGE),
        gear(cloth),
    )


def portrait(number, woman, size):
    return backdrop(CLOTHS[number % len(CLOTHS)]).with_shapes(bust(number, woman)).resized(size)


def silhouette():
    shade = "#141b2b"
    return backdrop("#5a6782").with_shapes(torso(shade), rect(84, 120, 32, 40, shade), ellipse(100, 90, 38, 50, shade))


for number in range(1, 41):
    picture(f"Images/heroface/{number}.jpg", portrait(number, number % 2 == 0, 226))

# The chooser sorts the avatars so that these come after the men.
LADIES = {8, 9, 10, 11, 12, 14, 17, 18}
for number in range(19):
    picture(f"KarthaneUI/userinfo_ui/userinfo_user_avatar_{number}.jpg", portrait(100 + number, number in LADIES, 150))

picture("KarthaneUI/troop_ui/troop_ui_no_hero_avatar.png", silhouette())
picture("KarthaneUI/trick_ui/trick_ui_hero_icon.jpg", silhouette())

RAYS = Drawing(300, 300, star(150, 150, 150, glow("#fff3b8", 0.9), points=12, inner=0.3))
for number in range(101, 111):
    skeleton(
        f"Animation/dynamic_face_{number}",
        {"ground": backdrop(PREMIUM), "rays": part(RAYS, y=10), "bust": part(bust(100 + number, number % 2 == 0), y=-4)},
        {"animation": {"rays.rotation": tween(3, 0, 30), "bust.y": swing(3, -4, 0)}},
        size=(200, 200),
    )
