#!/usr/bin/env python3
"""Lists the kit's widgets (the headers under src/ui/widgets/) with the features that use them, and with `--check` fails
on one that a single feature uses: that one belongs in the feature's own folder.

A feature uses a widget when one of its files includes the widget's header, or includes a file of src/ui/ that does,
however deep. A widget that the layout reader makes is used by the layouts, which any feature may name, so it is shared
whatever the includes say. A widget that nothing in the game uses is named too, but only the check of unused headers
fails on it."""

import collections
import pathlib
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
KIT = "ui/widgets/"
READER = "ui/layout/MyGUIReader.cpp"
LAYOUTS = "layouts"


def includers(root):
    """For each included name, the files of src/ (as paths from src/) that include it."""
    found = collections.defaultdict(set)
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        name = path.relative_to(root / "src").as_posix()
        for line in path.read_text(encoding="utf-8").splitlines():
            include = INCLUDE.match(line)
            if include:
                found[include[1]].add(name)
    return found


def users(header, found):
    """The features that reach `header`, and `LAYOUTS` when the layout reader makes it."""
    reached, seen, todo = set(), {header}, [header]
    while todo:
        for source in found.get(todo.pop(), ()):
            parts = source.split("/")
            if source == READER:
                reached.add(LAYOUTS)
            elif parts[0] == "features":
                reached.add(parts[1])
            elif parts[0] == "ui":
                # A source passes its header's users on; a header is reached by what includes it.
                for passed in (source, source.removesuffix(".cpp") + ".h"):
                    if passed not in seen:
                        seen.add(passed)
                        todo.append(passed)
    return reached


def main(argv):
    root = pathlib.Path(__file__).resolve().parent.parent
    found = includers(root)
    faults, unused = [], []
    for path in sorted((root / "src" / KIT).rglob("*.h")):
        header = path.relative_to(root / "src").as_posix()
        reached = users(header, found)
        if "--check" not in argv:
            print(f"{header}: {', '.join(sorted(reached)) or '-'}")
        features = reached - {LAYOUTS}
        if not reached:
            unused.append(header)
        elif len(features) == 1 and LAYOUTS not in reached:
            faults.append(f"{header}: only features/{next(iter(features))}/ uses it, so it belongs there")
    if "--check" in argv:
        for header in unused:
            print(f"{header}: no feature uses it", file=sys.stderr)
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
