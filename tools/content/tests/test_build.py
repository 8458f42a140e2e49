from concurrent.futures import ProcessPoolExecutor

from content.build import build

from .project import ProjectTest

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
KIT = 'COLOUR = "%s"\npicture("kit.png", Drawing(4, 4), packed=False)'
USER = 'from art.kit import COLOUR\npicture("a/square.png", Drawing(4, 4, rect(0, 0, 4, 4, COLOUR)), packed=False)'


class BuildTest(ProjectTest):
    def test_only_what_changed_is_written_and_imports_count(self):
        self.build({"art/kit.py": KIT % "#f00", "art/user.py": USER})
        self.assertEqual(self.build(), (0, 0))
        self.assertEqual(self.build({"art/kit.py": KIT % "#00f"}), (1, 0))
        self.assertEqual(self.image("a/square.png").getpixel((1, 1)), BLUE)

    def test_deleted_outputs_return_and_stale_ones_go(self):
        self.build({"art/kit.py": KIT % "#f00", "art/user.py": USER})
        (self.out / "a/square.png").unlink()
        self.assertEqual(self.build(), (1, 0))

        (self.out / "not ours").touch()
        (self.assets / "art/user.py").unlink()
        self.assertEqual(self.build(), (0, 1))
        self.assertFalse((self.out / "a").exists())
        self.assertTrue((self.out / "not ours").exists())

    def test_a_failed_build_leaves_the_last_good_tree_and_fails_again(self):
        self.build({"art/kit.py": KIT % "#f00", "art/user.py": USER})
        self.failure({"art/kit.py": KIT % "#00f", "strings/a.txt": "no equals sign"})
        self.failure({})
        self.assertEqual(self.image("a/square.png").getpixel((1, 1)), RED)

    def test_builds_share_a_cache_at_the_same_time(self):
        self.write({"art/kit.py": KIT % "#f00", "art/user.py": USER})
        outs = [self.out / str(index % 2) for index in range(4)]
        with ProcessPoolExecutor(len(outs)) as pool:
            list(pool.map(build, [self.assets] * len(outs), outs, [self.cache] * len(outs)))
        for folder in "01":
            self.assertEqual(self.image(f"{folder}/a/square.png").getpixel((1, 1)), RED)

    def test_texts_are_merged_and_tables_copied(self):
        self.build({
            "strings/a.txt": "# note\nsum = 1 + 1 = <0>\\n# two\\s\nday[] = Mon\nday[] = Tue\n[net]\nsum = far",
            "strings/b.txt": "empty =",
            "tables/city/Config/levels.json": [1, 2],
        })  # fmt: skip
        self.assertEqual(self.json("Strings/allkeys.json"), {"allKeys": ["sum", "day", "empty"]})
        self.assertEqual(
            self.json("Strings/en_us/local.json"), {"sum": "1 + 1 = <0>\n# two ", "day": ["Mon", "Tue"], "empty": ""}
        )
        self.assertEqual(self.json("Strings/en_us/net.json"), {"sum": "far"})
        self.assertEqual(self.json("Config/levels.json"), [1, 2])

    def test_another_language_has_every_english_key_with_its_holes_and_markup(self):
        english = "a = <0> of <1>\nb = <b>Gold</b>\nday[] = Mon\nday[] = Tue\n[net]\nn = far"
        french = "a = <0> sur <1>\nb = <b>Or</b>\nday[] = lun.\nday[] = mar.\n[net]\nn = loin"
        self.build({"strings/x/a.txt": english, "strings.fr/x/a.txt": french})
        self.assertEqual(self.json("Strings/fr/local.json"), {"a": "<0> sur <1>", "b": "<b>Or</b>", "day": ["lun.", "mar."]})
        self.assertEqual(self.json("Strings/fr/net.json"), {"n": "loin"})
        self.assertEqual(self.json("Strings/allkeys.json"), {"allKeys": ["a", "b", "day"]})

        glossary = {"glossary.fr.txt": "diamant = gemme", "glossary.txt": "pour = for"}
        cases = [
            (french.replace("b = <b>Or</b>\n", ""), 'strings/x/a.txt:2: error: "b" has no text in assets/strings.fr/x/a.txt'),
            (french.replace("n = loin", ""), '"n" has no text in assets/strings.fr/x/a.txt'),
            (french + "\nc = de trop", 'strings.fr/x/a.txt:7: error: "c" is no English key'),
            (french.replace("<0> sur <1>", "<0> sur <0>"), 'strings.fr/x/a.txt:1: error: "a" has other holes than the English text (<0> <1>)'),
            (french.replace("<0> sur <1>", "<0> sur <1> <2>"), '"a" has other holes'),
            (french.replace("<b>Or</b>", "Or"), '"b" has other markup'),
            (french.replace("day[] = mar.\n", ""), '"day" is an array of 2 in English'),
            (french + "\nz = un diamant", '"diamant" is a retired word: write "gemme" (assets/glossary.fr.txt)'),
        ]
        for text, expected in cases:
            with self.subTest(expected):
                self.start_afresh()
                self.assertIn(expected, self.failure({"strings/x/a.txt": english, "strings.fr/x/a.txt": text} | glossary))
        self.start_afresh()
        moved = {"strings/x/a.txt": english, "strings.fr/x/b.txt": french}
        self.assertIn('strings.fr/x/b.txt:1: error: "a" belongs in assets/strings.fr/x/a.txt', self.failure(moved))
        self.start_afresh()
        self.build({"strings/x/a.txt": "a = for you", "strings.fr/x/a.txt": "a = pour vous"} | glossary)

    def test_a_text_with_a_retired_word_is_refused(self):
        glossary = "# retired = in its place\nsilver = gold\nrecruit hall = Hall of Heroes\nVip = VIP\n"
        passing = "a = Silverbrook, quicksilver and 500 gold\nb = VIP 3, a vip\nc = Build the Hall of Heroes"
        self.build({"glossary.txt": glossary, "strings/a.txt": passing})
        cases = [
            ({"strings/a.txt": "#\na = 500 Silver"}, 'strings/a.txt:2: error: "Silver" is a retired word: write "gold"'),
            ({"strings/a.txt": "a = the recruit\\nhall"}, '"recruit\nhall" is a retired word: write "Hall of Heroes"'),
            ({"strings/a.txt": "[net]\na = Vip 3"}, 'strings/a.txt:2: error: "Vip" is a retired word'),
            (
                {"layouts/a/x.json": '{"classname": "Panel", "children": [\n{"classname": "Label", "options": {"text": "silver"}}]}'},
                'x.json:2: error: "silver" is a retired word',
            ),
            ({"glossary.txt": "silver"}, 'glossary.txt:1: error: a glossary line is written "retired = in its place"'),
        ]
        for files, expected in cases:
            with self.subTest(expected):
                self.start_afresh()
                self.assertIn(expected, self.failure({"glossary.txt": glossary} | files))

    def test_faults_name_their_file_and_line(self):
        def layout(child):
            return {"layouts/a/x.json": '{"classname": "Panel", "options": {"text": "}{"}, "children": [\n%s]}' % child}

        dot = 'picture("p.png", Drawing(1, 1))'
        cases = [
            (
                {"art/a.py": '\npictures(icons("%s.png", """\n1 wheat\n2 whaet\n"""))'},
                'art/a.py:4: error: unknown glyph "whaet" (did you mean wheat',
            ),
            (
                {"art/a.py": dot, "art/b.py": dot},
                'art/b.py:2: error: duplicate path "p.png", also made at assets/art/a.py:2',
            ),
            ({"art/a.py": 'sheet("s.plist", {"f": Drawing(1, 1)})\n' * 2}, 'art/a.py:3: error: duplicate frame "f"'),
            ({"art/a.py": 'file("../x", "")'}, 'art/a.py:2: error: "../x" is not a plain path'),
            ({"art/a.py": 'picture("p.png", Drawing(1, 1, "<g>"))'}, "art/a.py:2: error: the drawing is not valid SVG"),
            ({"art/a.py": "def f():\n    1 / 0\nf()"}, "art/a.py:3: error: ZeroDivisionError"),
            (
                {"art/a.py": 'skeleton("s", {"a": Drawing(1, 1)}, {"c": {"b.x": []}})'},
                'art/a.py:2: error: unknown part "b"',
            ),
            (
                {"strings/a.txt": "k[] = 1", "strings/b.txt": "#\nk[] = 2"},
                'strings/b.txt:2: error: duplicate key "k", also at assets/strings/a.txt:1',
            ),
            ({"tables/a/t.json": '{"a":\n{"k": 1, "k": 2}}'}, 'tables/a/t.json:2: error: duplicate key "k"'),
            ({"tables/a/t.json": "[1,\n2,]"}, "tables/a/t.json:2: error: Expecting value"),
            ({"sounds/a.txt": "#\nm.ogg | bell C5\n | kazoo C5"}, 'sounds/a.txt:2: error: unknown voice "kazoo"'),
            (layout('{"classname": "Label", "options": {"style": "loud"}}'), 'x.json:2: error: unknown style "loud"'),
            (
                layout('{"classname": "Button", "options": {"pressed": "no.png"}}'),
                'x.json:2: error: unknown picture "no.png"',
            ),
            (layout('{"classname": "Label", "options": {"text": "{gone}"}}'), 'x.json:2: error: unknown text "gone"'),
            (layout('{"classname": "Label", "options": {"x": "${j}"}}'), 'x.json:2: error: unknown parameter "j"'),
            (layout('{"classname": "Label", "options": {"x": "${ink.upper()}"}}'), "only names, numbers and operators"),
            (layout('{"classname": "Label", "option": {}}'), 'x.json:2: error: unknown key "option"'),
            (layout('{"classname": "Label", "options": []}'), 'x.json:2: error: "options" is an object'),
            (layout('{"include": "x"}'), 'x.json:2: error: "x" includes itself'),
        ]
        for files, expected in cases:
            with self.subTest(expected):
                self.start_afresh()
                self.assertIn(expected, self.failure(files))
