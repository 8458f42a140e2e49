"""Reading JSON and line-by-line sources so that faults can be placed."""

import itertools
import json
import re

from .errors import ContentError, origin_of

_STRING_OR_BRACE = re.compile(r'"(?:[^"\\]|\\.)*"|[{}]')


class JsonObject(dict):
    """An object that knows where it was written."""

    __slots__ = ("file", "ordinal")

    @property
    def origin(self):
        # Only faults need a line, so it is found late: the parser finishes objects in the order of their closing braces.
        text = read_text(self.file)
        opened, closed = [], []
        for token in _STRING_OR_BRACE.finditer(text):
            if token[0] == "{":
                opened.append(token.start())
            elif token[0] == "}" and opened:
                closed.append(opened.pop())
        return origin_of(self.file, text.count("\n", 0, closed[self.ordinal]) + 1)


def read_text(file):
    try:
        return file.read_text("utf-8")
    except UnicodeDecodeError as error:
        raise ContentError("not UTF-8", origin_of(file, error.object.count(b"\n", 0, error.start) + 1)) from None


def read_json(file):
    ordinals = itertools.count()

    def make_object(pairs):
        result = JsonObject(pairs)
        result.file, result.ordinal = file, next(ordinals)
        if len(result) < len(pairs):
            keys = [key for key, _ in pairs]
            raise ContentError(f'duplicate key "{max(keys, key=keys.count)}"', result.origin)
        return result

    try:
        return json.loads(read_text(file), object_pairs_hook=make_object)
    except json.JSONDecodeError as error:
        raise ContentError(error.msg, origin_of(file, error.lineno)) from None


def read_lines(file):
    """(origin, line) for each line that is neither blank nor a "#" comment."""
    name = origin_of(file).rpartition(":")[0]
    lines = enumerate(map(str.strip, read_text(file).split("\n")), 1)
    return [(f"{name}:{number}", line) for number, line in lines if line and not line.startswith("#")]
