#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tonvista {

// A pitch class, and the index of a key in the key list: 0 (C) to 11 (B) in semitones.
enum Key : int { C, Cis, D, Dis, E, F, Fis, G, Gis, A, Ais, B };

inline constexpr int kKeyCount = 12;

// Key list texts, sharp-only note names and the lower-case suffixes of file and marker names.
inline constexpr std::array<std::string_view, kKeyCount> kKeyTexts = {"C",     "C#/Db", "D",     "D#/Eb", "E",     "F",
                                                                      "F#/Gb", "G",     "G#/Ab", "A",     "A#/Bb", "B"};
inline constexpr std::array<std::string_view, kKeyCount> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                       "F#", "G",  "G#", "A",  "A#", "B"};
inline constexpr std::array<std::string_view, kKeyCount> kKeySuffixes = {"c",   "cis", "d",   "dis", "e",   "f",
                                                                         "fis", "g",   "gis", "a",   "ais", "b"};

constexpr int transpose(int pitch, int semitones)
{
    return ((pitch + semitones) % 12 + 12) % 12;
}

constexpr std::string_view KeyText(int pitch)
{
    return kKeyTexts[pitch];
}
constexpr std::string_view NoteName(int pitch)
{
    return kNoteNames[pitch];
}
constexpr std::string_view KeySuffix(int pitch)
{
    return kKeySuffixes[pitch];
}

std::optional<int> pitchFromSuffix(std::string_view suffix);
std::optional<int> pitchFromNoteName(std::string_view name);

// The program compares entry and key texts with letter case ignored.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// One marker call of a row: a pitch class painted as root or as scale note.
struct Marker {
    int pitch = C;
    bool root = false;
    friend bool operator==(const Marker &, const Marker &) = default;
};

// The operation name of a marker: "draw" + suffix (+ "root"), or "print" + ... on paper.
std::string markerName(std::string_view prefix, Marker marker);

// Reads "drawcisroot", "printcis" or a bare "cisroot"; nothing for an unknown name.
std::optional<Marker> parseMarker(std::string_view name);

} // namespace tonvista
