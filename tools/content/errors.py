"""Faults in the sources, each with the file and line to look at."""

from pathlib import Path


class ContentError(Exception):
    """A fault in a source. `origin` is "file:line", or None until a caller knows the place."""

    def __init__(self, message, origin=None):
        super().__init__(message, origin)
        self.message = message
        self.origin = origin

    def __str__(self):
        return f"{self.origin}: error: {self.message}" if self.origin else f"error: {self.message}"


def origin_of(source, line=1):
    """A place as messages show it, counted from the assets folder so that it is the same in every checkout."""
    parts = Path(source).parts
    if "assets" in parts:
        parts = parts[len(parts) - 1 - parts[::-1].index("assets") :]
    return f"{Path(*parts)}:{line}"


def unknown(kind, name, known, origin=None):
    """The error for a name that is not among `known`, with the likeliest intended names."""
    import difflib

    close = difflib.get_close_matches(str(name), list(known), n=4)
    hint = f" (did you mean {', '.join(close)}?)" if close else ""
    return ContentError(f'unknown {kind} "{name}"{hint}', origin)
