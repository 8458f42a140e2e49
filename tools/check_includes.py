#!/usr/bin/env python3
"""Fails on an include that points the wrong way (up the layers, or from one feature into another), on a header that
nothing includes, and on a route defined outside a routes file."""

import pathlib
import re
import sys

# A folder may include its own layer and those below. Routes are declarations, open to all from `app` up.
LAYERS = [
    ["engine"],
    ["util"],
    ["data"],
    ["protocol"],
    ["app", "platform", "net", "routes"],
    ["handlers", "ui"],
    ["features"],
    ["shell"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

# Headers that only some folders may include. The stores' own headers are read-only to all; changing the state is for
# the code that answers the server and the code around it.
WRITERS = ("handlers", "app", "data", "shell")
RESTRICTED = {
    "data/stores/Writable.h": (WRITERS, "only handlers, the application, the data layer and the shell change the state"),
    "data/stores/GameState.h": (WRITERS, "only handlers, the application, the data layer and the shell fill the state"),
}

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
# The definition of a route: a line that begins with its return type and names `routes::` the function.
ROUTE = re.compile(r"^(?![\s/#])[^;{}()=]*\broutes::(\w+)\s*\(")


def objection(source, included):
    """Why the file `source` (a path from the root) may not include `included`, or None."""
    here, there = source.removeprefix("src/").split("/"), included.split("/")
    if here[0] == "sandbox":
        return None if there[0] == "sandbox" else "the sandbox shares no code with the client"
    if there[0] == "sandbox":
        return None if here[:2] == ["shell", "desktop"] else "only the desktop shell knows the sandbox"
    if there[0] not in RANK or ".." in there:
        return "includes are written from src/"
    if RANK[there[0]] > RANK[here[0]]:
        return f"{here[0]}/ lies below {there[0]}/"
    if included in RESTRICTED and here[0] not in RESTRICTED[included][0]:
        return RESTRICTED[included][1]
    if here[0] == there[0] == "features" and here[1] != there[1]:
        return "one feature reaches another through a route"
    return None


def sources(root, folders):
    return sorted(path for folder in folders for path in (root / folder).rglob("*") if path.suffix in (".cpp", ".h"))


def includes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        include = INCLUDE.match(line)
        if include:
            yield number, include[1]


def unincluded(root):
    """The headers under src/ and sandbox/ that no source or test includes: code that nothing can reach."""
    included = {name for path in sources(root, ("src", "sandbox", "tests")) for _, name in includes(path)}
    for path in sources(root, ("src", "sandbox")):
        header = path.relative_to(root).as_posix()
        if path.suffix == ".h" and not any(header == name or header.endswith("/" + name) for name in included):
            yield f"{header}: no source includes it"


def strays(root):
    """The routes defined outside their feature's `*Routes.cpp`, where the next reader would not look for them."""
    for path in sources(root, ("src",)):
        if path.suffix != ".cpp" or path.name.endswith("Routes.cpp"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            route = ROUTE.match(line)
            if route:
                yield f"{path.relative_to(root).as_posix()}:{number}: defines routes::{route[1]} outside a *Routes.cpp"


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    faults = []
    for path in sources(root, ("src", "sandbox")):
        source = path.relative_to(root).as_posix()
        for number, included in includes(path):
            reason = objection(source, included)
            if reason:
                faults.append(f'{source}:{number}: includes "{included}", but {reason}')
    faults.extend(unincluded(root))
    faults.extend(strays(root))
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
