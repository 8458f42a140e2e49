"""Plays a recipe, "settings | voice notes settings | ...", into samples. docs/content.md describes the notation."""

import re

import numpy

from .errors import ContentError, unknown
from .voices import RATE, VOICES

SOUND_DEFAULTS = {"level": 0.35, "room": 0.1, "step": 0.1, "loop": 0}
LAYER_DEFAULTS = {"at": 0, "gain": 1, "times": 1}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
REST = "-"
ECHO_SECONDS_PER_ROOM = 5

_PITCH = re.compile(r"([A-G])([#b]?)(\d)")


def synthesise(recipe):
    """Mono samples whose peak is the recipe's level."""
    heading, *layers = (part.split() for part in recipe.split("|"))
    stray, settings = _split_settings(heading, SOUND_DEFAULTS)
    if stray or not layers or not all(layers):
        raise ContentError('a sound is written "path settings | voice notes settings | ..."')
    if not 0 < settings["level"] <= 1:
        raise ContentError("the level is above 0 and at most 1")
    noise = numpy.random.default_rng(0)
    notes = [note for layer in layers for note in _play(layer, settings["step"], noise)]
    if not notes:
        raise ContentError("the sound has no notes")

    samples = numpy.zeros(max(start + len(note) for start, note in notes))
    for start, note in notes:
        samples[start : start + len(note)] += note
    samples = _reverberate(samples, settings["room"], noise)
    if settings["loop"]:
        samples = _wrap(samples, round(settings["loop"] * settings["step"] * RATE))
    return samples * settings["level"] / numpy.abs(samples).max()


def _play(words, step, noise):
    """(first sample, samples) for each note of a layer."""
    (name, *notes), settings = _split_settings(words, LAYER_DEFAULTS | {"step": step})
    if name not in VOICES:
        raise unknown("voice", name, VOICES)
    time, played = settings["at"], {}
    for note in notes * int(settings["times"]):
        chord, _, steps = note.partition(":")
        length = _number(steps or "1") * settings["step"]
        if chord != REST:
            if note not in played:
                glides = [[_hertz(pitch) for pitch in tone.split(">")] for tone in chord.split("+")]
                played[note] = settings["gain"] * sum(
                    VOICES[name](glide[0], glide[-1], length, noise) for glide in glides
                )
            yield round(time * RATE), played[note]
        time += length


def _split_settings(words, defaults):
    settings = dict(defaults)
    for name, value in (word.split("=", 1) for word in words if "=" in word):
        if name not in defaults:
            raise unknown("setting", name, defaults)
        settings[name] = _number(value)
    return [word for word in words if "=" not in word], settings


def _number(text):
    if not re.fullmatch(r"\d+(\.\d+)?", text):
        raise ContentError(f'"{text}" is not a number')
    return float(text)


def _hertz(pitch):
    match = _PITCH.fullmatch(pitch)
    if not match:
        raise ContentError(f'"{pitch}" is not a note such as C4, F#5 or Bb3')
    from_concert_a = SEMITONES[match[1]] + SEMITONES[match[2]] + 12 * (int(match[3]) - 4) - SEMITONES["A"]
    return 440 * 2 ** (from_concert_a / 12)


def _reverberate(samples, room, noise):
    length = round(room * ECHO_SECONDS_PER_ROOM * RATE)
    if length == 0:
        return samples
    # Smoothing dulls the echo, as walls do.
    echo = numpy.convolve(noise.standard_normal(length), numpy.hanning(12), "same") * numpy.exp(
        numpy.linspace(0, -7, length)
    )
    response = echo * room / numpy.linalg.norm(echo)
    response[0] += 1
    total = len(samples) + length
    size = 1 << total.bit_length()
    return numpy.fft.irfft(numpy.fft.rfft(samples, size) * numpy.fft.rfft(response, size))[:total]


def _wrap(samples, length):
    """What rings on past the end is added to the start, so that the loop has no seam."""
    return numpy.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)
