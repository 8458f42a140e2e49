import numpy

from content.synthesis import RATE, synthesise
from content.voices import VOICES

from .project import ProjectTest


def strongest_hertz(samples):
    return numpy.abs(numpy.fft.rfft(samples, RATE)).argmax()


class SoundTest(ProjectTest):
    def test_notes_have_their_pitch_and_time(self):
        samples = synthesise("room=0 step=0.5 | flute A4 -:2 Bb5")
        self.assertAlmostEqual(strongest_hertz(samples[: RATE // 2]), 440, delta=2)
        self.assertFalse(samples[int(0.7 * RATE) : int(1.5 * RATE)].any())
        self.assertAlmostEqual(strongest_hertz(samples[int(1.5 * RATE) :]), 932, delta=4)

    def test_every_voice_keeps_the_level_and_starts_and_ends_in_silence(self):
        for voice in VOICES:
            with self.subTest(voice):
                samples = synthesise(f"level=0.5 | {voice} C4+G4>C5")
                self.assertAlmostEqual(numpy.abs(samples).max(), 0.5)
                self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.001)

    def test_a_loop_has_its_exact_length_and_no_seam(self):
        samples = synthesise("step=0.5 loop=2 room=0.3 | harp - C3")
        self.assertEqual(len(samples), RATE)
        self.assertGreater(numpy.abs(samples[:1000]).max(), 0.01)
        self.assertLess(abs(samples[0] - samples[-1]), numpy.abs(numpy.diff(samples[-1000:])).max() * 1.1)

    def test_a_recipe_becomes_an_ogg_file(self):
        self.build({"sounds/a.txt": "music/a.ogg | bell C5\n  | wood C4"})
        self.assertEqual((self.out / "music/a.ogg").read_bytes()[:4], b"OggS")
