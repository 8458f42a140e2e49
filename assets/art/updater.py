"""The test scene's three sheets, the same pictures as single files, and the archive that the unpack scene unpacks."""

import hashlib
import io
import json
import zipfile

from art.theme.parts import *

SHEETS = {
    "battlecontrol": """
        crossed-swords  iron
        round-shield    bronze
        bowman          wood
        battle-axe      iron
    """,
    "common": """
        hourglass       gold
        wheat           food
        stone-tower     stone
    """,
    "union": """
        knight-banner   red
        vertical-banner blue
        crown           gold
    """,
}


def _frames(table):
    drawings = {}
    for line in table.strip().splitlines():
        glyph, tint = line.split()
        drawings[f"test_{glyph}.png"] = icon(glyph, tint, "round", size=96)
    return drawings


for name, table in SHEETS.items():
    frames_ = _frames(table)
    if name == "common":
        frames_["common_ui_button_back_to_main.png"] = button(NEUTRAL, 126, 94)
        frames_["test_bar.png"] = bar(CONFIRM, 160, 22)
        frames_["test_track.png"] = track(160, 28)
    sheet(f"test_pack/{name}_trypack.plist", frames_, trim=False)
    for frame, drawing in frames_.items():
        picture(f"test_pack/unpacked/{frame}", drawing, packed=False)


# The main archive: a folder entry, then its files, so that the unpack counts four entries.
ARCHIVE_FILES = {
    "notes/": None,
    "notes/welcome.txt": "Welcome to Valtorre.\n",
    "notes/credits.txt": "Icons from game-icons.net, CC BY 3.0.\n",
    "notes/version.txt": "1\n",
}
ARCHIVE_VERSION, ARCHIVE_PREVERSION = "1", "0"


def _archive():
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as archive:
        for path, text in ARCHIVE_FILES.items():
            entry = zipfile.ZipInfo(path, date_time=(2026, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, "" if text is None else text)
    return data.getvalue()


file("data.zip", _archive())
file("md5sums", json.dumps({
    "version": ARCHIVE_VERSION,
    "preversion": ARCHIVE_PREVERSION,
    "files": {path: hashlib.md5(text.encode()).hexdigest() for path, text in ARCHIVE_FILES.items() if text is not None},
}, indent=1))
