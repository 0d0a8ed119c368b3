"""Turns layers, as content/sounds/README.md describes them, into lists of samples."""

import math
import random
from dataclasses import dataclass
from itertools import accumulate
from operator import mul

# The mixer runs at this rate too (engine/audio/SoundDevice.cpp), so that loading a clip converts nothing.
RATE = 32000
TAU = 2 * math.pi


@dataclass
class Layer:
    wave: str = "sine"
    pitch: object = None
    ratio: object = 1
    fm: list = None
    vibrato: list = None
    lowpass: object = None
    highpass: object = None
    bandpass: object = None
    resonance: float = 0.7
    drive: float = 0
    at: float = 0
    length: float = None
    attack: float = 0.002
    decay: float = None
    sustain: float = 0
    release: float = 0.02
    tremolo: list = None
    gain: float = 1
    repeat: list = None


def samples_in(seconds):
    return round(seconds * RATE)


def mix(target, samples, start=0, gain=1):
    """Adds `samples` into `target`, which grows as needed."""
    end = start + len(samples)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = [old + new * gain for old, new in zip(target[start:end], samples)]


def scaled(samples, gain):
    return [sample * gain for sample in samples]


def render(layers, note=None, held=None):
    """`note` (Hz) and `held` (seconds) serve the layers that have no pitch or length of their own."""
    result = []
    for seed, settings in enumerate(layers):
        layer = Layer(**settings)
        samples = _render_layer(layer, note, held, random.Random(seed))
        times, gap, fade = layer.repeat or (1, 0, 1)
        for turn in range(times):
            mix(result, samples, samples_in(layer.at + turn * gap), layer.gain * fade**turn)
    return result


def _render_layer(layer, note, held, chance):
    count = samples_in((layer.length or held) + layer.release)
    if layer.wave == "noise":
        samples = [chance.random() * 2 - 1 for _ in range(count)]
    else:
        samples = _oscillate(layer, _frequencies(layer, note, count))
    if layer.drive:
        samples = [math.tanh(sample * layer.drive) for sample in samples]
    for mode in ("highpass", "bandpass", "lowpass"):
        if cutoff := getattr(layer, mode):
            samples = _filter(samples, mode, _glide(cutoff, count), layer.resonance)
    return list(map(mul, samples, _envelope(layer, count)))


def _glide(points, count):
    """A value for each sample, passing through evenly spaced points at a steady musical rate."""
    if not isinstance(points, list):
        return [points] * count
    span = count // (len(points) - 1) + 1
    legs = zip(points, points[1:])
    return [start * (end / start) ** (index / span) for start, end in legs for index in range(span)][:count]


def _frequencies(layer, note, count):
    hertz = _glide(layer.pitch, count) if layer.pitch else scaled(_glide(layer.ratio, count), note)
    if layer.vibrato:
        speed, depth = layer.vibrato
        hertz = [value * (1 + depth * math.sin(TAU * speed * index / RATE)) for index, value in enumerate(hertz)]
    return hertz


def _saw(phase, step):
    """The jump is rounded off over two samples, or high notes would alias."""
    phase %= 1
    if phase < step:
        return 2 * phase - 1 + (1 - phase / step) ** 2
    if phase > 1 - step:
        return 2 * phase - 1 - (1 + (phase - 1) / step) ** 2
    return 2 * phase - 1


WAVES = {
    "sine": lambda phase, step: math.sin(TAU * phase),
    "triangle": lambda phase, step: 4 * abs((phase - 0.25) % 1 - 0.5) - 1,
    "saw": _saw,
    "square": lambda phase, step: _saw(phase, step) - _saw(phase + 0.5, step),
    "pulse": lambda phase, step: _saw(phase, step) - _saw(phase + 0.25, step),
}


def _oscillate(layer, hertz):
    steps = scaled(hertz, 1 / RATE)
    phases = accumulate(steps)
    if layer.fm:
        ratio, depth, decay = layer.fm
        phases = [
            phase + depth / TAU * math.exp(-index / RATE / decay) * math.sin(TAU * ratio * phase)
            for index, phase in enumerate(phases)
        ]
    return list(map(WAVES[layer.wave], phases, steps))


def _filter(samples, mode, cutoffs, resonance):
    """A state-variable filter, in the form that stays stable while its cutoff moves."""
    damping = 1 / resonance
    band_state = low_state = 0.0
    result = []
    for sample, cutoff in zip(samples, cutoffs):
        warp = math.tan(math.pi * cutoff / RATE)
        high = (sample - (damping + warp) * band_state - low_state) / (1 + warp * (damping + warp))
        band = warp * high + band_state
        low = warp * band + low_state
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        result.append(low if mode == "lowpass" else high if mode == "highpass" else band)
    return result


def _envelope(layer, count):
    levels = [1.0] * count
    if layer.decay:
        levels = [layer.sustain + (1 - layer.sustain) * math.exp(-index / RATE / layer.decay) for index in range(count)]
    if layer.tremolo:
        speed, depth = layer.tremolo
        levels = [level * (1 - depth * math.sin(math.pi * speed * index / RATE) ** 2) for index, level in enumerate(levels)]
    attack, release = samples_in(layer.attack), samples_in(layer.release)
    for index in range(min(attack, count)):
        levels[index] *= index / attack
    for index in range(release):
        levels[-1 - index] *= index / release
    return levels
