"""Runs the Python sources under assets/art/ and collects what they declare, rerunning only those that changed."""

import functools
import importlib
import multiprocessing
import pickle
import sys
import traceback
from dataclasses import dataclass

from . import glyphs
from .cache import code_digest, digest
from .errors import ContentError, origin_of


@dataclass(frozen=True)
class Declaration:
    kind: str  # "picture", "frame" or "file"
    path: str  # of the picture, the frame's sheet or the file
    source: str  # cache key of the SVG or of the file's bytes
    origin: str
    feature: str
    name: str = ""  # of the frame
    size: tuple = (0, 0)
    packed: bool = False  # a picture that also goes into its feature's atlas; a frame that stands for a picture
    trimmed: bool = False  # a frame whose clear margins are left out of the sheet
    density: float = 1  # of a frame: its texels to a point
    anchor: tuple = ()  # of a frame: the point, in its pixels from the top left, that its drawings share
    drawing_of: str = ""  # of a frame drawn again at another density: the frame's name


class _Recorder:
    """Takes the declarations of the one module that this process runs."""

    current = None

    def __init__(self, file, assets, cache):
        self.file = str(file)
        self.feature = file.relative_to(assets / "art").parts[0].removesuffix(".py")
        self.assets = assets
        self.cache = cache
        self.tables = []
        self.declarations = []


def declare(kind, path, data, **details):
    """Notes a declaration, unless it comes from another art module that this one merely imports."""
    recorder = _Recorder.current
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    if frame.f_code.co_filename == recorder.file:
        origin = origin_of(recorder.file, frame.f_lineno)
        source = recorder.cache.store(data)
        recorder.declarations.append(Declaration(kind, path, source, origin, recorder.feature, **details))


def read_table(path):
    """The text of a file under assets/tables/; the running module is run again whenever it changes."""
    recorder = _Recorder.current
    recorder.tables.append(f"tables/{path}")
    return (recorder.assets / "tables" / path).read_text()


def collect(build):
    """The declarations of every art module, in the order of their paths."""
    assets, cache = build.assets, build.cache
    files = build.sources("art", "*.py")
    digests = {str(file.relative_to(assets)): digest(file.read_bytes()) for file in files}
    library = code_digest("art/*.py", "iso/*.py", "modules.py", "package-lock.json")
    keys = {name: digest(library, name, source) for name, source in digests.items()}
    digests |= {str(file.relative_to(assets)): digest(file.read_bytes()) for file in build.sources("tables", "*.json")}

    results = {name: _recall(cache, key, digests) for name, key in keys.items()}
    changed = [name for name, result in results.items() if result is None]
    for name, outcome in zip(changed, _run_each(changed, assets, cache)):
        if isinstance(outcome, ContentError):
            build.errors.append(outcome)
            continue
        imported, results[name] = outcome
        cache.write(keys[name], pickle.dumps(({other: digests[other] for other in imported}, results[name])))
    return [declaration for result in results.values() for declaration in result or ()]


def _recall(cache, key, digests):
    if not cache.has(key):
        return None
    imported, declarations = pickle.loads(cache.read(key))
    return declarations if imported.items() <= digests.items() else None


def _run_each(names, assets, cache):
    """Each module gets a process of its own, so that none sees another's state and its imports can be listed."""
    if not names:
        return []
    glyphs.load(cache)
    importlib.import_module(".art", __package__)
    with multiprocessing.get_context("fork").Pool(min(len(names), multiprocessing.cpu_count()), maxtasksperchild=1) as pool:
        return pool.map(functools.partial(_run, assets=assets, cache=cache), names, chunksize=1)


def _run(name, assets, cache):
    file = assets / name
    recorder = _Recorder.current = _Recorder(file, assets, cache)
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(assets))
    try:
        importlib.import_module(name.removesuffix(".py").removesuffix("/__init__").replace("/", "."))
    except Exception as error:
        return _located(error, assets, file)
    loaded = (getattr(module, "__file__", None) or "" for module in list(sys.modules.values()))
    imported = [path.removeprefix(f"{assets}/") for path in loaded if path.startswith(f"{assets}/art/")]
    return imported + recorder.tables, recorder.declarations


def _located(error, assets, file):
    """The error at the innermost line of an art source, with the lines that led there."""
    if isinstance(error, SyntaxError):
        return ContentError(error.msg, origin_of(error.filename, error.lineno))
    frames = traceback.extract_tb(error.__traceback__)
    places = [origin_of(frame.filename, frame.lineno) for frame in frames if frame.filename.startswith(str(assets))]
    *callers, place = places or [origin_of(file)]
    trail = "".join(f"\n    from {caller}" for caller in reversed(callers))
    if isinstance(error, ContentError):
        return ContentError(error.message + trail, error.origin or place)
    return ContentError(f"{type(error).__name__}: {error}{trail}", place)
