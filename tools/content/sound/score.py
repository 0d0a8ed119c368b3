"""Plays patterns of notes, as content/sounds/README.md describes them, on the instruments."""

import re
from functools import cache
from itertools import cycle, islice

from . import synth

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "sus": (0, 5, 7)}
# A degree names a note of the bar's chord, and the octave above its root.
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1)}
STROKES = {"x": 1, "o": 0.45}
CONCERT_A = 69


class Player:
    """One instrument. It remembers the notes that it has made, since a tune repeats most of them."""

    def __init__(self, layers, octave=4):
        self.lowest = 12 * (octave + 1)
        self.note = cache(lambda key, held: synth.render(layers, 440 * 2 ** ((key - CONCERT_A) / 12), held))

    def play(self, target, pattern, start, bar_seconds, chords=None):
        """Mixes the pattern into `target` from `start` seconds on, repeating it to last a bar for each chord."""
        bars = [bar.split() for bar in pattern.split("|")]
        if chords:
            if len(chords) % len(bars):
                raise ValueError(f"{len(bars)} bars do not fit {len(chords)} chords: {pattern}")
            bars = list(islice(cycle(bars), len(chords)))
        for word, begin, length in _notes(bars):
            for key in self._keys(word, chords[int(begin)] if chords else None):
                samples = self.note(key, round(length * bar_seconds, 4))
                synth.mix(target, samples, synth.samples_in(start + begin * bar_seconds), STROKES.get(word, 1))

    def _keys(self, word, chord):
        if word in STROKES:
            return [CONCERT_A]
        if word != "c" and word not in DEGREES:
            return [_key(name) for name in word.split("+")]
        letter, sign, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
        tones = [(SEMITONES[letter] + SEMITONES[sign]) % 12 + interval for interval in CHORDS[kind]]
        if word == "c":
            # Folded into one octave, each chord lies close to the last.
            return [self.lowest + tone % 12 for tone in tones]
        index, octaves = DEGREES[word]
        return [self.lowest + tones[index] + 12 * octaves]


def _key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return SEMITONES[match[1]] + SEMITONES[match[2]] + 12 * (int(match[3]) + 1)


def _notes(bars):
    """[word, beginning, length] in bars. The words of a bar share it equally."""
    notes = []
    for number, words in enumerate(bars):
        for index, word in enumerate(words):
            if word == "-":
                notes[-1][2] += 1 / len(words)
            else:
                notes.append([word, number + index / len(words), 1 / len(words)])
    return [note for note in notes if note[0] != "."]
