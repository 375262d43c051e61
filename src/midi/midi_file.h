#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tonvista::midi {

// One note of a song, in ticks from the start.
struct Note {
    int pitch = 60;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    int velocity = 96;
    friend bool operator==(const Note &, const Note &) = default;
};

// A one-instrument song on one channel, as our files hold it.
struct Song {
    int ticksPerQuarter = 480;
    int microsecondsPerQuarter = 500000;
    int program = 0; // General MIDI instrument, counted from 0
    int channel = 0;
    std::vector<Note> notes; // sorted by start
    friend bool operator==(const Song &, const Song &) = default;
};

double secondsPerTick(const Song &song);
// Where the last note ends, in seconds.
double durationSeconds(const Song &song);

// A Standard MIDI File of format 0: tempo, instrument, then the notes.
std::vector<std::uint8_t> encode(const Song &song);

// Reads a Standard MIDI File of format 0 or 1. Notes of every track and channel are merged;
// program and tempo are the first ones found. Nothing for a file that is not well formed.
std::optional<Song> decode(std::span<const std::uint8_t> bytes);

bool writeFile(const std::filesystem::path &path, const Song &song);
std::optional<Song> readFile(const std::filesystem::path &path);

} // namespace tonvista::midi
