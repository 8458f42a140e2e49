"""Skeletons and particle emitters, in the formats of docs/formats.md."""

import json
import plistlib
from pathlib import PurePosixPath

from ..errors import ContentError, unknown
from .colour import WHITE
from .declarations import file, picture, sheet_picture
from .svg import Drawing, circle, clip, glow, group, rect

_PLACEMENT = {"x", "y", "rotation", "scaleX", "scaleY"}
_LOOK = {"opacity", "red", "green", "blue", "attachment"}
_EMITTER_SPREAD = {"life", "speed", "angle", "x", "y", "startSize", "endSize", "rotation", "spin"}
_EMITTER_PLAIN = {
    "rate",
    "maxParticles",
    "duration",
    "gravityX",
    "gravityY",
    "startColor",
    "endColor",
    "fadeIn",
    "additive",
    "positionType",
}
_ROW_WIDTH = 1024
# Skeletons of buttons and badges are wide strips of small parts, worth packing beyond the limit of other pictures.
_PACKED_SKELETON_SIDE = 512
_GAP = 2


def grid(drawings):
    """One drawing that holds {name: drawing} in rows, and the [x, y, width, height] of each."""
    shapes, rectangles, x, y, right, bottom = [], {}, _GAP, _GAP, 0, 0
    for name, drawing in drawings.items():
        if x > _GAP and x + drawing.width > _ROW_WIDTH:
            x, y = _GAP, bottom
        shapes.append(cell(drawing, x, y))
        rectangles[name] = [x, y, drawing.width, drawing.height]
        x += drawing.width + _GAP
        right, bottom = max(right, x), max(bottom, y + drawing.height + _GAP)
    return Drawing(right, bottom, shapes), rectangles


def cell(drawing, x, y):
    """The drawing at a corner, cut to its own canvas."""
    return group(drawing, at=(x, y), clip_path=clip(rect(0, 0, drawing.width, drawing.height)))


def part(drawing, parent=None, pivot=(0, 0), **setup):
    """A bone of a skeleton, with a slot that shows the drawing (None: only a bone; a dict: its first entry).

    The bone stands at `pivot` from the drawing's centre, y up. `setup` takes x, y, rotation, scale, scaleX, scaleY,
    opacity and additive, and `shade`: (corners, colours, triangles), a mesh in the drawing's pixels from its top left
    whose corners have colours ("#rrggbb", opacity), painted in the drawing's stead: a smooth glow blends its colours
    for a fraction of the cost of its texels.
    """
    return drawing, parent, pivot, _split_scale(setup)


def skeleton(path, parts, clips, size=(0, 0), skins=None, sheet=None):
    """Declares `path` + ".json", ".atlas" and ".png".

    parts: {name: part(...) or a drawing}, back to front, parents first.
    clips: {name: {"part.property": keys}}, where keys are [(time, value[, curve])] as `tween` and `swing` give them.
    skins: {name: {part: drawing}} for other looks.
    sheet: a sheet that holds the picture in place of its own file, so that the skeleton draws in one call with the
    frames of that sheet around it. Without one, a small picture goes into the feature's atlas, as other pictures do.
    """
    regions, bones, slots, attachments, shades = {}, [], [], {"default": {}}, {}
    for name, entry in parts.items():
        drawing, parent, pivot, setup = part(entry) if isinstance(entry, (Drawing, dict)) else entry
        shade = setup.pop("shade", None)
        for key in setup.keys() - _PLACEMENT - _LOOK - {"additive"}:
            raise unknown("property", key, _PLACEMENT | _LOOK)
        if parent and parent not in (earlier := [bone["name"] for bone in bones]):
            raise unknown("earlier part", parent, earlier)
        bones.append({"name": name} | ({"parent": parent} if parent else {}) | _only(setup, _PLACEMENT))
        if drawing is not None:
            looks = drawing if isinstance(drawing, dict) else {name: drawing}
            slots.append(
                {"name": name, "bone": name, "attachment": next(iter(looks))} | _only(setup, setup.keys() - _PLACEMENT)
            )
            regions |= looks
            if shade:
                shades[next(iter(looks))] = _shade(*shade)
            attachments["default"] |= {look: {"x": -pivot[0], "y": -pivot[1]} for look in looks}
    for skin, looks in (skins or {}).items():
        regions |= {f"{skin}/{look}": drawing for look, drawing in looks.items()}
        attachments[skin] = {look: attachments["default"][look] | {"region": f"{skin}/{look}"} for look in looks}

    texture, rectangles = grid(regions)
    written_clips = {name: _clip(timelines, parts) for name, timelines in clips.items()}
    if sheet:
        sheet_picture(sheet, f"{path}.png", texture)
    else:
        picture(f"{path}.png", texture, packed=max(texture.width, texture.height) <= _PACKED_SKELETON_SIDE)
    atlas = {"image": f"{PurePosixPath(path).name}.png", "regions": rectangles} | ({"shades": shades} if shades else {})
    file(f"{path}.atlas", json.dumps(atlas))
    file(
        f"{path}.json",
        json.dumps({"size": size, "bones": bones, "slots": slots, "skins": attachments, "clips": written_clips}),
    )


def _shade(corners, colours, triangles):
    if len(colours) != len(corners) or len(triangles) % 3 or any(not 0 <= index < len(corners) for index in triangles):
        raise ContentError(
            f"a shade takes a colour for each of its {len(corners)} corners, and three of them a triangle")
    channels = []
    for colour, opacity in colours:
        channels += [round(int(colour[index:index + 2], 16) / 255, 4) for index in (1, 3, 5)] + [round(opacity, 4)]
    return {"corners": [round(value, 2) for corner in corners for value in corner], "colours": channels,
            "triangles": list(triangles)}


def tween(seconds, *values, curve="linear", delay=0):
    """Keys that pass through the values at even steps."""
    return [(delay + seconds * index / (len(values) - 1), value, curve) for index, value in enumerate(values)]


def swing(seconds, there, back, times=1):
    """Keys that ease from one value to another and return, so that the clip loops smoothly."""
    return tween(seconds, *[there, back] * times, there, curve="smooth")


def flip_book(seconds, names):
    """Attachment keys that show each look for an equal time."""
    names = list(names)
    return [(seconds * index / len(names), name) for index, name in enumerate(names)] + [(seconds, names[-1])]


def particles(path, drawing=None, **settings):
    """Declares an emitter and its picture (by default a soft dot). A pair is a value and its variance."""
    image = PurePosixPath(path).with_suffix(".png")
    emitter = {"image": image.name}
    for key, value in settings.items():
        if key not in _EMITTER_SPREAD | _EMITTER_PLAIN:
            raise unknown("particle setting", key, _EMITTER_SPREAD | _EMITTER_PLAIN)
        if isinstance(value, tuple):
            if key not in _EMITTER_SPREAD:
                raise ContentError(f'"{key}" takes no variance')
            value, variance = value
            emitter[f"{key}Variance"] = float(variance)
        emitter[key] = value if isinstance(value, (str, bool)) else float(value)
    picture(str(image), drawing or Drawing(32, 32, circle(16, 16, 16, glow(WHITE))), packed=False)
    file(path, plistlib.dumps(emitter))


def _clip(timelines, parts):
    written = {"bones": {}, "slots": {}}
    for target, keys in timelines.items():
        name, _, written_property = target.rpartition(".")
        if name not in parts:
            raise unknown("part", name, parts)
        for key in _split_scale({written_property: keys}):
            if key not in _PLACEMENT | _LOOK:
                raise unknown("property", key, _PLACEMENT | _LOOK)
            written["bones" if key in _PLACEMENT else "slots"].setdefault(name, {})[key] = keys
    return written


def _split_scale(values):
    both = dict.fromkeys(("scaleX", "scaleY"), values["scale"]) if "scale" in values else {}
    return both | _only(values, values.keys() - {"scale"})


def _only(values, keys):
    return {key: value for key, value in values.items() if key in keys}
