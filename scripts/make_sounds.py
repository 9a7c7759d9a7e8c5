#!/usr/bin/env python3
"""Generates the game's sound clips: short synthesised effects and two music loops.

Every clip is a mono 16-bit PCM WAV file at 22050 Hz under content/Sounds/ (or the
folder given with --out). The output is the same bytes on every run: noise comes from
a fixed-seed generator of our own and nothing depends on the clock.

    python3 scripts/make_sounds.py            # rewrites content/Sounds/
    python3 scripts/make_sounds.py --out DIR  # writes the same tree under DIR
"""

import argparse
import math
import os
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---- building blocks -------------------------------------------------------------------

class Noise:
    """A small linear congruential generator, so the noise never changes between runs."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0  # [-1, 1)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def tone(freq, seconds, amp=1.0, attack=0.005, decay=None, partials=((1.0, 1.0),), sweep_to=None):
    """A tone with an attack ramp and an exponential decay (time constant `decay` seconds;
    None holds until a short release). Partials are (frequency ratio, amplitude) pairs;
    sweep_to glides the pitch linearly to that frequency."""
    n = int(round(seconds * RATE))
    out = []
    phases = [0.0] * len(partials)
    release = min(0.01, seconds / 4)
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (t / seconds)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        remaining = seconds - t
        if remaining < release:
            env *= remaining / release
        s = 0.0
        for k, (ratio, a) in enumerate(partials):
            phases[k] += TAU * f * ratio / RATE
            s += a * math.sin(phases[k])
        out.append(amp * env * s)
    return out


def noise_burst(seconds, amp=1.0, seed=1, attack=0.002, decay=0.05, lowpass=None, highpass=None):
    """Noise with an envelope; lowpass/highpass are one-pole cut-offs in Hz."""
    gen = Noise(seed)
    n = int(round(seconds * RATE))
    out = []
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    a_lp = 1.0 - math.exp(-TAU * lowpass / RATE) if lowpass else 1.0
    a_hp = math.exp(-TAU * highpass / RATE) if highpass else 0.0
    for i in range(n):
        t = i / RATE
        x = gen.next()
        lp += a_lp * (x - lp)
        x = lp
        if highpass:
            hp = a_hp * (hp + x - hp_prev_in)
            hp_prev_in = x
            x = hp
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay)
        out.append(amp * env * x)
    return out


def mix(*tracks):
    """Sums (offset seconds, samples) pairs into one track."""
    length = 0
    for offset, samples in tracks:
        length = max(length, int(round(offset * RATE)) + len(samples))
    out = [0.0] * length
    for offset, samples in tracks:
        start = int(round(offset * RATE))
        for i, s in enumerate(samples):
            out[start + i] += s
    return out


def normalise(samples, peak=0.8):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0.0:
        return samples
    g = peak / top
    return [s * g for s in samples]


def note(name):
    """Frequency of a note name such as 'A4', 'C#5' or 'Eb3' (equal temperament, A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


BELL = ((1.0, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.08))
SOFT = ((1.0, 1.0), (2.0, 0.2), (3.0, 0.05))
BUZZ = ((1.0, 1.0), (3.0, 0.33), (5.0, 0.2), (7.0, 0.14))  # odd harmonics: a square-ish tone


# ---- interface ---------------------------------------------------------------------------

def terminal_click():
    return mix((0, tone(2000, 0.045, 0.7, 0.001, 0.008)), (0, noise_burst(0.02, 0.3, 11, 0.0005, 0.003, highpass=2000)))


def click():
    return mix((0, tone(1200, 0.06, 0.6, 0.001, 0.012, SOFT)), (0, noise_burst(0.02, 0.25, 12, 0.0005, 0.004)))


def show_shop():
    return tone(520, 0.22, 0.6, 0.01, 0.12, SOFT, sweep_to=1040)


def notification():
    return mix((0, tone(note("C6"), 0.5, 0.6, 0.002, 0.18, BELL)),
               (0.12, tone(note("G6"), 0.38, 0.5, 0.002, 0.16, BELL)))


def completed():
    notes = ["C5", "E5", "G5", "C6"]
    parts = [(i * 0.09, tone(note(n), 0.6 - i * 0.09, 0.5, 0.003, 0.15, BELL)) for i, n in enumerate(notes)]
    return mix(*parts)


def wrong():
    pulse = lambda: mix((0, tone(150, 0.14, 0.5, 0.004, None, BUZZ)), (0, tone(155, 0.14, 0.5, 0.004, None, BUZZ)))
    return mix((0, pulse()), (0.18, pulse()))


# ---- player ------------------------------------------------------------------------------

def open_sign():
    # The shop-door bell: two small bells a moment apart.
    return mix((0, tone(1760, 0.45, 0.5, 0.001, 0.15, BELL)), (0.07, tone(2637, 0.38, 0.35, 0.001, 0.12, BELL)))


def throw():
    gen = Noise(21)
    n = int(0.28 * RATE)
    out, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        cut = 400 + 2600 * math.sin(math.pi * t / 0.28)  # the whoosh opens and closes
        a = 1.0 - math.exp(-TAU * cut / RATE)
        lp += a * (gen.next() - lp)
        out.append(lp * math.sin(math.pi * t / 0.28) ** 2)
    return out


def put_on_shelf():
    return mix((0, tone(180, 0.14, 0.7, 0.002, 0.04, SOFT)), (0, noise_burst(0.06, 0.3, 31, 0.001, 0.015, lowpass=1500)))


def drop():
    # A cardboard box landing and settling once.
    thump = lambda amp, seed: mix((0, tone(90, 0.2, amp, 0.002, 0.06, SOFT, sweep_to=60)),
                                  (0, noise_burst(0.12, amp * 0.6, seed, 0.001, 0.03, lowpass=900)))
    return mix((0, thump(0.9, 41)), (0.13, thump(0.35, 42)))


def scan():
    return tone(2700, 0.14, 0.5, 0.002, None, ((1.0, 1.0), (2.0, 0.1)))


def cashier_drawer():
    # The till: its bell, the drawer running out on its rails, the stop.
    bell = tone(note("C7"), 0.45, 0.45, 0.001, 0.14, BELL)
    gen = Noise(51)
    n = int(0.3 * RATE)
    rattle, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        lp += 0.25 * (gen.next() - lp)
        flutter = 0.5 + 0.5 * math.sin(TAU * 38 * t)
        rattle.append(0.5 * lp * flutter * min(1.0, t / 0.03))
    stop = mix((0, tone(140, 0.12, 0.7, 0.001, 0.03, SOFT)), (0, noise_burst(0.05, 0.4, 52, 0.0005, 0.01, lowpass=2500)))
    return mix((0, bell), (0.12, rattle), (0.42, stop))


def payment_ok():
    return mix((0, tone(880, 0.16, 0.5, 0.003, None, SOFT)), (0.15, tone(1320, 0.25, 0.5, 0.003, 0.12, SOFT)))


def payment_wrong():
    return mix((0, tone(400, 0.18, 0.45, 0.003, None, BUZZ)), (0.2, tone(300, 0.25, 0.45, 0.003, None, BUZZ)))


def bill():
    # A bank note: two quick rustles of bright noise.
    gen = Noise(81)
    n = int(0.22 * RATE)
    out, prev, hp = [], 0.0, 0.0
    a = math.exp(-TAU * 2500 / RATE)
    for i in range(n):
        t = i / RATE
        x = gen.next()
        hp = a * (hp + x - prev)
        prev = x
        env = math.exp(-((t - 0.04) / 0.025) ** 2) + 0.7 * math.exp(-((t - 0.14) / 0.03) ** 2)
        out.append(hp * env)
    return out


def coin():
    ring = ((1.0, 1.0), (1.47, 0.6), (1.91, 0.4), (2.73, 0.25))
    return mix((0, tone(3200, 0.3, 0.5, 0.0005, 0.07, ring)), (0.09, tone(3350, 0.28, 0.35, 0.0005, 0.06, ring)))


def pick_up():
    return tone(300, 0.1, 0.6, 0.003, 0.05, SOFT, sweep_to=700)


def terminal_start():
    return mix(*[(i * 0.12, tone(f, 0.1, 0.45, 0.002, None, SOFT)) for i, f in enumerate((988, 1319, 1976))])


# ---- gameplay ----------------------------------------------------------------------------

def put_on_checkout():
    return mix((0, tone(250, 0.11, 0.6, 0.001, 0.03, SOFT)), (0, noise_burst(0.04, 0.3, 91, 0.0005, 0.008, lowpass=3000)))


def tutorial_done():
    notes = ["G5", "C6", "E6", "G6"]
    parts = [(i * 0.08, tone(note(n), 0.62 - i * 0.08, 0.45, 0.002, 0.18, BELL)) for i, n in enumerate(notes)]
    return mix(*parts)


# ---- footsteps ---------------------------------------------------------------------------

def footstep(seed, pitch):
    return mix((0, tone(pitch, 0.12, 0.5, 0.002, 0.03, SOFT)),
               (0, noise_burst(0.13, 0.6, seed, 0.002, 0.03, lowpass=1200)))


# ---- music -------------------------------------------------------------------------------

def music(melody, bass, beat, bars_beats):
    """A loop of `bars_beats` beats: melody and bass as (note or None, beats) lists. Every
    note ends inside the loop, so the end joins its start without a click."""
    length = bars_beats * beat
    tracks = []
    t = 0.0
    for name, beats in melody:
        if name:
            tracks.append((t, tone(note(name), beats * beat * 0.95, 0.35, 0.01, beats * beat * 0.8, SOFT)))
        t += beats * beat
    t = 0.0
    for name, beats in bass:
        if name:
            tracks.append((t, tone(note(name), beats * beat * 0.95, 0.3, 0.01, None, ((1.0, 1.0), (2.0, 0.3)))))
        t += beats * beat
    out = mix(*tracks)
    total = int(round(length * RATE))
    return (out + [0.0] * total)[:total]


def music_default():
    # Two bars of 4/4 at 120 beats a minute: a light shop tune in C major.
    melody = [("E5", 0.5), ("G5", 0.5), ("C6", 1), ("B5", 0.5), ("G5", 0.5), ("A5", 1),
              ("F5", 0.5), ("A5", 0.5), ("G5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1)]
    bass = [("C3", 1), ("G3", 1), ("A2", 1), ("E3", 1), ("F2", 1), ("C3", 1), ("G2", 1), ("C3", 1)]
    return music(melody, bass, 0.5, 8)


def music_level1():
    # Two bars of 3/4, a little waltz in G major.
    melody = [("D5", 1), ("G5", 0.5), ("B5", 0.5), ("A5", 1), ("F#5", 1), ("A5", 0.5), ("D5", 0.5), ("G5", 1)]
    bass = [("G2", 1), ("D3", 1), ("B2", 1), ("D3", 1), ("A2", 1), ("G2", 1)]
    return music(melody, bass, 0.5, 6)


# ---- the clip list -----------------------------------------------------------------------

# Ordered as the banks of the game scene list them; the positions are the clip numbers.
CLIPS = [
    ("Music/Default", music_default),
    ("Music/Level1", music_level1),
    ("Walk/Footstep0", lambda: footstep(61, 75)),
    ("Walk/Footstep1", lambda: footstep(62, 85)),
    ("Player/Open", open_sign),
    ("Player/Throw", throw),
    ("Player/PutOnShelf", put_on_shelf),
    ("Player/Drop", drop),
    ("Player/Scan", scan),
    ("Player/CashierDrawer", cashier_drawer),
    ("Player/PaymentOk", payment_ok),
    ("Player/PaymentWrong", payment_wrong),
    ("Player/Bill", bill),
    ("Player/Coin", coin),
    ("Player/PickUp", pick_up),
    ("Player/TerminalStart", terminal_start),
    ("Gameplay/PutOnCheckout", put_on_checkout),
    ("Gameplay/TutorialDone", tutorial_done),
    ("UI/TerminalClick", terminal_click),
    ("UI/Click", click),
    ("UI/ShowShop", show_shop),
    ("UI/Notification", notification),
    ("UI/Completed", completed),
    ("UI/Wrong", wrong),
]


def fade_ends(samples, fade_in=0.001, fade_out=0.005):
    """Brings both ends to silence, so no clip starts or stops with a click."""
    out = list(samples)
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(out))):
        out[i] *= i / n_in
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= i / n_out
    return out


def write_wav(path, samples, peak):
    samples = normalise(fade_ends(samples), peak)
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "Sounds"))
    args = parser.parse_args()
    total = 0
    for name, make in CLIPS:
        path = os.path.join(args.out, name + ".wav")
        # Music sits under the effects, so it is written quieter.
        write_wav(path, make(), 0.5 if name.startswith("Music/") else 0.8)
        total += os.path.getsize(path)
    print(f"{len(CLIPS)} clips, {total} bytes in {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
