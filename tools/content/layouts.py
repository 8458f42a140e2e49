"""Expands the styles, includes and repeats of assets/layouts/ into the plain files that the game reads."""

import posixpath
from dataclasses import dataclass

from .errors import ContentError, origin_of, unknown
from .expressions import substitute
from .sources import JsonObject, read_json
from .theme import Theme, overlay

FOLDER = "KarthaneUI"
ENVELOPE = {"version": "1.2.0.0", "designWidth": 720, "designHeight": 1280, "animation": {}}
NODE_KEYS = {"classname", "options", "children", "include", "with", "override", "repeat", "if", "slot", "note"}
FILE_KEYS = NODE_KEYS | {"parameters", "textures"}
OBJECT_KEYS = {"options", "with", "override", "parameters"}
FILE_OPTIONS = ("image", "pressed", "disabled", "mark", "track", "thumb")
TEXT_OPTIONS = ("text", "placeHolder")


@dataclass
class Widget:
    classname: str
    options: dict
    children: list
    source: JsonObject
    is_slot: bool = False

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, path):
        widget = self
        for name in path.split("/"):
            children = {child.options.get("name", ""): child for child in widget.children}
            if name not in children:
                raise unknown("child", name, children)
            widget = children[name]
        return widget

    def written(self):
        options = {key: value for key, value in self.options.items() if value is not None}
        return {
            "classname": self.classname,
            "options": options,
            "children": [child.written() for child in self.children],
        }


class Expander:
    """Turns source nodes into widgets."""

    def __init__(self, theme, documents):
        self._theme = theme
        self._documents = documents
        self._including = []

    def file(self, name, arguments):
        """The root widget of a file, for values of its parameters."""
        if name not in self._documents:
            raise unknown("include", name, self._documents)
        if name in self._including:
            raise ContentError(f'"{name}" includes itself')
        document = self._documents[name]
        parameters = document.get("parameters", {})
        for key in arguments.keys() - parameters.keys():
            raise unknown("parameter", key, parameters)
        self._including.append(name)
        try:
            roots = self._node(document, self._theme.constants | parameters | arguments, FILE_KEYS)
        finally:
            self._including.pop()
        if len(roots) != 1:
            raise ContentError("a file has exactly one root widget", document.origin)
        return roots[0]

    def _node(self, node, scope, keys=NODE_KEYS):
        """The widgets that a node stands for: none, one or a repeated row."""
        try:
            for key in node.keys() - keys:
                raise unknown("key", key, keys)
            for key in OBJECT_KEYS & node.keys():
                if not isinstance(node[key], dict):
                    raise ContentError(f'"{key}" is an object')
            scopes = _repetitions(substitute(node["repeat"], scope), scope) if "repeat" in node else [scope]
            return [self._widget(node, each) for each in scopes if substitute(node.get("if", True), each)]
        except ContentError as error:
            raise ContentError(error.message, error.origin or node.origin) from None

    def _widget(self, node, scope):
        if ("include" in node) == ("classname" in node):
            raise ContentError('a widget has either "classname" or "include"')
        if "include" in node:
            widget = self.file(substitute(node["include"], scope), substitute(node.get("with", {}), scope))
            widget.source = node
        else:
            widget = Widget(substitute(node["classname"], scope), {}, [], node)
        self._restyle(widget, node.get("options", {}), scope)
        for path, options in node.get("override", {}).items():
            self._restyle(widget.find(substitute(path, scope)), options, scope)

        slot = next((each for each in widget.walk() if each.is_slot), widget)
        for child in node.get("children", []):
            if not isinstance(child, dict):
                raise ContentError('"children" is a list of widgets')
            slot.children += self._node(child, scope)
        slot.is_slot = bool(node.get("slot"))
        return widget

    def _restyle(self, widget, options, scope):
        widget.options = overlay(widget.options, self._theme.apply(substitute(options, scope)))


def _repetitions(repeat, scope):
    """A scope for each repetition: `i` counts from 0, `n` from 1, and `item` (or its members) comes from a list."""
    if not isinstance(repeat, (int, list)):
        raise ContentError('"repeat" is a count or a list')
    items = range(repeat) if isinstance(repeat, int) else repeat
    return [
        scope | {"i": i, "n": i + 1, "count": len(items)} | (item if isinstance(item, dict) else {"item": item})
        for i, item in enumerate(items)
    ]


def run(build):
    theme_file = build.assets / "layouts/theme.json"
    theme = Theme(read_json(theme_file) if theme_file.exists() else {})
    documents = {}
    for file in build.sources("layouts", "*.json"):
        if file != theme_file:
            build.attempt(_read, file, documents)
    build.stop_on_errors()

    expander = Expander(theme, documents)
    for name, document in documents.items():
        if not document.file.name.startswith("_"):
            build.attempt(_write, build, expander, name, document)


def _read(file, documents):
    name, document = file.stem.removeprefix("_"), read_json(file)
    if not isinstance(document, dict):
        raise ContentError("a layout is one widget", origin_of(file))
    if name in documents:
        raise ContentError(f'duplicate layout "{name}", also at {documents[name].origin}', origin_of(file))
    documents[name] = document


def _write(build, expander, name, document):
    root = expander.file(name, {})
    textures = document.get("textures", [])
    frames = set()
    for texture in textures:
        path = posixpath.normpath(f"{FOLDER}/{texture}")
        if path not in build.sheet_frames:
            raise unknown("sheet", path, build.sheet_frames, document.origin)
        frames |= build.sheet_frames[path]
    for widget in root.walk():
        build.attempt(_check_names, build, widget, frames)
        build.attempt(_check_ribbon_titles, widget)
    layout = ENVELOPE | {"textures": textures, "widgetTree": root.written()}
    build.tree.add_json(f"{FOLDER}/{name}.json", layout, origin_of(document.file))


def _styles(widget):
    return set(str(widget.source.get("options", {}).get("style", "")).split())


def _check_ribbon_titles(widget):
    """A title on a ribbon, a text set in its middle, reads alike on ribbons of every colour."""
    if not {"ribbon", "ribbon_blue"} & _styles(widget):
        return
    for child in widget.children:
        placed = child.source.get("options", {})
        centred = "cy" in placed and not {"x", "left", "right"} & placed.keys()
        if child.classname == "Label" and centred and "ribbon_title" not in _styles(child):
            raise ContentError('a title on a ribbon has the style "ribbon_title"', child.source.origin)


def _check_names(build, widget, frames):
    """Every picture, bitmap font and text that the widget names must exist."""
    options = widget.options
    keys = (*FILE_OPTIONS, "font") if widget.classname == "LabelBMFont" else FILE_OPTIONS
    for path in filter(None, map(options.get, keys)):
        named = (path, f"{FOLDER}/{path}")
        if not any(name in build.tree or name in build.sheet_pictures for name in named) and path not in frames:
            raise unknown("picture", path, build.tree.keys, widget.source.origin)
    for text in map(options.get, TEXT_OPTIONS):
        if isinstance(text, str) and len(text) > 2 and text.startswith("{"):
            if text[1:-1] not in build.text_keys:
                raise unknown("text", text[1:-1], build.text_keys, widget.source.origin)
        elif isinstance(text, str):
            build.glossary.check(text, widget.source.origin)
