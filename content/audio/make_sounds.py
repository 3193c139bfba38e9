#!/usr/bin/env python3
"""Synthesises the game's sounds and writes them as 16-bit mono WAV files at 22050 Hz
into content/audio.

Run from anywhere:  python3 content/audio/make_sounds.py

Everything is built from sine/triangle/noise oscillators, envelopes and a few simple filters,
with a fixed random seed so every run writes the same files.  Effects peak near -3 dBFS; the
background music peaks near -10 dBFS and loops seamlessly (notes that ring past the end of the
loop are folded back onto its start).
"""

import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
TAU = 2.0 * math.pi
WRITTEN = []

# --------------------------------------------------------------------------------------------
# Building blocks
# --------------------------------------------------------------------------------------------


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def env_adsr(n, attack, decay, sustain, release, hold=None):
    """Envelope of n samples: attack and decay in seconds, sustain level, release at the end."""
    a = max(1, int(attack * RATE))
    d = max(1, int(decay * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i > n - r:
            v *= max(0.0, (n - i) / r)
        out.append(v)
    return out


def env_perc(n, attack, tau):
    """Quick rise then exponential fall with time constant tau seconds."""
    a = max(1, int(attack * RATE))
    k = 1.0 / (tau * RATE)
    return [(i / a) if i < a else math.exp(-(i - a) * k) for i in range(n)]


def osc(freq, seconds, shape="sine", phase=0.0):
    """An oscillator.  freq is a number or a function of time (seconds) giving Hz."""
    n = int(round(seconds * RATE))
    out = []
    ph = phase
    fixed = not callable(freq)
    for i in range(n):
        f = freq if fixed else freq(i / RATE)
        if shape == "sine":
            out.append(math.sin(TAU * ph))
        elif shape == "triangle":
            x = ph % 1.0
            out.append(4.0 * x - 1.0 if x < 0.5 else 3.0 - 4.0 * x)
        ph += f / RATE
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(x, cutoff, state=0.0):
    """One-pole low-pass; cutoff may be a function of the sample index."""
    out = []
    y = state
    fixed = not callable(cutoff)
    if fixed:
        a = 1.0 - math.exp(-TAU * cutoff / RATE)
    for i, v in enumerate(x):
        if not fixed:
            a = 1.0 - math.exp(-TAU * cutoff(i) / RATE)
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def bandpass(x, centre, q):
    """A two-pole resonant band-pass (biquad)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    b0, b2, a1, a2 = b0 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for v in x:
        y = b0 * v + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out.append(y)
    return out


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


def gain(x, g):
    return [a * g for a in x]


def mix_into(dst, src, at=0, g=1.0, wrap=False):
    """Adds src into dst starting at sample `at`; with wrap the overflow lands on dst's start."""
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * g
    return dst


def taper(x, ms=40.0):
    """Fades the last few milliseconds so a note never stops with a click."""
    k = min(len(x), max(1, int(ms / 1000.0 * RATE)))
    for i in range(k):
        x[-1 - i] *= (i / k) ** 2
    return x


def fade_edges(x, ms=3.0):
    k = max(1, int(ms / 1000.0 * RATE))
    k = min(k, len(x) // 2)
    for i in range(k):
        x[i] *= i / k
        x[-1 - i] *= i / k
    return x


def glide(points):
    """Piecewise-linear curve through (time, value) points, as a function of time."""
    def f(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                s = (t - t0) / (t1 - t0)
                s = s * s * (3 - 2 * s)
                return v0 + (v1 - v0) * s
        return points[-1][1]
    return f


def write(name, x, peak_db):
    """Normalises to the given peak level and writes a 16-bit mono file."""
    peak = max(abs(v) for v in x) or 1.0
    g = 10.0 ** (peak_db / 20.0) / peak
    data = bytearray()
    for v in x:
        s = int(round(v * g * 32767.0))
        data += struct.pack("<h", max(-32767, min(32767, s)))
    full = os.path.join(HERE, name)
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    WRITTEN.append(full)

# --------------------------------------------------------------------------------------------
# Instruments
# --------------------------------------------------------------------------------------------


def bell(freq, seconds, tau=0.35, bright=0.35):
    """A soft chime: sine with a quickly fading inharmonic partial."""
    n = int(seconds * RATE)
    e1 = env_perc(n, 0.004, tau)
    e2 = env_perc(n, 0.002, tau * 0.25)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(e1[i] * math.sin(TAU * freq * t) + bright * e2[i] * math.sin(TAU * freq * 2.76 * t))
    return taper(out)


def kalimba(freq, seconds, vel=1.0):
    """Plucked tine: sine body, a brief bright ping and a tiny thump at the start."""
    n = int(seconds * RATE)
    out = []
    k1 = 1.0 / (0.55 * RATE)
    k2 = 1.0 / (0.05 * RATE)
    k3 = 1.0 / (0.012 * RATE)
    a = int(0.003 * RATE)
    for i in range(n):
        t = i / RATE
        rise = min(1.0, i / a)
        v = math.exp(-i * k1) * math.sin(TAU * freq * t)
        if freq * 5.4 < RATE * 0.45:
            v += 0.25 * math.exp(-i * k2) * math.sin(TAU * freq * 5.4 * t)
        v += 0.2 * math.exp(-i * k3) * math.sin(TAU * freq * 0.5 * t)
        out.append(v * rise * vel)
    return taper(out, 60.0)


def epiano(freq, seconds, vel=1.0):
    """A mellow electric-piano tone by two-operator FM with a fading index."""
    n = int(seconds * RATE)
    out = []
    kd = 1.0 / (0.9 * RATE)
    ki = 1.0 / (0.25 * RATE)
    a = int(0.006 * RATE)
    r = int(0.08 * RATE)
    for i in range(n):
        t = i / RATE
        idx = 0.9 * math.exp(-i * ki) + 0.15
        v = math.sin(TAU * freq * t + idx * math.sin(TAU * freq * t))
        e = math.exp(-i * kd) * min(1.0, i / a)
        if i > n - r:
            e *= (n - i) / r
        out.append(v * e * vel)
    return out


def pad_voice(freq, seconds, attack=0.9, release=1.2, rng=None):
    """Two slightly detuned triangles with a slow swell."""
    n = int(seconds * RATE)
    env = env_adsr(n, attack, 0.5, 0.8, release)
    a = osc(freq * 1.003, seconds, "triangle", phase=rng.random() if rng else 0.0)
    b = osc(freq * 0.997, seconds, "triangle", phase=rng.random() if rng else 0.5)
    return [(x + y) * 0.5 * e for x, y, e in zip(a, b, env)]


def soft_kick(seconds=0.35):
    f = lambda t: 45.0 + 70.0 * math.exp(-t * 30.0)
    body = osc(f, seconds)
    return mul(body, env_perc(len(body), 0.002, 0.12))


def brush(rng, seconds=0.12, centre=6000.0, tau=0.03):
    n = noise(seconds, rng)
    n = bandpass(n, centre, 0.8)
    return mul(n, env_perc(len(n), 0.002, tau))

# --------------------------------------------------------------------------------------------
# Cat voices
# --------------------------------------------------------------------------------------------


def formant_gain(f, formants):
    g = 0.0
    for fc, bw, amp in formants:
        x = (f - fc) / bw
        g += amp / (1.0 + x * x)
    return g


def voice(seconds, pitch, formant_path, breath=0.05, rng=None, vibrato=(5.5, 0.012), trill=None):
    """A cat-ish voice by additive synthesis: harmonics of a gliding pitch, each weighted by
    resonances that move from one vowel to the next (formant_path(t) gives the formants)."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phases = [0.0] * 24
    vr, vd = vibrato
    for i in range(n):
        t = i / RATE
        f0 = pitch(t) * (1.0 + vd * math.sin(TAU * vr * t))
        fm = formant_path(t)
        s = 0.0
        for h in range(1, 24):
            fh = f0 * h
            if fh > RATE * 0.45:
                break
            phases[h] += fh / RATE
            s += formant_gain(fh, fm) / h ** 0.6 * math.sin(TAU * phases[h])
        out[i] = s
    if trill:
        rate, until = trill
        for i in range(min(n, int(until * RATE))):
            t = i / RATE
            out[i] *= 0.55 + 0.45 * math.sin(TAU * rate * t)
    if breath and rng:
        hiss = bandpass(noise(seconds, rng), 3000.0, 0.7)
        peak = max(abs(v) for v in out) or 1.0
        out = [v + h * breath * peak * 3.0 for v, h in zip(out, hiss)]
    return out


def vowel(name):
    table = {
        "i": [(350.0, 120.0, 1.0), (2300.0, 300.0, 0.6), (3000.0, 400.0, 0.25)],
        "e": [(500.0, 140.0, 1.0), (1900.0, 300.0, 0.5), (2700.0, 400.0, 0.2)],
        "a": [(850.0, 180.0, 1.0), (1350.0, 250.0, 0.7), (2600.0, 400.0, 0.2)],
        "o": [(550.0, 150.0, 1.0), (950.0, 200.0, 0.5), (2500.0, 400.0, 0.12)],
        "u": [(380.0, 120.0, 1.0), (800.0, 200.0, 0.35), (2300.0, 400.0, 0.08)],
    }
    return table[name]


def vowel_path(points):
    """(time, vowel) points to a function giving interpolated formants."""
    pts = [(t, vowel(v)) for t, v in points]

    def f(t):
        if t <= pts[0][0]:
            return pts[0][1]
        for (t0, a), (t1, b) in zip(pts, pts[1:]):
            if t <= t1:
                s = (t - t0) / (t1 - t0)
                return [(x[0] + (y[0] - x[0]) * s, x[1] + (y[1] - x[1]) * s, x[2] + (y[2] - x[2]) * s)
                        for x, y in zip(a, b)]
        return pts[-1][1]
    return f


def cat_call(seconds, pitch, vowels, rng, attack=0.04, release=0.12, **kw):
    x = voice(seconds, pitch, vowel_path(vowels), rng=rng, **kw)
    env = env_adsr(len(x), attack, 0.1, 0.85, release)
    # a little swell in the middle, like a real call
    n = len(x)
    shape = [0.75 + 0.25 * math.sin(math.pi * i / n) for i in range(n)]
    return fade_edges(mul(mul(x, env), shape))

# --------------------------------------------------------------------------------------------
# The effects
# --------------------------------------------------------------------------------------------


def make_effects(rng):
    # open: two soft notes going up
    x = silence(0.45)
    mix_into(x, bell(midi_hz(76), 0.42, tau=0.1), 0)
    mix_into(x, bell(midi_hz(81), 0.38, tau=0.1), int(0.07 * RATE))
    write("open.wav", fade_edges(lowpass(x, 5000)), -3.0)

    # close: the same notes coming down, a little darker
    x = silence(0.42)
    mix_into(x, bell(midi_hz(81), 0.34, tau=0.08, bright=0.2), 0)
    mix_into(x, bell(midi_hz(74), 0.35, tau=0.09, bright=0.2), int(0.07 * RATE))
    write("close.wav", fade_edges(lowpass(x, 3500)), -3.0)

    # select: a round bubbly pop
    f = lambda t: 900.0 + 700.0 * math.exp(-t * 40.0)
    x = osc(f, 0.11)
    x = mul(x, env_perc(len(x), 0.002, 0.035))
    write("select.wav", fade_edges(x), -3.0)

    # discover: a sparkly rising arpeggio
    x = silence(0.9)
    for i, note in enumerate((84, 88, 91, 96)):
        mix_into(x, bell(midi_hz(note), 0.9 - i * 0.07, tau=0.16, bright=0.45), int(i * 0.07 * RATE), g=0.8)
    sh = highpass(noise(0.9, rng), 6000)
    sh = mul(sh, env_adsr(len(sh), 0.15, 0.2, 0.3, 0.35))
    mix_into(x, sh, 0, g=0.12)
    write("discover.wav", fade_edges(x), -3.0)

    # home: a warm ding-dong
    x = silence(0.95)
    for i, note in enumerate((79, 76)):
        tone = mix_into(osc(midi_hz(note), 0.75, "triangle"), osc(midi_hz(note) * 2, 0.75), g=0.2)
        tone = mul(tone, env_perc(len(tone), 0.005, 0.16))
        mix_into(x, taper(lowpass(lowpass(tone, 2500), 3500)), int(i * 0.17 * RATE))
    write("home.wav", fade_edges(x), -3.0)

    # rehome: a breezy whoosh that lifts into a bright note
    x = silence(0.8)
    wn = noise(0.5, rng)
    sweep = lambda i: 500.0 + 3500.0 * (i / len(wn)) ** 1.5
    wn = lowpass(lowpass(highpass(wn, 300), sweep), sweep)
    wn = mul(wn, env_adsr(len(wn), 0.25, 0.1, 0.7, 0.2))
    mix_into(x, wn, 0, g=1.6)
    mix_into(x, bell(midi_hz(86), 0.46, tau=0.12), int(0.32 * RATE), g=0.9)
    mix_into(x, bell(midi_hz(91), 0.4, tau=0.1), int(0.4 * RATE), g=0.8)
    write("rehome.wav", fade_edges(x), -3.0)

    # settings: two soft clicks, like a little dial turning
    x = silence(0.26)
    for i, c in enumerate((2200.0, 1700.0)):
        click = bandpass(noise(0.05, rng), c, 4.0)
        click = mul(click, env_perc(len(click), 0.001, 0.008))
        mix_into(x, click, int(i * 0.09 * RATE))
        t = mul(osc(c * 0.5, 0.06), env_perc(int(0.06 * RATE), 0.001, 0.015))
        mix_into(x, t, int(i * 0.09 * RATE), g=0.15)
    write("settings.wav", fade_edges(x), -3.0)

    # storage: a cardboard box, two soft knocks
    x = silence(0.4)
    for i, f0 in enumerate((190.0, 150.0)):
        body = osc(lambda t, f0=f0: f0 * (1.0 + 0.3 * math.exp(-t * 60)), 0.2)
        body = mul(body, env_perc(len(body), 0.001, 0.04))
        thud = lowpass(noise(0.2, rng), 900)
        thud = mul(thud, env_perc(len(thud), 0.001, 0.02))
        mix_into(x, body, int(i * 0.13 * RATE))
        mix_into(x, thud, int(i * 0.13 * RATE), g=1.8)
    write("storage.wav", fade_edges(lowpass(x, 3000)), -3.0)

    # purr: low rumbling noise pulsing ~24 times a second, over a breath in and out
    dur = 1.25
    n = int(dur * RATE)
    rum = lowpass(lowpass(noise(dur, rng), 260), 380)
    out = []
    for i in range(n):
        t = i / RATE
        rate = 24.0 + 2.0 * math.sin(TAU * 0.8 * t)
        pulse = 0.5 + 0.5 * math.sin(TAU * rate * t)
        pulse = pulse ** 1.6
        breath_phase = (t % 0.62) / 0.62
        breath = 0.6 + 0.4 * math.sin(math.pi * breath_phase)
        low = 0.5 * math.sin(TAU * rate * 2.0 * t) * pulse
        out.append((rum[i] * 6.0 * pulse + low * 0.25) * breath)
    out = lowpass(lowpass(out, 700), 900)
    out = mul(out, env_adsr(n, 0.08, 0.1, 1.0, 0.15))
    write("purr.wav", fade_edges(out, 10), -3.0)

    # meow: "mi-a-ow", pitch rising then falling
    x = cat_call(0.55, glide([(0.0, 520.0), (0.16, 760.0), (0.32, 700.0), (0.55, 460.0)]),
                 [(0.0, "i"), (0.12, "e"), (0.24, "a"), (0.42, "o"), (0.55, "u")], rng)
    write("meow.wav", x, -3.0)

    # meow2: a chirpy trill that rises like a question, "mrrp-eh?"
    x = cat_call(0.48, glide([(0.0, 620.0), (0.12, 660.0), (0.3, 720.0), (0.48, 980.0)]),
                 [(0.0, "u"), (0.14, "o"), (0.26, "a"), (0.48, "e")], rng, trill=(32.0, 0.16), attack=0.02)
    write("meow2.wav", x, -3.0)

    # komi_meow: a tiny, high, shy "mew"
    x = cat_call(0.3, glide([(0.0, 1050.0), (0.1, 1280.0), (0.3, 1120.0)]),
                 [(0.0, "i"), (0.12, "e"), (0.3, "u")], rng, attack=0.03, release=0.1, vibrato=(7.0, 0.02))
    x = lowpass(x, 6000)
    write("komi_meow.wav", fade_edges(x), -3.0)

# --------------------------------------------------------------------------------------------
# Background music: 16 bars at 80 bpm (48 s), loops seamlessly
# --------------------------------------------------------------------------------------------

BPM = 80.0
BEAT = 60.0 / BPM
BARS = 16

C4 = 60
# Chords (MIDI notes) for each bar of the four-bar cycle: Cmaj7, Am7, Fmaj7, G6.
CHORDS = [[48, 60, 64, 67, 71], [45, 60, 64, 67, 69], [41, 60, 64, 65, 69], [43, 59, 62, 64, 67]]

# Melody by phrase: (beat within the bar, note, length in beats).
PHRASE_A = [
    [(0, 76, 1.5), (1.5, 74, 0.5), (2, 76, 1), (3, 79, 1)],
    [(0, 84, 1.5), (1.5, 83, 0.5), (2, 81, 1), (3, 76, 1)],
    [(0, 77, 1), (1, 81, 1), (2, 79, 1), (3, 76, 0.5), (3.5, 74, 0.5)],
    [(0, 74, 2), (2.5, 71, 0.5), (3, 74, 1)],
]
PHRASE_A2 = PHRASE_A[:2] + [
    [(0, 81, 1), (1, 84, 1), (2, 83, 0.5), (2.5, 81, 0.5), (3, 79, 1)],
    [(0, 79, 3)],
]
PHRASE_B = [
    [(0, 79, 0.5), (0.5, 83, 0.5), (1, 86, 1), (2, 83, 1), (3, 79, 1)],
    [(0, 81, 0.5), (0.5, 84, 0.5), (1, 88, 1), (2, 84, 1), (3, 81, 1)],
    [(0, 81, 0.5), (0.5, 84, 0.5), (1, 88, 1.5), (2.5, 86, 0.5), (3, 84, 1)],
    [(0, 83, 1), (1, 81, 1), (2, 79, 1), (3, 74, 1)],
]
PHRASE_A3 = PHRASE_A[:3] + [
    [(0, 71, 1), (1, 74, 1), (2, 79, 1.5), (3.5, 77, 0.5)],
]
MELODY = PHRASE_A + PHRASE_A2 + PHRASE_B + PHRASE_A3


def make_music(rng):
    total = int(round(BARS * 4 * BEAT * RATE))
    mel = [0.0] * total
    keys = [0.0] * total
    pad = [0.0] * total
    bass = [0.0] * total
    drums = [0.0] * total

    def at(bar, beat):
        return int(round((bar * 4 + beat) * BEAT * RATE))

    swing = 0.06
    for bar in range(BARS):
        chord = CHORDS[bar % 4]
        # soft pad holding the chord for the bar, swelling in and out
        for note in chord[1:]:
            v = pad_voice(midi_hz(note), 4 * BEAT + 1.2, attack=1.0, release=1.4, rng=rng)
            mix_into(pad, v, at(bar, 0) - int(0.3 * RATE), g=0.16, wrap=True)
        # electric piano comping: on the one and the "and" of two
        for beat, length, vel in ((0.0, 1.4, 0.9), (2.5, 1.2, 0.7)):
            for j, note in enumerate(chord[1:]):
                strum = int(j * 0.012 * RATE)
                mix_into(keys, epiano(midi_hz(note), length + 0.6, vel * rng.uniform(0.85, 1.0)),
                         at(bar, beat) + strum, g=0.22, wrap=True)
        # bass: root, then the fifth or root again
        root = chord[0]
        for beat, note, length in ((0.0, root, 1.6), (2.5, root + (7 if bar % 2 else 12), 1.2)):
            b = osc(midi_hz(note), length + 0.3)
            b = mix_into(b, osc(midi_hz(note) * 2, length + 0.3), g=0.25)
            b = mul(b, env_adsr(len(b), 0.01, 0.3, 0.6, 0.25))
            mix_into(bass, b, at(bar, beat), g=0.5, wrap=True)
        # melody on the kalimba
        for beat, note, length in MELODY[bar]:
            sw = swing if (beat % 1.0) == 0.5 else 0.0
            k = kalimba(midi_hz(note), max(1.2, length * BEAT + 0.8), vel=rng.uniform(0.85, 1.0))
            mix_into(mel, k, at(bar, beat + sw), g=0.5, wrap=True)
            # a quiet octave-up shimmer on long notes
            if length >= 1.5:
                mix_into(mel, kalimba(midi_hz(note + 12), 1.0, 0.3), at(bar, beat + 0.02), g=0.5, wrap=True)
        # light lo-fi kit: soft kick, brushed snare, gentle hats on the off-beats
        for beat in (0.0, 2.5):
            mix_into(drums, soft_kick(), at(bar, beat), g=0.55, wrap=True)
        for beat in (1.0, 3.0):
            mix_into(drums, brush(rng, 0.2, 2500.0, 0.06), at(bar, beat), g=0.35, wrap=True)
        for beat in (0.5, 1.5, 2.5, 3.5):
            mix_into(drums, brush(rng, 0.08, 7000.0, 0.018), at(bar, beat + swing), g=0.22 * rng.uniform(0.7, 1.0),
                     wrap=True)

    # Mellow the pad.  Filter the loop twice so the filter's state at the start matches the end.
    warm = lowpass(pad, 1400)
    pad = lowpass(pad, 1400, state=warm[-1])
    mel_warm = lowpass(mel, 4500)
    mel = lowpass(mel, 4500, state=mel_warm[-1])
    song = [m + k + p + b + d for m, k, p, b, d in zip(mel, keys, pad, bass, drums)]
    write("music.wav", song, -10.0)


# --------------------------------------------------------------------------------------------
# The minigames: the cat's expressions at the feeding bowl, and the petting game's taps,
# win and loss. Their own random source, so the sounds above stay as they are.
# --------------------------------------------------------------------------------------------


def make_minigame_sounds(rng):
    # eat_happy: a pleased little "mrrrm" with a purr under it
    x = cat_call(0.5, glide([(0.0, 560.0), (0.2, 640.0), (0.5, 600.0)]),
                 [(0.0, "u"), (0.2, "o"), (0.5, "u")], rng, trill=(26.0, 0.12), attack=0.03)
    rum = lowpass(lowpass(noise(0.5, rng), 260), 380)
    rum = [v * (0.5 + 0.5 * math.sin(TAU * 24.0 * i / RATE)) for i, v in enumerate(rum)]
    mix_into(x, mul(rum, env_adsr(len(rum), 0.05, 0.1, 0.8, 0.2)), 0, g=4.0)
    write("eat_happy.wav", fade_edges(lowpass(x, 6000)), -3.0)

    # eat_mad: a short grumpy "mrrah!" with a puff of a hiss at the end
    x = cat_call(0.42, glide([(0.0, 430.0), (0.1, 520.0), (0.42, 340.0)]),
                 [(0.0, "u"), (0.1, "a"), (0.42, "o")], rng, trill=(18.0, 0.2), attack=0.015)
    hiss = highpass(noise(0.3, rng), 3000)
    hiss = mul(hiss, env_adsr(len(hiss), 0.02, 0.05, 0.6, 0.15))
    out = silence(0.7)
    mix_into(out, x, 0)
    mix_into(out, hiss, int(0.36 * RATE), g=0.35)
    write("eat_mad.wav", fade_edges(lowpass(out, 7000)), -3.0)

    # success: a bright three-note chime, up a major triad
    x = silence(1.1)
    for i, note in enumerate((79, 83, 86, 91)):
        mix_into(x, bell(midi_hz(note), 1.0 - i * 0.1, tau=0.22, bright=0.4), int(i * 0.09 * RATE), g=0.85)
    write("success.wav", fade_edges(x), -3.0)

    # pet: a soft round "boop" with a short brush, like a hand over fur
    f = lambda t: 620.0 + 380.0 * math.exp(-t * 30.0)
    x = mul(osc(f, 0.16), env_perc(int(0.16 * RATE), 0.003, 0.05))
    mix_into(x, brush(rng, 0.12, centre=3500.0, tau=0.04), 0, g=0.5)
    write("pet.wav", fade_edges(lowpass(x, 5000)), -3.0)

    # win: a happy kalimba run finished with a chord
    x = silence(1.6)
    for i, note in enumerate((72, 76, 79, 84)):
        mix_into(x, kalimba(midi_hz(note), 0.5, vel=0.9), int(i * 0.11 * RATE))
    for note in (72, 76, 79, 84):
        mix_into(x, kalimba(midi_hz(note), 1.1, vel=0.6), int(0.5 * RATE), g=0.6)
    write("win.wav", fade_edges(x), -3.0)

    # lose: a slow sigh down a minor third, two soft notes
    x = silence(1.3)
    for i, note in enumerate((67, 63, 60)):
        mix_into(x, epiano(midi_hz(note), 0.7, vel=0.7), int(i * 0.24 * RATE))
    write("lose.wav", fade_edges(lowpass(x, 3000)), -3.0)


# --------------------------------------------------------------------------------------------
# Feedback in the room: a yes to a question, a goodbye when a cat leaves with its owner, and
# the pop of a "+N" rising over a cat. Their own random source, so the sounds above stay.
# --------------------------------------------------------------------------------------------


def make_feedback_sounds(rng):
    # confirm: two soft kalimba notes up a fourth, mellow and short
    x = silence(0.5)
    mix_into(x, kalimba(midi_hz(79), 0.4, vel=0.8), 0)
    mix_into(x, kalimba(midi_hz(84), 0.42, vel=0.9), int(0.08 * RATE))
    write("confirm.wav", fade_edges(lowpass(x, 4000)), -3.0)

    # goodbye: a gentle chime falling down a major chord and settling on its root, with a
    # faint shimmer, warm rather than sad
    x = silence(1.9)
    for i, note in enumerate((88, 84, 79, 76)):
        mix_into(x, bell(midi_hz(note), 1.2 - i * 0.05, tau=0.3, bright=0.3), int(i * 0.16 * RATE), g=0.8)
    mix_into(x, bell(midi_hz(72), 1.2, tau=0.45, bright=0.2), int(0.66 * RATE), g=0.9)
    sh = highpass(noise(1.2, rng), 7000)
    sh = mul(sh, env_adsr(len(sh), 0.3, 0.3, 0.4, 0.5))
    mix_into(x, sh, int(0.1 * RATE), g=0.06)
    write("goodbye.wav", fade_edges(lowpass(x, 6000)), -3.0)

    # pop: a tiny bright bubble, shorter and higher than the select pop
    f = lambda t: 1300.0 + 1100.0 * math.exp(-t * 70.0)
    x = mul(osc(f, 0.07), env_perc(int(0.07 * RATE), 0.001, 0.018))
    mix_into(x, mul(bandpass(noise(0.02, rng), 4000, 3.0), env_perc(int(0.02 * RATE), 0.0005, 0.004)), 0, g=0.3)
    write("pop.wav", fade_edges(x, 1.5), -6.0)


def main():
    rng = random.Random(20240611)
    make_effects(rng)
    make_music(rng)
    make_minigame_sounds(random.Random(20261223))
    make_feedback_sounds(random.Random(20261225))
    for f in WRITTEN:
        print(os.path.relpath(f, HERE), os.path.getsize(f))


if __name__ == "__main__":
    main()
