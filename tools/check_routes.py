#!/usr/bin/env python3
"""Fails on a route that a feature defines while its stand-in in `src/routes/Unbuilt.cpp` is still there: the two live
in different libraries, so the linker takes one of them without a word, and the feature may never be reached."""

import pathlib
import re
import sys

DEFINITION = re.compile(r"^[A-Za-z_][\w:<>,]*[*&]* +[*&]?routes::(\w+)\(", re.MULTILINE)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    unbuilt = root / "src" / "routes" / "Unbuilt.cpp"
    stand_ins = set(DEFINITION.findall(unbuilt.read_text(encoding="utf-8")))
    faults = []
    for path in sorted((root / "src").rglob("*.cpp")):
        if path == unbuilt:
            continue
        for route in DEFINITION.findall(path.read_text(encoding="utf-8")):
            if route in stand_ins:
                where = path.relative_to(root).as_posix()
                faults.append(f"{where} defines routes::{route}, for which Unbuilt.cpp still stands in")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
