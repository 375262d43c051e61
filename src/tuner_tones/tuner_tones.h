#pragma once
// The tuner's reference tones: written by the MIDI generator, played by the tuner window. Plain
// data, so the tuner needs neither the MIDI writer nor the scale catalogue to find its files.

namespace tonvista {

// An open string's reference tone: the file the tuner plays it from, relative to the data
// folder, and its MIDI note number.
struct TunerTone {
    const char *path;
    int pitch;
};

// The six open strings from low E to high E.
inline constexpr TunerTone kTunerTones[] = {
    {"midi/tuner/e.mid", 40}, {"midi/tuner/a.mid", 45}, {"midi/tuner/d.mid", 50},
    {"midi/tuner/g.mid", 55}, {"midi/tuner/b.mid", 59}, {"midi/tuner/ehigh.mid", 64},
};

} // namespace tonvista
