"""The glyph collection (game-icons.net, CC BY 3.0), installed from the lock file when first needed."""

import fcntl
import functools
import json
import shutil
import subprocess
import sys

from .cache import PACKAGE, code_digest
from .errors import ContentError, unknown

COLLECTION = "node_modules/@iconify-json/game-icons/icons.json"
SIDE = 512

_bodies = {}


def load(cache):
    """Makes `body` and `search` usable, in this process and those forked from it."""
    if not _bodies:
        collection = json.loads(_install(cache).read_bytes())
        _bodies.update({name: icon["body"] for name, icon in collection["icons"].items()})


def body(name):
    """The glyph's SVG, SIDE units square, filled with `currentColor`."""
    if name not in _bodies:
        raise unknown("glyph", name, _bodies)
    return _bodies[name]


def search(word):
    return [name for name in _bodies if word in name]


@functools.cache
def version():
    return code_digest("package-lock.json")


def _install(cache):
    folder = cache.folder / f"glyphs-{version()}"
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (folder / "installed").exists():
            print("Installing the icon glyphs with npm", file=sys.stderr)
            for name in ("package.json", "package-lock.json"):
                shutil.copy(PACKAGE / name, folder)
            command = ["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefer-offline"]
            result = subprocess.run(command, cwd=folder, capture_output=True, text=True)
            if result.returncode != 0:
                raise ContentError(f"npm could not install the glyphs:\n{result.stderr}")
            (folder / "installed").touch()
    return folder / COLLECTION
