#pragma once

#include "midi_file.h"
#include "scale_entry.h"
#include "tuner_tones.h"

#include <string>
#include <vector>

namespace tonvista::midi {

// General MIDI "Acoustic Guitar (nylon)", counted from 0.
inline constexpr int kGuitarProgram = 24;
// 100 beats a minute, one note a beat: slow enough to follow on the fretboard.
inline constexpr int kMicrosecondsPerNote = 600000;
inline constexpr int kTicksPerNote = 480;
// The lowest root is C3, so every scale stays within a guitar's reach.
inline constexpr int kLowestRoot = 48;
inline constexpr double kTunerToneSeconds = 4.0;

// The notes of a scale file: the scale's pitch classes once upwards from the key's root,
// then the root an octave up.
std::vector<int> scaleNotes(const std::vector<int> &pitchSet, int key);

// The pitches one after another, each a beat long, on the guitar.
Song melody(const std::vector<int> &pitches);

// One pitch held for `seconds` on the guitar.
Song sustainedTone(int pitch, double seconds);

// A file the program plays, by its path relative to the data folder.
struct ToneFile {
    std::string path;
    Song song;
};

// Every file the program plays: one for each MIDI path that a row of `scales` names, made from
// the first row naming it, and the tuner's six.
std::vector<ToneFile> toneFiles(const std::vector<ScaleEntry> &scales);

} // namespace tonvista::midi
