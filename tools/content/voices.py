"""The instruments. Each gives the samples of one note, from its pitch (which may glide) and its length in seconds."""

from dataclasses import dataclass

import numpy

RATE = 44100
VIBRATO_HERTZ = 5


def _times(seconds):
    return numpy.arange(max(round(seconds * RATE), 2)) / RATE


def _phase(pitch, end_pitch, times, vibrato=0):
    wobble = 1 + vibrato * numpy.sin(2 * numpy.pi * VIBRATO_HERTZ * times) * numpy.minimum(times * 2, 1)
    return 2 * numpy.pi * numpy.cumsum(numpy.geomspace(pitch, end_pitch, len(times)) * wobble) / RATE


def _envelope(times, attack, release):
    """Rises from silence and returns to it, so that no note clicks."""
    level = numpy.minimum(times / attack, 1) * numpy.minimum((times[-1] - times) / release, 1)
    return numpy.sin(level * numpy.pi / 2) ** 2


@dataclass(frozen=True)
class Struck:
    """Rings on by itself, whatever the note's length; the higher partials die first."""

    partials: dict  # multiple of the pitch -> strength
    ring: float
    fall: float = 1  # where the pitch ends, as a drum's does

    def __call__(self, pitch, end_pitch, length, noise):
        times = _times(self.ring)
        phase = _phase(pitch, end_pitch * self.fall, times)
        audible = {
            multiple: strength
            for multiple, strength in self.partials.items()
            if multiple * max(pitch, end_pitch) < RATE / 2
        }
        wave = sum(
            strength * numpy.sin(multiple * phase) * numpy.exp(-5 * multiple**0.6 * times / self.ring)
            for multiple, strength in audible.items()
        )
        return wave * _envelope(times, 0.002, self.ring / 5)


@dataclass(frozen=True)
class Held:
    """Sounds for as long as the note lasts."""

    harmonics: tuple
    attack: float
    release: float
    vibrato: float = 0
    chorus: tuple = (1,)

    def __call__(self, pitch, end_pitch, length, noise):
        times = _times(length + self.release / 2)
        phase = _phase(pitch, end_pitch, times, self.vibrato)
        wave = sum(
            strength * numpy.sin(number * detune * phase)
            for detune in self.chorus
            for number, strength in enumerate(self.harmonics, 1)
        )
        return wave / len(self.chorus) * 0.6 * _envelope(times, min(self.attack, length / 2), self.release)


@dataclass(frozen=True)
class Noise:
    """A band of noise around the pitch that swells for a share of the note and then dies away."""

    width: float  # as a share of the pitch
    swell: float

    def __call__(self, pitch, end_pitch, length, noise):
        times = _times(length)
        frequencies = numpy.fft.rfftfreq(len(times), 1 / RATE)
        spectrum = numpy.fft.rfft(noise.standard_normal(len(times))) / (1 + (frequencies / (pitch * self.width)) ** 4)
        slow = numpy.fft.irfft(spectrum, len(times))
        wave = slow / slow.std() * numpy.sin(_phase(pitch, end_pitch, times))
        return (
            wave
            * 0.6
            * _envelope(times, max(length * self.swell, 0.002), length)
            * numpy.exp(-(1 - 2 * self.swell) * 3 * times / length)
        )


VOICES = {
    "wood": Struck({1: 1, 2.6: 0.4, 4.3: 0.15}, ring=0.09, fall=0.93),
    "drum": Struck({1: 1.3, 1.6: 0.5, 2.3: 0.25, 3.4: 0.1}, ring=0.45, fall=0.6),
    "marimba": Struck({1: 1, 4: 0.2, 9.2: 0.03}, ring=0.5),
    "lute": Struck({1: 1, 2: 0.6, 3: 0.35, 4: 0.18, 5: 0.1, 6: 0.05}, ring=1.1),
    "harp": Struck({1: 1, 2: 0.3, 3: 0.1, 4: 0.03}, ring=2.2),
    "bell": Struck({1: 1, 2: 0.35, 3.01: 0.18, 4.2: 0.08}, ring=1.0),
    "anvil": Struck({1: 0.7, 1.51: 0.5, 2.76: 0.35, 4.07: 0.18, 5.4: 0.08}, ring=0.4),
    "flute": Held((1, 0.22, 0.08, 0.02), attack=0.07, release=0.18, vibrato=0.004),
    "horn": Held((1, 0.75, 0.45, 0.25, 0.12, 0.05), attack=0.06, release=0.16, vibrato=0.002),
    "strings": Held((1, 0.4, 0.2, 0.08), attack=0.7, release=1.4, chorus=(0.9975, 1, 1.003)),
    "air": Noise(width=0.5, swell=0.5),
    "hit": Noise(width=0.7, swell=0),
}
