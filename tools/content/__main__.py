"""The command line: `python3 -m content` from tools/, or `tools/content.sh` from anywhere."""

import argparse
import fnmatch
import os
import sys
from pathlib import Path

from .build import BuildFailed, build
from .cache import PACKAGE, Cache
from .errors import ContentError

PROJECT = PACKAGE.parents[1]


def build_command(options, cache):
    written, removed = build(options.assets.resolve(), options.out, cache)
    if written or removed:
        print(f"content: {written} written, {removed} removed")


def glyphs_command(options, cache):
    from . import glyphs, raster
    from .art import icon

    glyphs.load(cache)
    found = {word: glyphs.search(word) for word in options.words}
    for word, names in found.items():
        print(f"{word}: {' '.join(names)}")
    if options.to:
        names = dict.fromkeys(name for names in found.values() for name in names)
        _save_sheet([(name, raster.decode(raster.render(icon(name).svg()))) for name in names], options)


def contact_command(options, cache):
    from . import raster

    build_command(options, cache)
    files = sorted(file for file in options.out.rglob("*") if file.suffix in (".png", *raster.JPEG_SUFFIXES))
    chosen = [
        file
        for file in files
        if any(fnmatch.fnmatch(f"/{file.relative_to(options.out)}", f"*{word}*") for word in options.words)
    ]
    _save_sheet([(file.stem, raster.decode(file.read_bytes())) for file in chosen], options)


def _save_sheet(pictures, options):
    from .contact import contact_sheet

    if not pictures:
        raise ContentError("nothing matches")
    file = options.to or options.out.parent / "contact.png"
    contact_sheet(pictures, options.cell, options.ground).save(file)
    print(f"{len(pictures)} pictures in {file}")


def parse_arguments():
    parser = argparse.ArgumentParser("content", description="Builds the game's content; see docs/content.md.")
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/content")
    parser.set_defaults(command=build_command)
    commands = parser.add_subparsers()
    for name, function, purpose in (
        ("glyphs", glyphs_command, "list the glyphs whose names hold a word"),
        ("contact", contact_command, "build, then draw the pictures whose paths hold a word on one page"),
    ):
        command = commands.add_parser(name, help=purpose)
        command.add_argument("words", nargs="+")
        command.add_argument("--to", type=Path, help="the picture to write")
        command.add_argument("--cell", type=int, default=128, help="the room for each picture, in pixels")
        command.add_argument("--ground", default="#55617a", help="the colour behind the pictures")
        command.set_defaults(command=function)
    return parser.parse_args()


def main():
    options = parse_arguments()
    cache = Cache(os.environ.get("VALTORRE_CONTENT_CACHE") or options.out.parent / "content-cache")
    try:
        options.command(options, cache)
    except (BuildFailed, ContentError) as failure:
        sys.exit(str(failure))


if __name__ == "__main__":
    main()
