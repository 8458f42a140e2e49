"""The one name of each thing: words that the game no longer uses, and what it says in their place.

`assets/glossary.txt` holds a line "retired = in its place" for each, and `glossary.<code>.txt` those of the texts of
another language. A retired word in lower case is refused in any case,
one with a capital letter only as it stands, and only as a whole word, so that a name that merely holds it passes.
"""

import re

from .errors import ContentError
from .sources import read_lines

FILE = "glossary.txt"
_LINE = re.compile(r"(?P<retired>[^=]+?)\s*=\s*(?P<instead>.+)")


class Glossary:
    def __init__(self, entries=(), name=FILE):
        self.name = name
        self.entries = []
        for retired, instead in entries:
            flags = 0 if retired != retired.lower() else re.IGNORECASE
            pattern = re.compile(r"(?<![\w'-])" + re.escape(retired).replace(r"\ ", r"\s+") + r"(?![\w-])", flags)
            self.entries.append((pattern, retired, instead))

    @classmethod
    def read(cls, assets, name=FILE):
        """The glossary of English texts, or the one of another language that `name` gives."""
        file = assets / name
        if not file.is_file():
            return cls()
        entries = []
        for origin, line in read_lines(file):
            entry = _LINE.fullmatch(line)
            if not entry:
                raise ContentError('a glossary line is written "retired = in its place"', origin)
            entries.append((entry["retired"], entry["instead"]))
        return cls(entries, name)

    def check(self, text, origin):
        """Raises on the first retired word of `text`."""
        for pattern, retired, instead in self.entries:
            found = pattern.search(text)
            if found:
                raise ContentError(f'"{found[0]}" is a retired word: write "{instead}" (assets/{self.name})', origin)
