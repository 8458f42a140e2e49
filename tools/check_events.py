#!/usr/bin/env python3
"""Fails on a number that two events of the bus share: the bus finds listeners by number, so one event's values would
reach the other's listeners."""

import pathlib
import re
import sys

EVENT = re.compile(r"using (\w+) = BusEvent<(\d+)")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    owners = {}
    for path in sorted((root / "src").rglob("*.h")):
        for name, number in EVENT.findall(path.read_text(encoding="utf-8")):
            owners.setdefault(int(number), []).append(f"{path.relative_to(root).as_posix()}: {name}")
    faults = [f"event {number} is taken by " + ", ".join(names) for number, names in owners.items() if len(names) > 1]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
