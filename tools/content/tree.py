"""The built tree: what it should hold, and bringing a folder into line with that."""

import json
import os
from pathlib import Path, PurePosixPath

from .cache import write_atomically
from .errors import ContentError

MANIFEST = ".manifest.json"
LINK = "link:"


class Tree:
    """Built paths, each with the cache key of its bytes and the source line that asked for it."""

    def __init__(self, cache):
        self.cache = cache
        self.keys = {}
        self.origins = {}

    def __contains__(self, path):
        return path in self.keys

    def add(self, path, key, origin):
        pure = PurePosixPath(path)
        if pure.is_absolute() or ".." in pure.parts or str(pure) != path:
            raise ContentError(f'"{path}" is not a plain path inside the content folder', origin)
        if path in self.keys:
            raise ContentError(f'duplicate path "{path}", also made at {self.origins[path]}', origin)
        self.keys[path] = key
        self.origins[path] = origin

    def add_bytes(self, path, data, origin):
        self.add(path, self.cache.store(data), origin)

    def add_json(self, path, value, origin):
        self.add_bytes(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode(), origin)

    def add_link(self, path, target, origin):
        self.add(path, LINK + str(target), origin)

    def write(self, out, stamp):
        """Writes what differs from the last build and removes what that build made and this one does not."""
        previous = _read_manifest(out)["files"]
        changed = [path for path, key in self.keys.items() if previous.get(path) != key or not (out / path).exists()]
        stale = previous.keys() - self.keys.keys()
        # An interrupted run must leave a manifest that vouches for nothing it was about to touch.
        _write_manifest(out, None, previous | dict.fromkeys(changed))
        for path in stale:
            _remove(out, path)
        for path in changed:
            self._write_file(out / path, self.keys[path])
        _write_manifest(out, stamp, self.keys)
        return len(changed), len(stale)

    def _write_file(self, file, key):
        if key.startswith(LINK):
            file.parent.mkdir(parents=True, exist_ok=True)
            file.unlink(missing_ok=True)
            file.symlink_to(key.removeprefix(LINK))
        else:
            write_atomically(file, self.cache.read(key))


def is_current(out, stamp):
    manifest = _read_manifest(out)
    return manifest["stamp"] == stamp and all(os.path.exists(f"{out}/{path}") for path in manifest["files"])


def _read_manifest(out):
    try:
        return json.loads((out / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {"stamp": None, "files": {}}


def _write_manifest(out, stamp, files):
    write_atomically(out / MANIFEST, json.dumps({"stamp": stamp, "files": files}).encode())


def _remove(out, path):
    (out / path).unlink(missing_ok=True)
    for folder in Path(path).parents[:-1]:
        if (out / folder).is_dir() and not any((out / folder).iterdir()):
            (out / folder).rmdir()
