/*
 * Writes and reads Standard MIDI Files for a Song. encode turns each note into a note-on and a
 * note-off, sorts them by tick, and writes one format-0 track that opens with a tempo and a
 * program change at tick 0. decode checks the header, reads every track through readTrack, and
 * rebuilds notes by pairing each release with its open note-on, keeping the first tempo, program
 * and note channel found across all tracks. writeFile and readFile wrap these with binary streams.
 */
#include "midi_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace tonvista::midi {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr int kReleaseVelocity = 64;

// Writes big-endian; bits above the low 16 are dropped.
void put16(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}

// Writes a variable-length quantity: 7 bits per byte, most significant group first, with the high
// bit set on all but the last byte. For example, 200 gives 0x81 0x48 and 0 gives a single 0x00;
// five groups cover all 32 bits.
void putVariable(std::vector<std::uint8_t> &out, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void putTag(std::vector<std::uint8_t> &out, std::string_view tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

// One note-on or note-off at an absolute tick, before delta times are worked out.
struct Event {
    std::uint32_t tick;
    bool on;
    int pitch;
    int velocity;
};

// Reads big-endian numbers and variable-length quantities; any read past the end fails it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

    std::uint32_t byte()
    {
        // A read past the end returns 0 and clears ok_, so callers may keep reading and check ok()
        // once.
        if (pos_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[pos_++];
    }
    // At the end, peek yields 0, which readTrack takes as a data byte.
    std::uint32_t peek() const { return pos_ < bytes_.size() ? bytes_[pos_] : 0; }
    std::uint32_t be(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }
    std::uint32_t variable()
    {
        std::uint32_t value = 0;
        // Reads at most four bytes, 28 bits; a fourth byte with its high bit set fails.
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        ok_ = false;
        return 0;
    }
    bool tag(std::string_view expected)
    {
        for (char c : expected) {
            if (byte() != static_cast<std::uint8_t>(c))
                ok_ = false;
        }
        return ok_;
    }
    std::span<const std::uint8_t> take(std::uint32_t count)
    {
        // The min keeps the remaining count from wrapping when pos_ is past the end; a too-long
        // count fails and jumps to the end, so loops on atEnd stop.
        if (count > bytes_.size() - std::min(pos_, bytes_.size())) {
            ok_ = false;
            pos_ = bytes_.size();
            return {};
        }
        const auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

struct OpenNote {
    int channel;
    int pitch;
    std::uint32_t start;
    int velocity;
};

// Adds one track's notes to `song`; false if the track is not well formed.
bool readTrack(std::span<const std::uint8_t> data, Song &song, bool &haveTempo, bool &haveProgram, bool &haveChannel)
{
    Reader in(data);
    std::vector<OpenNote> open;
    std::uint32_t tick = 0;
    std::uint32_t status = 0;
    while (!in.atEnd()) {
        tick += in.variable();
        // A byte with the high bit set is a new status; otherwise the last channel status is
        // reused as running status.
        if (in.peek() & 0x80)
            status = in.byte();
        else if (status == 0 || status >= 0xF0)
            return false; // running status needs an earlier channel event
        if (status == kMeta) {
            const std::uint32_t type = in.byte();
            const auto body = in.take(in.variable());
            // The flags are shared across tracks, so only the first three-byte tempo in the file
            // counts; bytes 0x07 0xA1 0x20 give 500000.
            if (type == kMetaTempo && body.size() == 3 && !haveTempo) {
                song.microsecondsPerQuarter = static_cast<int>((body[0] << 16) | (body[1] << 8) | body[2]);
                haveTempo = true;
            }
            if (type == kMetaEndOfTrack)
                break;
            // Meta and system-exclusive events end running status, so a data byte right after one
            // is rejected.
            status = 0;
            continue;
        }
        // System-exclusive bodies are skipped by their stated length.
        if (status == 0xF0 || status == 0xF7) {
            in.take(in.variable());
            status = 0;
            continue;
        }
        const int kind = static_cast<int>(status & 0xF0);
        const int channel = static_cast<int>(status & 0x0F);
        const int first = static_cast<int>(in.byte());
        // Program change and channel pressure carry one data byte; the other channel messages
        // carry two.
        const bool oneDataByte = kind == kProgramChange || kind == 0xD0;
        const int second = oneDataByte ? 0 : static_cast<int>(in.byte());
        if (!in.ok())
            return false;
        if (kind == kProgramChange && !haveProgram) {
            song.program = first;
            haveProgram = true;
        }
        // A note-on with velocity 0 is read as a release.
        if (kind == kNoteOn && second > 0) {
            open.push_back({channel, first, tick, second});
            if (!haveChannel) {
                song.channel = channel;
                haveChannel = true;
            }
        } else if (kind == kNoteOff || kind == kNoteOn) {
            // The earliest open note with that channel and pitch is closed first.
            const auto it = std::find_if(open.begin(), open.end(),
                                         [&](const OpenNote &n) { return n.channel == channel && n.pitch == first; });
            // A release with no open note fails the track, and with it the whole decode.
            if (it == open.end())
                return false;
            song.notes.push_back({it->pitch, it->start, tick - it->start, it->velocity});
            open.erase(it);
        }
    }
    // Notes still open at the end also fail the track.
    return in.ok() && open.empty();
}

} // namespace

double secondsPerTick(const Song &song)
{
    // At 500000 microseconds and 480 ticks per quarter, one tick lasts about 0.00104 seconds.
    return song.microsecondsPerQuarter / 1e6 / song.ticksPerQuarter;
}

double durationSeconds(const Song &song)
{
    std::uint32_t end = 0;
    for (const Note &note : song.notes)
        end = std::max(end, note.start + note.length);
    return end * secondsPerTick(song);
}

std::vector<std::uint8_t> encode(const Song &song)
{
    std::vector<Event> events;
    for (const Note &note : song.notes) {
        events.push_back({note.start, true, note.pitch, note.velocity});
        events.push_back({note.start + note.length, false, note.pitch, kReleaseVelocity});
    }
    // A note that ends where the next begins is released first, so the two never overlap.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        // stable_sort keeps events with the same tick and kind in the order they were pushed.
        return a.tick != b.tick ? a.tick < b.tick : (!a.on && b.on);
    });

    const auto channel = static_cast<std::uint8_t>(song.channel & 0x0F);
    std::vector<std::uint8_t> track;
    putVariable(track, 0);
    // The tempo meta event has three data bytes: the high byte, then the low 16 bits, so only 24
    // bits of microsecondsPerQuarter are kept.
    track.insert(track.end(), {kMeta, kMetaTempo, 3});
    track.push_back(static_cast<std::uint8_t>(song.microsecondsPerQuarter >> 16));
    put16(track, static_cast<std::uint32_t>(song.microsecondsPerQuarter & 0xFFFF));
    putVariable(track, 0);
    track.push_back(kProgramChange | channel);
    track.push_back(static_cast<std::uint8_t>(song.program & 0x7F));
    std::uint32_t tick = 0;
    for (const Event &event : events) {
        // Events are sorted, so the delta never goes negative.
        putVariable(track, event.tick - tick);
        tick = event.tick;
        track.push_back((event.on ? kNoteOn : kNoteOff) | channel);
        track.push_back(static_cast<std::uint8_t>(event.pitch & 0x7F));
        track.push_back(static_cast<std::uint8_t>(event.velocity & 0x7F));
    }
    putVariable(track, 0);
    track.insert(track.end(), {kMeta, kMetaEndOfTrack, 0});

    std::vector<std::uint8_t> file;
    putTag(file, "MThd");
    put32(file, 6);
    put16(file, 0); // format 0: a single track
    put16(file, 1);
    put16(file, static_cast<std::uint32_t>(song.ticksPerQuarter));
    putTag(file, "MTrk");
    // The track is built first so its exact length can precede it.
    put32(file, static_cast<std::uint32_t>(track.size()));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

std::optional<Song> decode(std::span<const std::uint8_t> bytes)
{
    Reader in(bytes);
    if (!in.tag("MThd") || in.be(4) != 6)
        return std::nullopt;
    const std::uint32_t format = in.be(2);
    const std::uint32_t tracks = in.be(2);
    const std::uint32_t division = in.be(2);
    // Only formats 0 and 1 are read; a set top bit in the division would mean SMPTE timing.
    if (!in.ok() || format > 1 || division == 0 || (division & 0x8000))
        return std::nullopt; // SMPTE time is not used by our files

    Song song;
    song.ticksPerQuarter = static_cast<int>(division);
    song.microsecondsPerQuarter = 500000; // the standard's default when a file names no tempo
    bool haveTempo = false;
    bool haveProgram = false;
    bool haveChannel = false;
    // Each declared track must be an MTrk chunk; any other chunk type makes the file unreadable.
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (!in.tag("MTrk"))
            return std::nullopt;
        // take fails when the stated length runs past the end of the file.
        const auto data = in.take(in.be(4));
        if (!in.ok() || !readTrack(data, song, haveTempo, haveProgram, haveChannel))
            return std::nullopt;
    }
    // Notes from several tracks are merged by start; the stable sort keeps read order for equal
    // starts.
    std::stable_sort(song.notes.begin(), song.notes.end(),
                     [](const Note &a, const Note &b) { return a.start < b.start; });
    return song;
}

bool writeFile(const std::filesystem::path &path, const Song &song)
{
    const auto bytes = encode(song);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // flush returns the stream, whose state reports any failed open or write.
    return static_cast<bool>(out.flush());
}

std::optional<Song> readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decode(bytes);
}

} // namespace tonvista::midi
