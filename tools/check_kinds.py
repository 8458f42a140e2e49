#!/usr/bin/env python3
"""Fails on a code of the wire compared as a number: `x == static_cast<int>(Kind::Member)` means that `x` should have
been a `Kind`. Indexing, arithmetic and a request's field written as an int are left alone; only comparisons count."""

import pathlib
import re
import sys

# A cast of an enumerator, `static_cast<int>(Name::Member)` or `static_cast<int>(ns::Name::Member)`.
CAST = re.compile(r"static_cast<int>\(\s*(?:\w+::)+\w+\s*\)")
# The code is formatted, so a comparison stands between spaces; template brackets do not.
BEFORE = re.compile(r"\s(?:==|!=|<=|>=|<|>)\s+$")
AFTER = re.compile(r"^\s+(?:==|!=|<=|>=|<|>)\s")
COMMENT = re.compile(r'//[^"\n]*$', re.MULTILINE)
LOOKAROUND = 40


def comparisons(text):
    """The line numbers of the casts of an enumerator that are compared, in source `text`."""
    text = COMMENT.sub("", text)
    for cast in CAST.finditer(text):
        before = text[max(0, cast.start() - LOOKAROUND) : cast.start()]
        after = text[cast.end() : cast.end() + LOOKAROUND]
        if BEFORE.search(before) or AFTER.search(after):
            yield text.count("\n", 0, cast.start()) + 1, cast[0]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for path in sorted(p for p in (root / "src").rglob("*") if p.suffix in (".cpp", ".h")):
        source = path.relative_to(root).as_posix()
        for number, cast in comparisons(path.read_text(encoding="utf-8")):
            faults.append(f"{source}:{number}: compares {cast}; give the field the kind's type instead")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
