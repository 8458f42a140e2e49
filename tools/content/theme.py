"""The named styles and constants of assets/layouts/theme.json."""

from .errors import ContentError, unknown
from .expressions import substitute

PLACEMENTS = ({"x", "left", "right", "cx", "px"}, {"y", "bottom", "top", "cy", "py"})
STRETCHES = {"w": {"left", "right"}, "h": {"bottom", "top"}}


def overlay(base, options):
    """`options` over `base`. Placing a widget on an axis replaces the base's whole placement there."""
    replaced = set()
    for keys in PLACEMENTS:
        if not keys.isdisjoint(options):
            replaced |= keys
    # A size and a stretch between two edges contradict each other, so the newer one holds.
    for size, edges in STRETCHES.items():
        if edges <= options.keys():
            replaced.add(size)
        elif size in options and edges <= base.keys():
            replaced |= edges
    return {key: value for key, value in base.items() if key not in replaced} | options


class Theme:
    def __init__(self, document):
        self.constants = dict(document.get("constants", {}))
        self._written = document.get("styles", {})
        self._styles = {}
        for name, style in self._written.items():
            try:
                self._styles[name] = self.apply(substitute(style, self.constants))
            except ContentError as error:
                raise ContentError(error.message, style.origin) from None

    def apply(self, options):
        """The options over the styles that they name, the later style over the earlier. A style may name earlier ones."""
        result = {}
        for name in (options.get("style") or "").split():
            if name not in self._styles:
                raise unknown("style", name, self._styles)
            result = overlay(result, self._styles[name])
        result = overlay(result, options)
        result.pop("style", None)
        return result
