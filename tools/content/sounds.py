"""Synthesises each recipe of assets/sounds/ into an Ogg file."""

import subprocess

from .cache import code_digest, digest
from .errors import ContentError
from .sources import read_lines


def run(build):
    synthesiser = code_digest("sounds.py", "synthesis.py", "voices.py")
    missing = {}
    for file in build.sources("sounds", "*"):
        for origin, line in _recipes(file):
            path, _, recipe = line.replace("|", " |").partition(" ")
            key = digest(synthesiser, recipe.split())
            build.attempt(build.tree.add, path, key, origin)
            if not build.cache.has(key):
                missing[key] = (recipe, origin)
    build.in_parallel(lambda key: build.cache.write(key, _encode(*missing[key])), missing)


def _recipes(file):
    """The file's lines, with those that start with "|" joined to the one before."""
    recipes = []
    for origin, line in read_lines(file):
        if line.startswith("|") and recipes:
            recipes[-1][1] += f" {line}"
        else:
            recipes.append([origin, line])
    return recipes


def _encode(recipe, origin):
    from .synthesis import RATE, synthesise

    try:
        samples = synthesise(recipe)
    except ContentError as error:
        raise ContentError(error.message, origin) from None
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1", "-"]
    result = subprocess.run(command, input=(samples * 32767).astype("<i2").tobytes(), capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"oggenc failed: {result.stderr.decode().strip()}", origin)
    return result.stdout
