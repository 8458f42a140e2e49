"""Copies assets/tables/<feature>/<path> to <path>, checking what is JSON."""

from .errors import ContentError, origin_of
from .sources import read_json


def run(build):
    for file in build.sources("tables", "*"):
        build.attempt(_copy, build, file)


def _copy(build, file):
    _feature, *path = file.relative_to(build.assets / "tables").parts
    if not path:
        raise ContentError("a table belongs in its feature's folder", origin_of(file))
    if file.suffix == ".json":
        read_json(file)
    build.tree.add_bytes("/".join(path), file.read_bytes(), origin_of(file))
