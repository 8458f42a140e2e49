"""One build: every stage adds to the tree, and the tree is written only when none found a fault."""

import fcntl
import importlib
import os
from concurrent.futures import ThreadPoolExecutor

from .cache import PACKAGE, digest
from .errors import ContentError
from .glossary import Glossary
from .tree import Tree, is_current

# Modules with a `run(build)`. Layouts come last, since they check the pictures and texts that they name.
STAGES = ("pictures", "fonts", "strings", "tables", "sounds", "layouts")
NOT_SOURCES = {"node_modules", "__pycache__"}


class BuildFailed(Exception):
    def __init__(self, errors):
        super().__init__("\n".join(dict.fromkeys(map(str, errors))))


class Build:
    """What the stages share."""

    def __init__(self, assets, cache):
        self.assets = assets
        self.cache = cache
        self.tree = Tree(cache)
        self.errors = []
        self.text_keys = set()
        self.glossary = Glossary()
        self.sheet_frames = {}

    def sources(self, folder, pattern):
        return sorted(file for file in (self.assets / folder).rglob(pattern) if file.is_file() and file.name[0] != ".")

    def attempt(self, function, *arguments):
        """Calls `function`; a fault is noted and gives None, so that one run reports every source's faults."""
        try:
            return function(*arguments)
        except ContentError as error:
            self.errors.append(error)
            return None

    def in_parallel(self, function, items):
        """`attempt` for each item, on threads: the work is done by other programs and by C libraries."""
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return list(pool.map(lambda item: self.attempt(function, item), items))

    def stop_on_errors(self):
        if self.errors:
            raise BuildFailed(self.errors)


def build(assets, out, cache):
    """Brings `out` up to date; returns how many files were written and removed. Raises BuildFailed."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        stamp = digest(_states(assets), _states(PACKAGE))
        if is_current(out, stamp):
            return 0, 0
        current = Build(assets, cache)
        for stage in STAGES:
            current.attempt(importlib.import_module(f".{stage}", __package__).run, current)
            current.stop_on_errors()
        return current.tree.write(out, stamp)


def _states(root):
    """Name, size and times of every file: enough to tell that nothing changed without reading any."""
    states = []
    for folder, folders, names in os.walk(root):
        folders[:] = sorted(set(folders) - NOT_SOURCES)
        for name in sorted(names):
            status = os.lstat(f"{folder}/{name}")
            states.append((folder, name, status.st_size, status.st_mtime_ns, status.st_ctime_ns))
    return states
