"""Merges each feature's texts into the string tables.

English is written in `strings/`, and every other language in `strings.<code>/`, a tree that mirrors the English one
file for file. A language's table must be whole: the same keys in the same files, the same arrays, and in each text the
same holes and markup as the English one, so that the game never shows another language's words in it.
"""

import re
from collections import Counter

from .errors import ContentError, origin_of
from .glossary import Glossary
from .sources import read_lines

_ENTRY = re.compile(r"(?P<key>[^\s=\[\]]+)(?P<array>\[\])?\s*=\s*(?P<text>.*)")
_ESCAPES = {"n": "\n", "t": "\t", "s": " ", "\\": "\\"}
# The holes that the game fills ("<0>", and the "%d" of a few texts that the rules write so) and the markup.
_HOLE = re.compile(r"<\d+>|%[ds]")
_MARKUP = re.compile(r"</?[a-zA-Z][^<>]*>")
ENGLISH = "en_us"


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


def _read(build, folder, glossary):
    """The [local] and [net] tables of one language's tree."""
    tables = {"[local]": _Table(glossary), "[net]": _Table(glossary)}
    for file in build.sources(folder, "*"):
        table = tables["[local]"]
        for origin, line in read_lines(file):
            if line in tables:
                table = tables[line]
            else:
                build.attempt(table.add, line, origin)
    return tables


def _file_of(origin):
    """The file of an origin, from within its language's tree: "assets/strings.fr/a/b.txt:3" gives "a/b.txt"."""
    return origin.rpartition(":")[0].split("/", 2)[2]


def _fills(text):
    return Counter(_HOLE.findall(text)), _MARKUP.findall(text)


def _compare(english, other, folder):
    """Every fault of a language's table against the English one."""
    faults = []
    for key, text in english.texts.items():
        origin = other.origins.get(key)
        if origin is None:
            where = _file_of(english.origins[key])
            faults.append(ContentError(f'"{key}" has no text in {folder}/{where}', english.origins[key]))
            continue
        if _file_of(origin) != _file_of(english.origins[key]):
            faults.append(ContentError(f'"{key}" belongs in {folder}/{_file_of(english.origins[key])}', origin))
        translated = other.texts[key]
        if isinstance(text, list) != isinstance(translated, list) or (
            isinstance(text, list) and len(text) != len(translated)
        ):
            count = f"an array of {len(text)}" if isinstance(text, list) else "a single text"
            faults.append(ContentError(f'"{key}" is {count} in English', origin))
            continue
        for english_text, own in zip(*(t if isinstance(t, list) else [t] for t in (text, translated))):
            (holes, markup), (own_holes, own_markup) = _fills(english_text), _fills(own)
            if holes != own_holes:
                shown = " ".join(sorted(holes.elements())) or "none"
                faults.append(ContentError(f'"{key}" has other holes than the English text ({shown})', origin))
            elif markup != own_markup:
                faults.append(ContentError(f'"{key}" has other markup than the English text', origin))
    for key, origin in other.origins.items():
        if key not in english.texts:
            faults.append(ContentError(f'"{key}" is no English key', origin))
    return faults


def languages(build):
    """The code of each language besides English that has a tree of texts."""
    return sorted(tree.name.partition(".")[2] for tree in build.assets.glob("strings.*") if tree.is_dir())


def run(build):
    build.glossary = build.attempt(Glossary.read, build.assets) or Glossary()
    tables = _read(build, "strings", build.glossary)
    local, here = tables["[local]"].texts, origin_of(__file__)
    build.text_keys = local.keys()
    build.tree.add_json("Strings/allkeys.json", {"allKeys": list(local)}, here)
    for code in [ENGLISH, *languages(build)]:
        own = tables
        if code != ENGLISH:
            folder = f"strings.{code}"
            glossary = build.attempt(Glossary.read, build.assets, f"glossary.{code}.txt") or Glossary()
            own = _read(build, folder, glossary)
            for part in tables:
                for fault in _compare(tables[part], own[part], f"assets/{folder}"):
                    build.errors.append(fault)
        build.tree.add_json(f"Strings/{code}/local.json", own["[local]"].texts, here)
        build.tree.add_json(f"Strings/{code}/net.json", own["[net]"].texts, here)
