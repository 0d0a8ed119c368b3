"""Synthesises every effect and tune of content/sounds into Audio/<name>.wav."""

import io
import math
import sys
import tomllib
import wave
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate
from operator import mul, sub

import output
from sound import score, synth

BEATS_PER_BAR = 4
SHORTEST_TUNE = 30  # seconds
LOUDNESS_STRIDE = 5  # measuring every fifth sample is exact enough, and quicker
LOUDNESS_WINDOW = synth.samples_in(0.1) // LOUDNESS_STRIDE
ECHO_REPEATS = 2


def gain_for(samples, decibels):
    """The gain that gives the loudest tenth of a second this mean power, relative to full scale."""
    samples = samples[::LOUDNESS_STRIDE]
    energy = [0.0] * LOUDNESS_WINDOW + list(accumulate(map(mul, samples, samples)))
    loudest = math.sqrt(max(map(sub, energy[LOUDNESS_WINDOW:], energy)) / LOUDNESS_WINDOW)
    return 10 ** (decibels / 20) / loudest


def add_echoes(channels, samples, seconds, strength, gain=1):
    """The repeats take turns among the channels, which widens a stereo mix."""
    for turn in range(1, ECHO_REPEATS + 1):
        synth.mix(channels[turn % len(channels)], samples, synth.samples_in(seconds * turn), gain * strength**turn)


def make_effect(instruments, loudness, layers=(), phrases=(), echo=None):
    samples = synth.render(layers)
    for phrase in phrases:
        played = []
        score.Player(instruments[phrase["on"]]).play(played, phrase["notes"], phrase.get("at", 0), phrase["seconds"])
        synth.mix(samples, played, gain=phrase.get("gain", 1))
    if echo:
        add_echoes([samples], samples[:], *echo)
    return [synth.scaled(samples, gain_for(samples, loudness))]


def make_tune(instruments, tempo, form, tracks, sections):
    beat = 60 / tempo
    bar = BEATS_PER_BAR * beat
    played = [sections[name] for name in form.split()]
    starts = [0, *accumulate(len(section["chords"].split()) * bar for section in played)]
    if starts[-1] < SHORTEST_TUNE:
        raise ValueError(f"it loops after only {starts[-1]:.0f} s")
    if unknown := {name for section in played for name in section} - {"chords", *tracks}:
        raise ValueError(f"there is no track {unknown.pop()}")

    left, right = [], []
    for name, track in tracks.items():
        player = score.Player(instruments[track.get("on", name)], track.get("octave", 4))
        samples = []
        for section, start in zip(played, starts):
            player.play(samples, section.get(name, track.get("pattern", ".")), start, bar, section["chords"].split())
        gain = gain_for(samples, track["loudness"])
        pan = track.get("pan", 0)
        synth.mix(left, samples, gain=gain * min(1, 1 - pan))
        synth.mix(right, samples, gain=gain * min(1, 1 + pan))
        if "echo" in track:
            add_echoes([left, right], samples, track["echo"][0] * beat, track["echo"][1], gain)
    return [looped(channel, synth.samples_in(starts[-1])) for channel in (left, right)]


def looped(samples, length):
    """Lays whatever rings past the end over the beginning, so that the seam cannot be heard."""
    loop = samples[:length] + [0.0] * (length - len(samples))
    synth.mix(loop, samples[length:])
    return loop


def encode(channels):
    peak = max(max(map(abs, channel)) for channel in channels)
    if peak >= 1:
        raise ValueError(f"it clips: lower its loudness by {20 * math.log10(peak):.1f} dB")
    frames = array("h", [0]) * (len(channels) * len(channels[0]))
    for index, channel in enumerate(channels):
        frames[index :: len(channels)] = array("h", [round(sample * 32767) for sample in channel])
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((len(channels), 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(frames)
    return data.getvalue()


def make_clip(make, instruments, recipe):
    return encode(make(instruments, **recipe))


def read(file):
    return tomllib.loads(file.read_text(encoding="utf-8"))


def generate(content):
    folder = content / "sounds"
    instruments = read(folder / "instruments.toml")
    recipes = [(file.stem, make_tune, read(file)) for file in sorted(folder.glob("tunes/*.toml"))]
    for file in sorted(folder.glob("effects/*.toml")):
        recipes += [(name, make_effect, recipe) for name, recipe in read(file).items()]
    with ProcessPoolExecutor(max_workers=6) as pool:
        jobs = [(name, pool.submit(make_clip, make, instruments, recipe)) for name, make, recipe in recipes]
    if faults := [f"sound {name}: {job.exception()!r}" for name, job in jobs if job.exception()]:
        sys.exit("\n".join(faults))
    return [(f"Audio/{name}.wav", job.result()) for name, job in jobs]


if __name__ == "__main__":
    output.run(generate)
