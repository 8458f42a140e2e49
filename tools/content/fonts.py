"""Links the system's typefaces under the names that the engine opens."""

from pathlib import Path

from .errors import ContentError, origin_of

SYSTEM = Path("/usr/share/fonts")
FACES = {
    "body.ttf": SYSTEM / "truetype/noto/NotoSans-Regular.ttf",
    "body-bold.ttf": SYSTEM / "truetype/noto/NotoSans-Bold.ttf",
    "title.ttf": SYSTEM / "truetype/vollkorn/Vollkorn-Bold.ttf",
    "arabic.ttf": SYSTEM / "truetype/noto/NotoSansArabic-Regular.ttf",
    "cjk.ttc": SYSTEM / "opentype/noto/NotoSansCJK-Regular.ttc",
}


def run(build):
    for name, file in FACES.items():
        if not file.exists():
            raise ContentError(f"the font {file} is not installed; run tools/setup")
        build.tree.add_link(f"Fonts/{name}", file, origin_of(__file__))
