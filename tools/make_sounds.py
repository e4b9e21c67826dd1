#!/usr/bin/env python3
"""Synthesises the sound effects: make_sounds.py <output folder>

Every sound is a few struck objects, each a sum of decaying sine waves: ceramic for taps, bells on
one pentatonic scale for everything that rewards. The same script always gives the same files.
"""

import array
import cmath
import functools
import math
import operator
import sys
import wave
from pathlib import Path

RATE = 44100
PENTATONIC = (0, 2, 4, 7, 9)
ROOT_HZ = 523.25  # C5 is step 0

# An instrument is its attack in seconds and its partials as (frequency ratio, level, decay time).
CERAMIC = (0.0006, ((1, 1, 0.022), (2.32, 0.5, 0.012), (4.25, 0.28, 0.007), (6.63, 0.12, 0.004)))
KNOCK = (0.0015, ((1, 1, 0.04), (1.59, 0.45, 0.025), (2.7, 0.2, 0.012)))
BELL = (0.002, ((1, 1, 0.2), (2, 0.32, 0.12), (3.01, 0.12, 0.07), (5.4, 0.06, 0.025)))
LONG_BELL = (0.003, ((1, 1, 0.33), (1.003, 0.4, 0.3), (2, 0.3, 0.2), (4.01, 0.08, 0.07)))
GLASS = (0.001, ((1, 1, 0.075), (2.76, 0.18, 0.03)))
MALLET = (0.005, ((1, 1, 0.15), (2, 0.25, 0.1), (4, 0.16, 0.035)))


def pitch(step):
    octave, degree = divmod(step, len(PENTATONIC))
    return ROOT_HZ * 2 ** (octave + PENTATONIC[degree] / 12)


@functools.cache
def strike(instrument, hertz):
    """One note, until it has died away to silence."""
    attack, partials = instrument
    samples = [0.0] * int(5.5 * RATE * max(decay for _, _, decay in partials))
    for ratio, level, decay in partials:
        if hertz * ratio > RATE * 0.4:
            continue
        turn = cmath.exp(complex(-1 / decay, 2 * math.pi * hertz * ratio) / RATE)
        phasor = complex(level)
        for i in range(min(len(samples), int(9 * RATE * decay))):
            samples[i] += phasor.imag
            phasor *= turn
    rise = int(attack * RATE)
    for i in range(rise):
        samples[i] *= i / rise
    release = len(samples) // 5
    for i in range(release):
        samples[-1 - i] *= i / release
    return samples


def note(instrument, step, at=0.0, level=1.0):
    return [(at, instrument, step, level)]


def run(instrument, steps, gap, at=0.0, level=1.0):
    return [(at + i * gap, instrument, step, level) for i, step in enumerate(steps)]


def chord(steps, at, level=0.7):
    return run(LONG_BELL, steps, 0.012, at, level)


def shimmer(first_step, count, at):
    return run(GLASS, range(first_step, first_step + count), 0.045, at, 0.22)


def clear(streak):
    """Each clear in a row starts a step higher and sparkles longer."""
    first = streak - 1
    bells = run(BELL, (first, first + 2, first + 3, first + 5), 0.055)
    return note(CERAMIC, 3, level=0.5) + bells + shimmer(first + 5, streak - 1, 0.22)


def reward(items):
    return note(KNOCK, -2, level=0.7) + run(BELL, range(3, 4 + 2 * items, 2), 0.13, 0.04)


# name: (peak level, notes)
SOUNDS = {
    "button_click": (0.36, note(CERAMIC, 4) + note(KNOCK, -2, level=0.4)),
    "drop_once": (0.55, note(KNOCK, -5) + note(CERAMIC, 1, 0.002, 0.75)),
    "drop_three_times": (0.26, run(CERAMIC, (3, 5), 0.06, 0.05)),
    "cancel_drag": (0.34, run(KNOCK, (-2, -5), 0.075)),
    "temp_place": (0.46, note(KNOCK, -3) + run(GLASS, (2, 3), 0.06, 0.02, 0.5)),
    "block_clear": (0.55, clear(1)),
    **{f"block_streak_{streak}": (0.66, clear(streak)) for streak in range(2, 7)},
    "game_fail": (0.9, run(MALLET, (-1, -2, -3), 0.2) + run(MALLET, (-6, -8), 0.01, 0.64)),
    "game_result": (0.5, run(MALLET, (-5, -2, 0), 0.1) + chord((-5, 0, 2), 0.32, 0.55)),
    "plus_score": (0.32, run(GLASS, (0, 1, 2, 3, 2, 3, 4, 5, 4, 5, 6, 7), 0.05)),
    "new_best": (0.64, run(BELL, (0, 2, 3, 5, 3), 0.1) + chord((0, 3, 5, 7), 0.52) + shimmer(8, 6, 0.6)),
    "challenge_reached": (0.64, run(BELL, (3, 3, 4), 0.12) + chord((-2, 2, 5), 0.4) + shimmer(7, 5, 0.5)),
    "quest_win": (0.6, run(MALLET, (0, 1, 2, 3, 4), 0.075) + chord((0, 2, 5), 0.42) + shimmer(8, 4, 0.52)),
    "box_land": (0.6, note(KNOCK, -8) + note(KNOCK, -7, 0.13, 0.4) + note(CERAMIC, -2, level=0.3)),
    "box_open": (0.58, note(KNOCK, -2) + run(GLASS, range(2, 10), 0.035, 0.04, 0.5) + chord((3, 5, 7), 0.32, 0.45)),
    **{f"tinybox_open_{items}": (0.8, reward(items)) for items in range(1, 4)},
    "get_rank_award": (
        0.66,
        run(BELL, (-2, 0, 2), 0.11) + run(BELL, (3, 2), 0.2, 0.33) + chord((-5, 0, 3, 5), 0.66) + shimmer(7, 7, 0.74),
    ),
    "finish_rank": (0.45, run(MALLET, (2, 1, -1), 0.16) + chord((-5, -2, 0), 0.5, 0.5)),
    "count_down": (0.36, note(CERAMIC, 5) + note(KNOCK, 0, level=0.5) + note(CERAMIC, 2, 0.5, 0.55)),
}

# Loops are padded to a whole beat, in seconds.
LOOP_LENGTHS = {"count_down": 1.0}


def render(notes, peak, least_seconds):
    mix = [0.0] * int(least_seconds * RATE)
    for at, instrument, step, level in notes:
        samples = strike(instrument, pitch(step))
        start = int(at * RATE)
        end = start + len(samples)
        mix.extend([0.0] * (end - len(mix)))
        mix[start:end] = map(operator.add, mix[start:end], [level * sample for sample in samples])
    gain = 32767 * peak / max(map(abs, mix))
    return array.array("h", [round(sample * gain) for sample in mix])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, notes) in SOUNDS.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(render(notes, peak, LOOP_LENGTHS.get(name, 0)).tobytes())


if __name__ == "__main__":
    main()
