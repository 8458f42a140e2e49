import importlib.util
import itertools
import plistlib
import random
from unittest import mock

from content import packing, raster
from content.art import Drawing
from content.cache import PACKAGE

from .project import ProjectTest


def numbers(text):
    return [int(word) for word in text.split()]


class ArtTest(ProjectTest):
    def frames(self, path):
        return plistlib.loads((self.out / path).read_bytes())["frames"]

    def test_a_trimmed_frame_restores_to_the_picture(self):
        self.build({"art/a.py": """
            spot = Drawing(40, 30, circle(25, 12, 6, linear(GOLD, DANGER)))
            picture("spot.png", spot)
            sheet("Images/s.plist", {"spot": spot, "blank": Drawing(9, 9)})
        """})  # fmt: skip
        frame = self.frames("Images/s.plist")["spot"]
        (x, y, width, height), (left, top) = numbers(frame["rect"]), numbers(frame["trim"])
        self.assertEqual((numbers(frame["size"]), left, top, width, height), ([40, 30], 18, 5, 14, 14))
        packed = self.image("Images/s.png").crop((x, y, x + width, y + height))
        self.assertEqual(
            packed.tobytes(), self.image("spot.png").crop((left, top, left + width, top + height)).tobytes()
        )

    def test_a_trimmed_frame_has_an_outline_that_holds_all_it_shows_and_leaves_its_clear_corners_out(self):
        self.build({"art/a.py": """
            house = Drawing(120, 90, polygon([(60, 4), (116, 45), (60, 86), (4, 45)], GOLD))
            sheet("Images/s.plist", {"house": house, "block": Drawing(30, 20, rect(2, 2, 26, 16, DANGER)),
                                     "flat": Drawing(30, 20, polygon([(15, 2), (28, 10), (15, 18), (2, 10)], GOLD))})
            sheet("Images/whole.plist", {"house": house}, trim=False)
        """})  # fmt: skip
        frames = self.frames("Images/s.plist")
        self.assertNotIn("outline", frames["block"], "a rectangle has no clear corners")
        self.assertNotIn("outline", frames["flat"], "too small to be worth the corners")
        self.assertNotIn("outline", self.frames("Images/whole.plist")["house"], "only trimmed frames are outlined")
        frame = frames["house"]
        (x, y, width, height), (left, top) = numbers(frame["rect"]), numbers(frame["trim"])
        words = [float(word) for word in frame["outline"].split()]
        corners = list(zip(words[::2], words[1::2]))
        self.assertLessEqual(len(corners), packing.MOST_CORNERS)
        self.assertTrue(all(left <= cx <= left + width and top <= cy <= top + height for cx, cy in corners))
        self.assertLess(packing._area(corners), 0.6 * width * height)
        # Each texel that is not wholly clear, and the half texel around it that filtering reads, lies within.
        alpha = self.image("Images/s.png").crop((x, y, x + width, y + height)).getchannel("A")
        turn = 1 if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(corners, corners[1:] + corners[:1])) > 0 else -1
        for ty in range(height):
            for tx in range(width):
                if not alpha.getpixel((tx, ty)):
                    continue
                for px, py in itertools.product((tx - 0.5, tx + 1.5), (ty - 0.5, ty + 1.5)):
                    point = (min(max(px, 0), width) + left, min(max(py, 0), height) + top)
                    for a, b in zip(corners, corners[1:] + corners[:1]):
                        self.assertGreaterEqual(turn * packing._cross(a, b, point), 0, (tx, ty))

    def test_frames_with_the_same_pixels_share_one_place(self):
        self.build({"art/a.py": """
            dot = Drawing(20, 20, circle(10, 10, 6, GOLD))
            sheet("Images/s.plist", {"dot_1": dot, "dot_2": dot, "ring": Drawing(20, 20, circle(10, 10, 8, DANGER))})
        """})  # fmt: skip
        frames = self.frames("Images/s.plist")
        self.assertEqual(frames["dot_1"], frames["dot_2"])
        self.assertNotEqual(frames["dot_1"]["rect"], frames["ring"]["rect"])

    def test_a_frame_drawn_again_at_another_density_is_listed_with_it_where_their_anchors_meet(self):
        self.build({"art/a.py": """
            sheet("Images/s.plist", {"f": Drawing(20, 10, rect(0, 0, 20, 10, GOLD))}, trim=False, density=2,
                  anchor=(10, 10))
            drawn_again("Images/s.plist", {"f": Drawing(11, 5, rect(0, 0, 11, 5, GOLD))}, 1, trim=False,
                        anchor=(5.5, 5))
            sheet_picture("Images/t.plist", "t.png", Drawing(8, 8, rect(0, 0, 8, 8, GOLD)))
        """})  # fmt: skip
        frames = self.frames("Images/s.plist")
        self.assertEqual(list(frames), ["f"])
        self.assertEqual(frames["f"]["density"], "2")
        [drawing] = frames["f"]["drawings"]
        self.assertNotIn("density", drawing)
        self.assertEqual(numbers(drawing["rect"])[2:], [11, 5])
        self.assertEqual(drawing["offset"], "-0.5 0")
        # A sheet is no wider than what it holds: one solid frame makes a solid texture.
        self.assertEqual(self.image("Images/t.png").size, (8 + 2 * packing.MARGIN, 8 + 2 * packing.MARGIN))
        self.assertIn("no such frame", self.failure({"art/a.py": """
            drawn_again("Images/s.plist", {"f": Drawing(11, 5, rect(0, 0, 11, 5, GOLD))}, 1)
        """}))  # fmt: skip

    def test_small_pictures_are_indexed_whole_with_extruded_edges(self):
        self.build({"art/hud/a.py": """
            picture("ui/small.png", Drawing(8, 8, rect(0, 0, 4, 8, "#f00")))
            picture("ui/large.png", Drawing(300, 8))
            picture("ui/photo.jpg", Drawing(8, 8))
        """})  # fmt: skip
        self.assertEqual(self.json("atlas/index.json"), {"ui/small.png": "atlas/hud-0.plist"})
        x, y, *size = numbers(self.frames("atlas/hud-0.plist")["ui/small.png"]["rect"])
        self.assertEqual(size, [8, 8])
        self.assertEqual(self.image("atlas/hud-0.png").getpixel((x - 1, y - 1)), (255, 0, 0, 255))
        self.assertEqual((self.out / "ui/photo.jpg").read_bytes()[:2], b"\xff\xd8")

    def test_frames_keep_their_margins_or_are_refused(self):
        dice = random.Random(1)
        sizes = {index: (dice.randint(1, 200), dice.randint(1, 200)) for index in range(120)}
        texture, corners = packing.arrange(sizes)
        margin = packing.MARGIN
        spans = [
            [(start - margin, start + side + margin) for start, side in zip(corners[name], sizes[name])]
            for name in sizes
        ]
        for box in spans:
            self.assertTrue(all(0 <= low and high <= side for (low, high), side in zip(box, texture)))
        for one, other in itertools.combinations(spans, 2):
            self.assertTrue(any(a[1] <= b[0] or b[1] <= a[0] for a, b in zip(one, other)))
        self.assertIsNone(packing.arrange(sizes, max_side=512))

    def test_shapes_from_a_generator_can_be_placed_twice(self):
        self.build({"art/a.py": """
            dots = [(rect(x, 0, 1, 1, "#00f") for x in range(2))]
            picture("p.png", Drawing(2, 2, dots, group(dots, at=(0, 1))))
        """})  # fmt: skip
        self.assertEqual(set(self.image("p.png").getdata()), {(0, 0, 255, 255)})

    def test_skeletons_emitters_and_fonts_point_at_their_pictures(self):
        self.build({"art/a.py": """
            def block(colour):
                return Drawing(10, 6, rect(-5, -5, 50, 50, colour))
            skeleton("A/s", {"body": block("#f00"), "lid": part(block("#0f0"), "body", pivot=(0, -3), y=4, opacity=0.5)},
                     {"open": {"lid.scale": swing(2, 1, 3), "lid.opacity": tween(1, 0, 1)}}, skins={"cold": {"lid": block("#00f")}})
            particles("P/e.plist", life=(2, 0.5), additive=True)
            bitmap_font("F/n.fnt", 30, characters="1W")
        """})  # fmt: skip
        skeleton, atlas = self.json("A/s.json"), self.json("A/s.atlas")
        self.assertEqual(skeleton["bones"][1], {"name": "lid", "parent": "body", "y": 4})
        self.assertEqual(skeleton["skins"]["cold"], {"lid": {"x": 0, "y": 3, "region": "cold/lid"}})
        self.assertEqual(
            skeleton["clips"]["open"]["bones"]["lid"]["scaleY"], [[0, 1, "smooth"], [1, 3, "smooth"], [2, 1, "smooth"]]
        )
        self.assertEqual(list(skeleton["clips"]["open"]["slots"]["lid"]), ["opacity"])
        x, y, width, height = atlas["regions"]["lid"]
        region = self.image(f"A/{atlas['image']}").crop((x, y, x + width, y + height))
        self.assertEqual(set(region.getdata()), {(0, 255, 0, 255)})

        emitter = plistlib.loads((self.out / "P/e.plist").read_bytes())
        self.assertEqual(emitter, {"image": "e.png", "life": 2, "lifeVariance": 0.5, "additive": True})

        glyphs = self.json("F/n.fnt")["glyphs"]
        self.assertGreater(glyphs["W"]["advance"], glyphs["1"]["advance"])
        x, y, width, height = glyphs["W"]["rect"]
        left, top, right, bottom = self.image("F/n.png").crop((x, y, x + width, y + height)).getbbox()
        self.assertTrue(0 < left < right < width and 0 < top < bottom < height)

    def test_a_skeletons_shade_is_written_beside_its_region_with_its_colours_in_shares(self):
        art = """
            corners = [(0, 0), (40, 0), (40, 20)]
            skeleton("A/g", {"glow": part(Drawing(40, 20), shade=(corners, [("#ff8000", 1), ("#000000", 0.5)] + %s, [0, 1, 2]))}, {})
        """
        self.build({"art/a.py": art % '[("#ffffff", 0)]'})
        self.assertEqual(self.json("A/g.atlas")["shades"]["glow"],
                         {"corners": [0, 0, 40, 0, 40, 20], "colours": [1, 0.502, 0, 1, 0, 0, 0, 0.5, 1, 1, 1, 0],
                          "triangles": [0, 1, 2]})
        self.assertIn("a colour for each of its 3 corners", self.failure({"art/a.py": art % "[]"}))

    def test_every_soldier_frame_holds_its_whole_figure(self):
        # Drawn with room around it, a frame must show nothing beyond its own canvas: what lies there is cut off.
        source = PACKAGE.parents[1] / "assets/art/battle/soldiers.py"
        module = importlib.util.module_from_spec(importlib.util.spec_from_file_location("soldiers", source))
        with mock.patch("content.art.sheet"):
            module.__spec__.loader.exec_module(module)
        room = 40
        by_kind = {}
        for name, drawing in module.soldier_frames().items():
            if not name.endswith("_ranks.png"):
                by_kind.setdefault(name.split("_")[0], []).append((name, drawing))
        self.assertEqual(len(by_kind), 12)
        for kind, frames in by_kind.items():
            width, height = frames[0][1].width + 2 * room, frames[0][1].height + 2 * room
            page = Drawing(width, height * len(frames), [
                f'<svg x="{room}" y="{index * height + room}" width="{drawing.width}" height="{drawing.height}" '
                f'overflow="visible">{drawing.body}</svg>' for index, (_, drawing) in enumerate(frames)
            ])  # fmt: skip
            image = raster.decode(raster.render(page.svg()))
            for index, (name, drawing) in enumerate(frames):
                cell = image.crop((0, index * height, width, (index + 1) * height))
                cell.paste((0, 0, 0, 0), (room, room, room + drawing.width, room + drawing.height))
                self.assertIsNone(cell.getbbox(), name)
