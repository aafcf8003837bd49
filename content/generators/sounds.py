#!/usr/bin/env python3
"""Writes the sounds in bundles/sound/. The music is encoded with oggenc (Debian: vorbis-tools)."""

import io
import math
import random
import struct
import subprocess
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parents[1] / "bundles/sound"


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def tone(hertz, seconds, decay, overtones=(1,), attack=0.002):
    """A struck note: the higher an overtone, the sooner it dies away."""
    return [
        min(1, t / attack, (seconds - t) / 0.01)
        * sum(level * math.exp(-t * n / decay) * math.sin(math.tau * hertz * n * t)
              for n, level in enumerate(overtones, 1))
        for t in times(seconds)
    ]


def swish(seconds, from_hertz, to_hertz, peak):
    """Paper on cloth: noise through a band that glides, loudest at the fraction `peak` of its length."""
    noise, low, band, samples = random.Random(7), 0, 0, []
    for t in times(seconds):
        along = t / seconds
        tuning = 2 * math.sin(math.pi * (from_hertz + (to_hertz - from_hertz) * along) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.9 * band)
        samples.append(band * min(along / peak, (1 - along) / (1 - peak)) ** 2)
    return samples


def mix(seconds, parts):
    """Adds (start, gain, samples) parts. What runs over the end comes in at the start, so a loop has no seam."""
    track = [0.0] * round(seconds * RATE)
    for start, gain, samples in parts:
        for i, sample in enumerate(samples, round(start * RATE)):
            track[i % len(track)] += gain * sample
    return track


def wav(samples, loudness):
    scale = 32767 * loudness / max(map(abs, samples))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * scale) for s in samples)))
    return file.getvalue()


def click():
    return mix(0.07, [(0, 1, tone(1320, 0.07, 0.012, (1, 0.3))), (0, 0.6, tone(660, 0.07, 0.016))])


def deal():
    return mix(0.22, [(0, 1, swish(0.18, 3000, 1300, 0.35)), (0.14, 0.25, tone(190, 0.07, 0.015))])


def flip():
    return mix(0.16, [(0, 0.7, swish(0.1, 1200, 3200, 0.8)), (0.09, 1.2, swish(0.03, 2600, 2200, 0.1)),
                      (0.09, 0.4, tone(260, 0.06, 0.012))])


def music():
    """Four slow bars of electric piano over a bass: Dm9, G13, Cmaj9, Am9."""
    beat = 0.7
    bars = [  # the bass, the chord and the tune, as MIDI notes
        ((38, 45), (53, 57, 60, 64), (69, 72, 76)),
        ((43, 38), (53, 57, 59, 64), (74, 71, 67)),
        ((36, 43), (52, 55, 59, 62), (67, 71, 74)),
        ((45, 40), (55, 59, 60, 64), (72, 71, 64)),
    ]

    def note(at_beat, gain, key, decay, overtones):
        return at_beat * beat, gain, tone(440 * 2 ** ((key - 69) / 12), 4 * decay, decay, overtones, 0.008)

    parts = []
    for bar, (bass, chord, tune) in enumerate(bars):
        start = 4 * bar
        parts += [note(start + at, 0.8, key, 0.6, (1, 0.5, 0.15)) for at, key in zip((0, 2), bass)]
        for at, gain in ((0, 0.3), (1.66, 0.2)):
            parts += [note(start + at + 0.03 * i, gain, key, 0.7, (1, 0.3, 0.1)) for i, key in enumerate(chord)]
        parts += [note(start + at, 0.35, key, 0.5, (1, 0, 0, 0.25)) for at, key in zip((1, 2.66, 3), tune)]
    return mix(4 * len(bars) * beat, parts)


if __name__ == "__main__":
    for effect in (click, deal, flip):
        (FOLDER / f"{effect.__name__}.wav").write_bytes(wav(effect(), 0.5))
    subprocess.run(["oggenc", "--quiet", "--quality=1", "--serial=1", "-o", FOLDER / "music.ogg", "-"],
                   input=wav(music(), 0.4), check=True)
