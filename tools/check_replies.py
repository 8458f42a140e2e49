#!/usr/bin/env python3
"""Fails on a reply class that its namespace's `Replies` leaves out, which the game would never build."""

import pathlib
import re
import sys

PROTOCOL = pathlib.Path(__file__).resolve().parent.parent / "src" / "protocol"

# A reply or push is a struct on one of these bases; one declared for several types is a template, named by aliases.
REPLY = re.compile(r"^(template\s*<[^>]*>\s*)?struct\s+(\w+)\s*:\s*(?:(?:Whole)?Response<(\"\w+\", \"\w+\")?|Push<)",
                   re.MULTILINE)
# A request of this form is answered by nothing that the game builds, so its reply's struct is only a name.
UNANSWERED = re.compile(r"\bRequest<(\"\w+\", \"\w+\")>")
ALIAS = re.compile(r"^using\s+(\w+)\s*=\s*(?:\w+::)*(\w+)<", re.MULTILINE)
LISTED = re.compile(r"using\s+Replies\s*=\s*ReplyList<([^;]*)>;", re.DOTALL)


def declared(headers):
    """The reply classes that each namespace with a list declares, by the stem of its header. A template, shared by
    several namespaces, counts where an alias names it."""
    texts = {header.stem: header.read_text(encoding="utf-8") for header in headers}
    classes, templates = {}, set()
    for namespace, text in texts.items():
        unanswered = set(UNANSWERED.findall(text))
        for match in REPLY.finditer(text):
            if match.group(1):
                templates.add(match.group(2))
            elif match.group(3) not in unanswered:
                classes.setdefault(namespace, []).append(match.group(2))
    for namespace, text in texts.items():
        for alias, template in ALIAS.findall(text):
            if template in templates:
                classes.setdefault(namespace, []).append(alias)
    return {namespace: names for namespace, names in classes.items() if LISTED.search(texts[namespace])}


def listed(namespace):
    names = set()
    for body in LISTED.findall((PROTOCOL / f"{namespace}.h").read_text(encoding="utf-8")):
        names.update(name.strip().split("::")[-1] for name in body.split(","))
    return names


def main():
    faults = []
    for namespace, classes in sorted(declared(sorted(PROTOCOL.glob("*.h"))).items()):
        names = listed(namespace)
        faults += [f"src/protocol/{namespace}.h: {name} is missing from {namespace}::Replies"
                   for name in classes if name not in names]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
