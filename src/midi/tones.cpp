/*
 * Builds the songs the program plays: for each MIDI path that a scale row names, a melody of that
 * scale in the row's key with one note a beat, and for each tuner tone one held note. Every song
 * starts from guitarSong's settings; toneFiles walks the scales, and addRows shares one set of
 * taken paths across them.
 */
#include "tones.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tonvista::midi {

namespace {

constexpr int kVelocity = 96;

// ticksPerQuarter equals kTicksPerNote, so each note lasts one quarter, kMicrosecondsPerNote long.
Song guitarSong()
{
    Song song;
    song.ticksPerQuarter = kTicksPerNote;
    song.microsecondsPerQuarter = kMicrosecondsPerNote;
    song.program = kGuitarProgram;
    return song;
}

template <typename Row>
void addRows(std::vector<ToneFile> &files, std::set<std::string> &named, const ScaleEntry &scale,
             const std::vector<Row> &rows)
{
    // Rows stand in the order of the scale's keys, whatever their key texts say.
    for (std::size_t i = 0; i < rows.size() && i < scale.keys.size(); ++i) {
        const auto &path = rows[i].midiPath;
        // insert's second is true only for a path not yet taken, so a later row repeating it, or a
        // row with no path, adds nothing.
        if (path && named.insert(*path).second)
            files.push_back({*path, melody(scaleNotes(scale.pitchSet, scale.keys[i]))});
    }
}

} // namespace

std::vector<int> scaleNotes(const std::vector<int> &pitchSet, int key)
{
    // The set sorts the offsets and drops duplicates, so the notes rise without repeats.
    std::set<int> offsets;
    for (int offset : pitchSet)
        offsets.insert(transpose(offset, 0));
    const int root = kLowestRoot + transpose(key, 0);
    std::vector<int> notes;
    for (int offset : offsets)
        notes.push_back(root + offset);
    notes.push_back(root + 12);
    return notes;
}

Song melody(const std::vector<int> &pitches)
{
    Song song = guitarSong();
    std::uint32_t start = 0;
    for (int pitch : pitches) {
        // Each note starts where the last one ended: three pitches start at 0, 480 and 960.
        song.notes.push_back({pitch, start, kTicksPerNote, kVelocity});
        start += kTicksPerNote;
    }
    return song;
}

Song sustainedTone(int pitch, double seconds)
{
    Song song = guitarSong();
    const auto length = static_cast<std::uint32_t>(std::lround(seconds / secondsPerTick(song)));
    song.notes.push_back({pitch, 0, length, kVelocity});
    return song;
}

std::vector<ToneFile> toneFiles(const std::vector<ScaleEntry> &scales)
{
    std::vector<ToneFile> files;
    std::set<std::string> named;
    for (const ScaleEntry &scale : scales) {
        addRows(files, named, scale, scale.displayRows);
        addRows(files, named, scale, scale.printRows);
    }
    for (const TunerTone &tone : kTunerTones)
        files.push_back({tone.path, sustainedTone(tone.pitch, kTunerToneSeconds)});
    return files;
}

} // namespace tonvista::midi
