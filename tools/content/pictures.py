"""Turns what the art modules declare into pictures, sheets and the atlases that let the interface batch."""

from collections import defaultdict
from pathlib import PurePosixPath

from . import modules, packing, raster
from .cache import code_digest, digest
from .errors import ContentError, origin_of

ATLAS_INDEX = "atlas/index.json"
# The textures of the interface whose memory the game keeps in bounds.
UI_TEXTURES = "KarthaneUI/cfg_uiimages.json"
# Shelves waste space, so a page is closed well before a 2048-pixel square would be full.
ATLAS_PAGE_AREA = 2048 * 2048 * 0.7
# Features whose small pictures show together on every screen share pages, larger ones, so that the main screen's
# buttons and the plates and frames of the theme beneath them cost one draw call between them, with room for the
# texts among them.
ATLAS_SHARED = {"theme": "hud"}
SHARED_PAGE_AREA = 2048 * 2048 * 1.1


def run(build):
    declarations = modules.collect(build)
    build.stop_on_errors()
    keys = _render(build, [item for item in declarations if item.kind != "file"])
    build.stop_on_errors()

    sheets = defaultdict(dict)
    for item in declarations:
        if item.kind == "frame":
            build.attempt(_add_frame, sheets[item.path], item)
        else:
            build.attempt(build.tree.add, item.path, keys.get(item, item.source), item.origin)

    build.sheet_frames = {path: {name for name, item in frames.items() if not item.drawing_of}
                          for path, frames in sheets.items()}
    # Pictures that live only as frames of a sheet, which code and layouts name by their paths.
    build.sheet_pictures = {item.name for item in declarations if item.kind == "frame" and item.packed}
    atlases = _atlases(item for item in declarations if item.kind == "picture" and item.packed)
    index = {picture: path for path, frames in atlases.items() for picture in frames}
    index |= {item.name: item.path for item in declarations if item.kind == "frame" and item.packed}
    build.tree.add_json(ATLAS_INDEX, index, origin_of(__file__))
    build.tree.add_json(UI_TEXTURES, _ui_textures(declarations), origin_of(__file__))
    packer = code_digest("packing.py")
    for files in build.in_parallel(lambda sheet: _pack(build.cache, packer, *sheet, keys), (sheets | atlases).items()):
        for file in files or ():
            build.attempt(build.tree.add, *file)


def _ui_textures(declarations):
    """The interface's pictures that stand alone. The atlas pages stay with their sheets, so they are not listed."""
    return sorted(item.path for item in declarations
                  if item.kind == "picture" and not item.packed and item.path.startswith("KarthaneUI/"))


def _render(build, items):
    """The cache key of each declaration's picture. Equal drawings are rendered once."""
    renderer = code_digest("raster.py")
    keys = {item: digest(renderer, item.source, _is_jpeg(item)) for item in items}
    missing = {key: item for item, key in keys.items() if not build.cache.has(key)}

    def render(key):
        item = missing[key]
        build.cache.make(key, lambda: raster.render(build.cache.read(item.source), _is_jpeg(item), item.origin))

    build.in_parallel(render, missing)
    return keys


def _is_jpeg(item):
    return item.path.endswith(raster.JPEG_SUFFIXES)


def _add_frame(frames, item):
    if item.name in frames:
        raise ContentError(f'duplicate frame "{item.name}", also made at {frames[item.name].origin}', item.origin)
    frames[item.name] = item


def _offset(frames, drawing):
    """Where the top left corner of a frame's other drawing lies in the frame's points, their anchors on one point."""
    frame = frames.get(drawing.drawing_of)
    if frame is None or frame.drawing_of:
        raise ContentError(f'"{drawing.drawing_of}" is drawn again, but the sheet has no such frame', drawing.origin)
    return tuple(round(ours / frame.density - theirs / drawing.density, 4)
                 for ours, theirs in zip(frame.anchor, drawing.anchor))


def _atlases(items):
    """Pages of each feature's small pictures, as frames named by their paths."""
    pages, areas = defaultdict(dict), defaultdict(int)
    shared = set(ATLAS_SHARED.values())
    for item in items:
        feature = ATLAS_SHARED.get(item.feature, item.feature)
        limit = SHARED_PAGE_AREA if feature in shared else ATLAS_PAGE_AREA
        areas[feature] += (item.size[0] + 2 * packing.MARGIN) * (item.size[1] + 2 * packing.MARGIN)
        pages[f"atlas/{feature}-{int(areas[feature] // limit)}.plist"][item.path] = item
    return dict(pages)


def _pack(cache, packer, path, frames, keys):
    """The path, cache key and origin of a sheet's two files."""
    texture = PurePosixPath(path).with_suffix(".png")
    origin = next(iter(frames.values())).origin
    trimmed = [name for name, item in frames.items() if item.trimmed]
    densities = {name: item.density for name, item in frames.items() if item.density != 1}
    drawings = {name: (item.drawing_of, _offset(frames, item))
                for name, item in frames.items() if item.drawing_of}
    list_key = digest(packer, texture.name, [(name, keys[item]) for name, item in frames.items()], trimmed,
                      sorted(densities.items()), sorted(drawings.items()))
    texture_key = digest(list_key, "texture")
    if not cache.has(list_key):
        pictures = {name: cache.read(keys[item]) for name, item in frames.items()}
        packed = packing.pack(pictures, set(trimmed), texture.name, origin, densities, drawings)
        for key, data in zip((texture_key, list_key), packed):
            cache.write(key, data)
    return (path, list_key, origin), (str(texture), texture_key, origin)
