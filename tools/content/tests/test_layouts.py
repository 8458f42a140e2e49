from .project import ProjectTest

THEME = {
    "constants": {"ink": "#111111"},
    "styles": {
        "text": {"color": "${ink}", "size": 24},
        "corner": {"style": "text", "right": 8, "top": 8, "w": 50},
        "big": {"size": 40},
        "band": {"left": 0, "right": 0},
    },
}
FRAME = {
    "parameters": {"title": "none", "closable": True},
    "classname": "Panel",
    "options": {"w": 100},
    "children": [{"classname": "ImageView", "slot": True, "options": {"name": "back"}, "children": [
        {"classname": "Label", "options": {"name": "title", "text": "${title}"}},
        {"classname": "Button", "if": "${closable}", "options": {"name": "close"}},
    ]}],
}  # fmt: skip


class LayoutTest(ProjectTest):
    def expand(self, root):
        self.build({"layouts/theme.json": THEME, "layouts/theme/_frame.json": FRAME, "layouts/city/x.json": root})
        return self.json("KarthaneUI/x.json")["widgetTree"]

    def test_styles_give_way_to_the_widget(self):
        cases = [
            ({"style": "corner big"}, {"color": "#111111", "size": 40, "right": 8, "top": 8, "w": 50}),
            ({"style": "corner", "x": 3, "color": None}, {"size": 24, "x": 3, "top": 8, "w": 50}),
            (
                {"style": "corner", "left": 1, "right": 2},
                {"color": "#111111", "size": 24, "left": 1, "right": 2, "top": 8},
            ),
            ({"style": "band", "w": 30}, {"w": 30}),
        ]
        for options, expected in cases:
            with self.subTest(options):
                self.assertEqual(self.expand({"classname": "Label", "options": options})["options"], expected)

    def test_an_include_takes_parameters_overrides_and_children(self):
        root = self.expand({
            "include": "frame", "with": {"title": "Hall", "closable": False}, "options": {"w": 200},
            "override": {"back/title": {"style": "big"}},
            "children": [{"include": "frame", "options": {"name": "inner"}}, {"classname": "Label", "options": {"name": "last"}}],
        })  # fmt: skip
        title, inner, last = root["children"][0]["children"]
        self.assertEqual(root["options"], {"w": 200})
        self.assertEqual(title["options"], {"name": "title", "text": "Hall", "size": 40})
        self.assertEqual([child["options"].get("text") for child in inner["children"][0]["children"]], ["none", None])
        self.assertEqual(last["options"], {"name": "last"})
        self.assertFalse((self.out / "KarthaneUI/frame.json").exists())

    def test_repeats_count_and_walk_lists(self):
        root = self.expand({"classname": "Panel", "children": [
            {"classname": "Label", "repeat": 2, "options": {"name": "star_${n}", "x": "${10 + i * 5}"}},
            {"classname": "Label", "repeat": [{"kind": "food"}], "options": {"name": "${kind}_of_${count}"}},
        ]})  # fmt: skip
        expected = [{"name": "star_1", "x": 10}, {"name": "star_2", "x": 15}, {"name": "food_of_1"}]
        self.assertEqual([child["options"] for child in root["children"]], expected)

    def test_a_picture_kept_in_a_sheet_is_named_by_its_path(self):
        self.build({
            "layouts/theme.json": THEME,
            "art/bars.py": 'sheet_picture("Images/bands.plist", "KarthaneUI/bars/band.png", Drawing(8, 4))',
            "layouts/city/x.json": {"classname": "ImageView", "options": {"image": "bars/band.png"}},
        })  # fmt: skip
        self.assertEqual(self.json("atlas/index.json")["KarthaneUI/bars/band.png"], "Images/bands.plist")
        self.assertEqual(self.json("KarthaneUI/x.json")["widgetTree"]["options"]["image"], "bars/band.png")

    def test_a_title_in_the_middle_of_a_ribbon_has_the_ribbons_style(self):
        theme = {"styles": {"ribbon": {"w": 400}, "ribbon_title": {"size": 28}, "body": {"size": 24}}}

        def ribbon(*labels):
            children = [{"classname": "Label", "options": options} for options in labels]
            return {"classname": "ImageView", "options": {"style": "ribbon"}, "children": children}

        titled = ribbon({"style": "ribbon_title", "cx": 0, "cy": 0}, {"style": "body", "x": 10, "y": -40})
        self.build({"layouts/theme.json": theme, "layouts/city/x.json": titled})
        message = self.failure({"layouts/city/x.json": ribbon({"style": "body", "cx": 0, "cy": 0})})
        self.assertIn('a title on a ribbon has the style "ribbon_title"', message)
        self.assertIn("x.json", message)
