"""A throw-away assets folder to build."""

import json
import os
import tempfile
import textwrap
import unittest
from pathlib import Path

from content import glyphs, raster
from content.build import BuildFailed, build
from content.cache import PACKAGE, Cache


class ProjectTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The project's own cache has the glyphs already, which spares each test an installation.
        glyphs.load(Cache(os.environ.get("VALTORRE_CONTENT_CACHE") or PACKAGE.parents[1] / "build/content-cache"))

    def setUp(self):
        self.start_afresh()

    def start_afresh(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out, self.cache = root / "assets", root / "content", Cache(root / "cache")

    def write(self, files):
        """Writes {path: text or JSON value}. An art module gets its import as line 1."""
        for name, source in files.items():
            text = textwrap.dedent(source).lstrip("\n") if isinstance(source, str) else json.dumps(source)
            file = self.assets / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(f"from content.art import *\n{text}" if name.endswith(".py") else text)

    def build(self, files=None):
        self.write(files or {})
        return build(self.assets, self.out, self.cache)

    def failure(self, files):
        with self.assertRaises(BuildFailed) as caught:
            self.build(files)
        return str(caught.exception)

    def json(self, path):
        return json.loads((self.out / path).read_bytes())

    def image(self, path):
        return raster.decode((self.out / path).read_bytes())
