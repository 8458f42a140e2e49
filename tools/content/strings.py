"""Merges each feature's English texts into the string tables. The game falls back to English by itself."""

import re

from .errors import ContentError, origin_of
from .glossary import Glossary
from .sources import read_lines

_ENTRY = re.compile(r"(?P<key>[^\s=\[\]]+)(?P<array>\[\])?\s*=\s*(?P<text>.*)")
_ESCAPES = {"n": "\n", "t": "\t", "s": " ", "\\": "\\"}


class _Table:
    def __init__(self, glossary):
        self.glossary = glossary
        self.texts = {}
        self.origins = {}
        self._open_array = None

    def add(self, line, origin):
        entry = _ENTRY.fullmatch(line)
        if not entry:
            raise ContentError('a text is written "key = text" or "key[] = text"', origin)
        key, text = entry["key"], _unescape(entry["text"], origin)
        self.glossary.check(text, origin)
        array = entry["array"] and (key, origin.rpartition(":")[0])
        if array and array == self._open_array:
            self.texts[key].append(text)
        elif key in self.texts:
            raise ContentError(f'duplicate key "{key}", also at {self.origins[key]}', origin)
        else:
            self.texts[key] = [text] if array else text
            self.origins[key] = origin
        self._open_array = array


def _unescape(text, origin):
    def replace(escape):
        if escape[1] not in _ESCAPES:
            raise ContentError(f'unknown escape "{escape[0]}"', origin)
        return _ESCAPES[escape[1]]

    return re.sub(r"\\(.?)", replace, text)


def run(build):
    build.glossary = build.attempt(Glossary.read, build.assets) or Glossary()
    tables = {"[local]": _Table(build.glossary), "[net]": _Table(build.glossary)}
    for file in build.sources("strings", "*"):
        table = tables["[local]"]
        for origin, line in read_lines(file):
            if line in tables:
                table = tables[line]
            else:
                build.attempt(table.add, line, origin)

    local, here = tables["[local]"].texts, origin_of(__file__)
    build.text_keys = local.keys()
    build.tree.add_json("Strings/allkeys.json", {"allKeys": list(local)}, here)
    build.tree.add_json("Strings/en_us/local.json", local, here)
    build.tree.add_json("Strings/en_us/net.json", tables["[net]"].texts, here)
