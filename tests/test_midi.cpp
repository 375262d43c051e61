// The MIDI files: the writer's bytes, the reader, the files the build made, and a real render.
#include "catalogue.h"
#include "midi_file.h"
#include "player.h"
#include "tones.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace tonvista;
using namespace tonvista::midi;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Resolves the path against dataDirectory() and returns readFile's result unchanged, so any read
// failure reaches callers as an empty optional that they test before use.
std::optional<Song> readDataFile(const QString &relativePath)
{
    return readFile(QDir(dataDirectory()).filePath(relativePath).toStdString());
}

// Keeps the notes in song order, so the ordering checks below see the file's own order.
std::vector<int> pitchesOf(const Song &song)
{
    std::vector<int> pitches;
    for (const Note &note : song.notes)
        pitches.push_back(note.pitch);
    return pitches;
}

// Turns {48, 50} into "48 50". Tests compare these strings so that a failing QCOMPARE prints both
// pitch lists.
QString describe(const std::vector<int> &pitches)
{
    QStringList names;
    for (int pitch : pitches)
        names << QString::number(pitch);
    return names.join(' ');
}

// 16-bit PCM as timidity writes it: the sample rate and the samples of every channel in turn.
struct Wave {
    // rate and channels stay zero until a fmt chunk sets them. readWave returns no wave where
    // either is zero, so seconds() never divides by zero on a returned wave.
    int rate = 0;
    int channels = 0;
    // Samples are interleaved: for stereo, each frame's left sample comes before its right one.
    std::vector<std::int16_t> samples;
    // Counts frames, not samples: 88200 samples in two channels at 44100 Hz give 1 second.
    double seconds() const { return double(samples.size()) / channels / rate; }
    // The loudest sample between two times, as a share of full scale.
    double peak(double from, double to) const
    {
        // A time becomes an interleaved index as frame number times channels, so 0.5 s at 44100 Hz
        // stereo starts at index 44100. Both ends are clamped to the sample count, so a window
        // past the end yields 0.
        const auto first = std::min(samples.size(), std::size_t(from * rate) * channels);
        const auto last = std::min(samples.size(), std::size_t(to * rate) * channels);
        int loudest = 0;
        for (auto i = first; i < last; ++i)
            loudest = std::max(loudest, std::abs(int(samples[i])));
        // Dividing by 32768 maps the most negative sample, -32768, to exactly 1.0.
        return loudest / 32768.0;
    }
};

std::optional<Wave> readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // The 12-byte RIFF header with WAVE at offset 8 must be present before any chunk is walked.
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Little-endian reads: the bytes 0x44, 0xAC read as 0xAC44, which is 44100; u32 joins two such
    // halves.
    auto u16 = [&](qsizetype at) { return quint16(quint8(data[at])) | quint16(quint8(data[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    Wave wave;
    int bits = 0;
    // Each chunk is a 4-byte id, a 4-byte size and the body. The loop stops once fewer than 8
    // bytes remain for a chunk header.
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        // In the fmt body the format tag sits at 0, the channel count at 2, the sample rate at 4
        // and the bits per sample at 14.
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1)
                return std::nullopt; // not plain PCM
            wave.channels = u16(body + 2);
            wave.rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            // A size claiming more than the file holds is cut at the file's end, and a lone
            // trailing byte is dropped. Several data chunks append their samples in turn.
            const qsizetype end = std::min(data.size(), body + size);
            for (qsizetype i = body; i + 1 < end; i += 2)
                wave.samples.push_back(std::int16_t(u16(i)));
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte before
        // the next chunk.
        at = body + size + (size & 1);
    }
    // The data chunk was read two bytes per sample whatever fmt said, so only 16-bit files are
    // accepted.
    if (bits != 16 || wave.channels == 0 || wave.rate == 0)
        return std::nullopt;
    return wave;
}

} // namespace

class TestMidi : public QObject {
    Q_OBJECT

private slots:
    void writerBytes();
    void readsOtherWriters();
    void rejectsMalformedFiles_data();
    void rejectsMalformedFiles();
    void scaleFiles_data();
    void scaleFiles();
    void tunerFiles_data();
    void tunerFiles();
    void everyNamedFileExists();
    void timidityRendersTheScale();
};

void TestMidi::writerBytes()
{
    // Note fields go pitch, start, length, velocity, so the second note starts at tick 96 and
    // lasts 200 ticks.
    Song song;
    song.ticksPerQuarter = 96;
    song.microsecondsPerQuarter = 500000;
    song.program = 24;
    song.notes = {{60, 0, 96, 100}, {62, 96, 200, 100}};
    // The track length 31 is the sum of its events: 7 for the tempo, 3 for the program, 4 each for
    // three note events, 5 for the last release and 4 for the end. 500000 is 0x07A120, and 200 is
    // 1 * 128 + 72, written 0x81 0x48.
    const Bytes expected = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, // format 0, one track, 96 ticks a beat
        'M', 'T', 'r', 'k', 0, 0, 0, 31,                   //
        0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,                // tempo: 500000 microseconds a beat
        0, 0xC0, 24,                                       // guitar
        0, 0x90, 60, 100,                                  //
        96, 0x80, 60, 64,                                  // released before the next note starts
        0, 0x90, 62, 100,                                  //
        0x81, 0x48, 0x80, 62, 64,                          // 200 ticks need two bytes
        0, 0xFF, 0x2F, 0,                                  // end of track
    };
    QCOMPARE(encode(song), expected);
    // Decoding the exact bytes must give back an equal Song, so writer and reader agree both ways.
    QCOMPARE(decode(expected), song);
}

void TestMidi::readsOtherWriters()
{
    // Format 1: a tempo track, then a track on channel 3 that uses running status and
    // ends its notes with note-on at velocity 0.
    const Bytes file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,                             //
        'M', 'T', 'r', 'k', 0, 0, 0, 18,                                                    //
        0, 0xFF, 0x03, 3, 'a', 'b', 'c',                                                    //
        0, 0xFF, 0x51, 3, 0x09, 0x27, 0xC0,                                                 //
        0, 0xFF, 0x2F, 0,                                                                   //
        'M', 'T', 'r', 'k', 0, 0, 0, 25,                                                    //
        0, 0xC2, 25,                                                                        //
        0, 0x92, 64, 80, 0, 67, 81,                                                         //
        0x83, 0x60, 64, 0, 0x10, 67, 0,                                                     //
        0, 0xF0, 1, 0xF7,                                                                   //
        0, 0xFF, 0x2F, 0,                                                                   //
    };
    // Division 0x01E0 is 480 ticks a quarter and tempo 0x0927C0 is 600000 microseconds; the text
    // and SysEx events are passed over. Delta 0x83 0x60 is 480 ticks, ending 64 there, and 0x10
    // more ends 67 at 496, both notes having started together at 0.
    const auto song = decode(file);
    QVERIFY(song);
    QCOMPARE(song->ticksPerQuarter, 480);
    QCOMPARE(song->microsecondsPerQuarter, 600000);
    QCOMPARE(song->program, 25);
    // Program change 0xC2 is zero-based channel 2, so the song keeps 2.
    QCOMPARE(song->channel, 2);
    QCOMPARE(song->notes, (std::vector<Note>{{64, 0, 480, 80}, {67, 0, 496, 81}}));
    // 496 ticks at 0.6 s per 480 ticks give 0.62 s.
    QCOMPARE(durationSeconds(*song), 496 * 0.6 / 480);
}

void TestMidi::rejectsMalformedFiles_data()
{
    QTest::addColumn<Bytes>("file");
    // The malformed cases start from valid writer output, so each one differs from a good file in
    // a single way.
    const Bytes good = encode(melody({60, 62}));
    QTest::newRow("empty") << Bytes{};
    // Dropping the last five bytes removes the end of track and part of the last release, while
    // the track header still declares the full length.
    QTest::newRow("cut short") << Bytes(good.begin(), good.end() - 5);
    Bytes wrongTag = good;
    // Index 14 is the first byte after the 14-byte header chunk, the M of MTrk.
    wrongTag[14] = 'X';
    QTest::newRow("no track tag") << wrongTag;
    // This holds the header chunk, MTrk and the first three length bytes. withTrack appends the
    // low byte, so these tracks must stay under 256 bytes.
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0};
    auto withTrack = [&](Bytes track) {
        Bytes out = header;
        out.push_back(std::uint8_t(track.size()));
        out.insert(out.end(), track.begin(), track.end());
        return out;
    };
    QTest::newRow("release of an unplayed note") << withTrack({0, 0x80, 60, 64, 0, 0xFF, 0x2F, 0});
    QTest::newRow("note never released") << withTrack({0, 0x90, 60, 64, 0, 0xFF, 0x2F, 0});
    // 60 sits where a status byte belongs, with no earlier status to reuse.
    QTest::newRow("data before any status") << withTrack({0, 60, 64, 0, 0xFF, 0x2F, 0});
}

void TestMidi::rejectsMalformedFiles()
{
    QFETCH(Bytes, file);
    QVERIFY(!decode(file));
}

void TestMidi::scaleFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::vector<int>>("notes");
    // Eight rising pitches, root to the root an octave up: D Ionian runs from 50 to 62.
    QTest::newRow("Ionian C") << "midi/major/ionian-c.mid" << std::vector<int>{48, 50, 52, 53, 55, 57, 59, 60};
    QTest::newRow("Ionian D") << "midi/major/ionian-d.mid" << std::vector<int>{50, 52, 54, 55, 57, 59, 61, 62};
    QTest::newRow("Dorian G#") << "midi/major/dorian-gis.mid" << std::vector<int>{56, 58, 59, 61, 63, 65, 66, 68};
    QTest::newRow("Phrygian E") << "midi/major/phrygian-e.mid" << std::vector<int>{52, 53, 55, 57, 59, 60, 62, 64};
    QTest::newRow("Lydian B") << "midi/major/lydian-b.mid" << std::vector<int>{59, 61, 63, 65, 66, 68, 70, 71};
}

void TestMidi::scaleFiles()
{
    QFETCH(QString, path);
    QFETCH(std::vector<int>, notes);
    const auto song = readDataFile(path);
    QVERIFY2(song, qPrintable(path));
    // A failed comparison returns here, so the front() calls below never see an empty note list.
    QCOMPARE(describe(pitchesOf(*song)), describe(notes));
    QVERIFY2(song->program >= 24 && song->program <= 31, "a guitar of General MIDI");
    // Even notes, one after another, at a pace one can follow.
    std::uint32_t next = 0;
    for (const Note &note : song->notes) {
        QCOMPARE(note.start, next);
        QCOMPARE(note.length, song->notes.front().length);
        next = note.start + note.length;
    }
    const double noteSeconds = song->notes.front().length * secondsPerTick(*song);
    QVERIFY2(noteSeconds >= 0.3 && noteSeconds <= 1.0, qPrintable(QString::number(noteSeconds)));
}

void TestMidi::tunerFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pitch");
    QTest::newRow("low E") << "midi/tuner/e.mid" << 40;
    QTest::newRow("A") << "midi/tuner/a.mid" << 45;
    QTest::newRow("D") << "midi/tuner/d.mid" << 50;
    QTest::newRow("G") << "midi/tuner/g.mid" << 55;
    QTest::newRow("B") << "midi/tuner/b.mid" << 59;
    QTest::newRow("high e") << "midi/tuner/ehigh.mid" << 64;
}

void TestMidi::tunerFiles()
{
    QFETCH(QString, path);
    QFETCH(int, pitch);
    const auto song = readDataFile(path);
    QVERIFY2(song, qPrintable(path));
    // Comparing against a single number means the file holds exactly one note, at that pitch.
    QCOMPARE(describe(pitchesOf(*song)), QString::number(pitch));
    QCOMPARE(song->notes.front().start, 0u);
    // The file must last 4 seconds within a quarter second either way: 3.8 passes and 4.3 does
    // not.
    QVERIFY(std::abs(durationSeconds(*song) - 4.0) < 0.25);
    QVERIFY(song->program >= 24 && song->program <= 31);
}

void TestMidi::everyNamedFileExists()
{
    // Every path a row stores plays its row's scale in its row's key: the scale's pitch classes
    // once upwards from the root, then the root an octave up.
    int checked = 0;
    // Row i is paired with scale.keys[i], so displayRows and printRows must list their rows in the
    // same key order as keys. Rows without a midiPath are skipped.
    for (const ScaleEntry &scale : catalogue()) {
        auto check = [&](const auto &rows) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (!rows[i].midiPath)
                    continue;
                const QString path = QString::fromStdString(*rows[i].midiPath);
                const auto song = readDataFile(path);
                QVERIFY2(song, qPrintable(path + " is missing or unreadable"));
                const auto pitches = pitchesOf(*song);
                const int key = scale.keys[i];
                // expected holds the scale's pitch classes in this key. heard holds the file's
                // pitches passed through transpose with offset 0, so both sets come from the same
                // function.
                std::set<int> expected;
                for (int offset : scale.pitchSet)
                    expected.insert(transpose(key, offset));
                std::set<int> heard;
                for (int pitch : pitches)
                    heard.insert(transpose(pitch, 0));
                QVERIFY2(heard == expected, qPrintable(path));
                // adjacent_find with greater_equal stops at the first pitch that is not above the
                // one before, so reaching the end means the pitches rise strictly.
                QVERIFY2(std::adjacent_find(pitches.begin(), pitches.end(), std::greater_equal<>()) ==
                             pitches.end(),
                         qPrintable(path + " does not rise"));
                QCOMPARE(transpose(pitches.front(), 0), key);
                QCOMPARE(pitches.back(), pitches.front() + 12);
                // With a strict rise, matching classes and the root repeated 12 above, one note
                // more than the class count means each class is played once. Ionian D has 7
                // classes and 8 notes.
                QCOMPARE(pitches.size(), expected.size() + 1);
                ++checked;
            }
        };
        check(scale.displayRows);
        check(scale.printRows);
    }
    // The floor of 48 checked files keeps the test from passing when only a few rows name a file.
    QVERIFY(checked >= 48);
}

void TestMidi::timidityRendersTheScale()
{
    const QString timidity = QStandardPaths::findExecutable(QStringLiteral("timidity"));
    // The render needs an external timidity program, so without it the test is skipped instead of
    // failed.
    if (timidity.isEmpty())
        QSKIP("timidity is not installed");
    const QString path = QStringLiteral("midi/major/ionian-d.mid");
    const auto song = readDataFile(path);
    QVERIFY(song);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString wav = folder.filePath(QStringLiteral("out.wav"));

    QProcess render;
    // Running in the data directory lets timidity find the relative MIDI path; -Ow writes a RIFF
    // WAVE file to the -o path.
    render.setWorkingDirectory(dataDirectory());
    render.start(timidity, {QStringLiteral("-Ow"), QStringLiteral("-o"), wav, path});
    // A render still running after 30 seconds fails here instead of blocking the rest of the
    // suite.
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitStatus(), QProcess::NormalExit);
    // On a non-zero exit code the failure message carries timidity's standard error.
    QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());

    const auto wave = readWave(wav);
    QVERIFY(wave);
    // It sounds as long as the notes do, plus the last note's fading, and every note is heard.
    const double notes = durationSeconds(*song);
    // Allows up to 3.5 s beyond the last note for its fading.
    QVERIFY2(wave->seconds() >= notes && wave->seconds() <= notes + 3.5, qPrintable(QString::number(wave->seconds())));
    const double step = secondsPerTick(*song);
    for (const Note &note : song->notes) {
        // Each note's tick window becomes a time window, and a peak above 5% of full scale counts
        // as heard.
        const double peak = wave->peak(note.start * step, (note.start + note.length) * step);
        QVERIFY2(peak > 0.05, qPrintable(QStringLiteral("note %1 is silent: %2").arg(note.pitch).arg(peak)));
    }
}

// Creates a QCoreApplication with no GUI, then runs the slots.
QTEST_GUILESS_MAIN(TestMidi)
#include "test_midi.moc"
