"""A content-addressed store that any number of builds may share."""

import hashlib
import os
import uuid
from pathlib import Path

PACKAGE = Path(__file__).parent


def digest(*parts):
    """A key for some bytes and plain values."""
    hasher = hashlib.blake2b(digest_size=16)
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()


def code_digest(*patterns):
    """A key for the part of this tool that makes something, so that changing the tool remakes it."""
    return digest(*(file.read_bytes() for pattern in patterns for file in sorted(PACKAGE.glob(pattern))))


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{uuid.uuid4().hex}")
    temporary.write_bytes(data)
    os.replace(temporary, path)


class Cache:
    """Entries appear whole or not at all, so readers need no lock."""

    def __init__(self, folder):
        self.folder = Path(folder).resolve()

    def path(self, key):
        return self.folder / key[:2] / key

    def has(self, key):
        return self.path(key).exists()

    def read(self, key):
        return self.path(key).read_bytes()

    def write(self, key, data):
        write_atomically(self.path(key), data)

    def make(self, key, produce):
        """Stores `produce()` under `key` unless it is there already; returns the key."""
        if not self.has(key):
            self.write(key, produce())
        return key

    def store(self, data):
        """Stores bytes under their own digest and returns it."""
        return self.make(digest(data), lambda: data)
