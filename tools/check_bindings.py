#!/usr/bin/env python3
"""Names each class of screen that nothing binds.

Every panel, row and dialog of the game derives from `GameWidget`. When `VALTORRE_BOUND_WIDGETS` names a folder, the
game writes there, a file for each process, the class of each widget whose binding succeeded. The tour and the game's
tests run so, and this reads their files and fails for each class of `src/` that none of them bound: a screen that no
test opens may be broken without anyone knowing. A class also counts as bound when one derived from it was, since its
binding then ran too.

    check_bindings.py FOLDER        checks the records in FOLDER
    check_bindings.py --list        prints every class of screen, with its file
"""

import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BASE = "GameWidget"

COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"', re.S)
# `class Name [final] : bases {`, over several lines if need be.
DECLARATION = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:(?!:)\s*([^{;()]*)\{")


def without_template_arguments(text):
    kept, depth = [], 0
    for c in text:
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif depth == 0:
            kept.append(c)
    return "".join(kept)


def plain_name(name):
    """`ui::EventDetailOf<ui::Foo>` and `(anonymous namespace)::Bar` as the sources write them: `EventDetailOf`, `Bar`."""
    return without_template_arguments(name.strip()).split("::")[-1].strip()


def screen_classes(root=ROOT):
    """Each class of `src/` that derives from GameWidget, with the file that declares it, and what derives from each."""
    bases, files = collections.defaultdict(set), {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = STRING.sub('""', COMMENT.sub(" ", path.read_text(encoding="utf-8")))
        for declaration in DECLARATION.finditer(text):
            name = declaration[1]
            for base in without_template_arguments(declaration[2]).split(","):
                words = base.split()
                if words:
                    bases[name].add(plain_name(words[-1]))
            files.setdefault(name, path.relative_to(root).as_posix())
    screens, grown = {}, True
    while grown:
        grown = False
        for name, its_bases in bases.items():
            if name not in screens and its_bases & (screens.keys() | {BASE}):
                screens[name] = files[name]
                grown = True
    derived = collections.defaultdict(set)
    for name in screens:
        for base in bases[name]:
            derived[base].add(name)
    return screens, derived


def bound_classes(folder):
    bound, records = set(), 0
    for record in folder.glob("*.txt"):
        records += 1
        bound.update(plain_name(line) for line in record.read_text(encoding="utf-8").splitlines() if line.strip())
    return bound, records


def unbound(screens, derived, bound):
    def proven(name, seen=()):
        return name in bound or any(proven(sub, seen + (name,)) for sub in derived[name] if sub not in seen)

    return sorted(name for name in screens if not proven(name))


def main(arguments):
    screens, derived = screen_classes()
    if arguments == ["--list"]:
        for name, file in sorted(screens.items()):
            print(f"{name} {file}")
        return None
    if len(arguments) != 1:
        return __doc__
    bound, records = bound_classes(pathlib.Path(arguments[0]))
    if not records:
        return (f"No bindings were recorded in {arguments[0]}: this check runs after the tour and the game's tests "
                "(ctest runs them first on its own).")
    missing = unbound(screens, derived, bound)
    print(f"{len(screens) - len(missing)} of {len(screens)} classes of screen are bound (records of {records} processes)")
    if not missing:
        return None
    lines = [f"{file}: {name} is bound by neither the tour nor a test" for file, name in
             sorted((screens[name], name) for name in missing)]
    lines.append(f"{len(missing)} classes of screen are never bound. Give each a stop of the tour (tests/tour/) or a test "
                 "that opens it; a class that nothing creates goes.")
    print("\n".join(lines))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
