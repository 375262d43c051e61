// The catalogue's data: exact rows, the rule checks over every row, and the dispatch tables.
#include "catalogue.h"
#include "complete_folder.h"
#include "exact_rows.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <sstream>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

std::set<int> notesOf(const std::string &label)
{
    std::set<int> pitches;
    std::istringstream parts(label);
    std::string name;
    while (std::getline(parts, name, '-')) {
        const auto pitch = pitchFromNoteName(name);
        pitches.insert(pitch ? *pitch : -1); // -1 marks a malformed name
    }
    return pitches;
}

std::set<int> scalePitches(const ScaleEntry &scale, int key)
{
    std::set<int> pitches;
    for (int offset : scale.pitchSet)
        pitches.insert(transpose(key, offset));
    return pitches;
}

int keyIndexOf(const std::string &keyText)
{
    const auto it = std::find(kKeyTexts.begin(), kKeyTexts.end(), keyText);
    return it == kKeyTexts.end() ? -1 : static_cast<int>(it - kKeyTexts.begin());
}

// Which check a row may fail on purpose; key -1 stands for every key of the scale.
enum class Check { Markers, RootFirstOnce, NotesLabel, ScaleLabel, MidiPath };
struct AllowedDeparture {
    std::string_view displayOp;
    int key;
    Check check;
};

// Rows the catalogue keeps although they break a rule check, each with its reason.
const std::vector<AllowedDeparture> kAllowed = {
    {"BebopDominant", Ais, Check::ScaleLabel}, // "A#/Bb Bebop Dominant": the key list's text, not the sharp name
};

bool allowed(const ScaleEntry &scale, int key, Check check)
{
    return std::any_of(kAllowed.begin(), kAllowed.end(), [&](const AllowedDeparture &a) {
        return a.displayOp == scale.displayOp && (a.key == -1 || a.key == key) && a.check == check;
    });
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void markerNames_data();
    void markerNames();
    void exactDisplayRows_data();
    void exactDisplayRows();
    void exactPrintRows_data();
    void exactPrintRows();
    void everyRowAgreesWithItsScale();
    void printRowsFollowThePrintRule();
    void tablesAgreeWithTheFolders();
    void everyEntryViewsAndPrintsItsScale();
    void dispatchIgnoresCase();
};

void TestCatalogue::markerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("valid");
    QTest::newRow("draw plain") << "drawcis" << 1 << false << true;
    QTest::newRow("draw root") << "drawcisroot" << 1 << true << true;
    QTest::newRow("print root") << "printbroot" << 11 << true << true;
    QTest::newRow("bare suffix") << "ais" << 10 << false << true;
    QTest::newRow("unknown pitch") << "drawh" << 0 << false << false;
    QTest::newRow("root alone") << "drawroot" << 0 << false << false;
}

void TestCatalogue::markerNames()
{
    QFETCH(QString, name);
    QFETCH(int, pitch);
    QFETCH(bool, root);
    QFETCH(bool, valid);
    const auto marker = parseMarker(name.toStdString());
    QCOMPARE(marker.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(marker->pitch, pitch);
    QCOMPARE(marker->root, root);
    const std::string prefix = name.startsWith("print") ? "print" : name.startsWith("draw") ? "draw" : "";
    QCOMPARE(markerName(prefix, *marker), name.toStdString());
}

void TestCatalogue::exactDisplayRows_data()
{
    addDisplayRowColumns();

    QTest::newRow("Ionian C") << "Ionian" << "C" << "1-2-3-4-5-6-7" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C"
                              << "midi/major/ionian-c.mid"
                              << "drawcroot drawd drawe drawf drawg drawa drawb";
    QTest::newRow("Ionian C#") << "Ionian" << "C#/Db" << "1-2-3-4-5-6-7" << "C# Major" << "C#-D#-F-F#-G#-A#-C-C#"
                               << "midi/major/ionian-cis.mid"
                               << "drawcisroot drawdis drawf drawfis drawgis drawais drawc";
    QTest::newRow("Ionian D") << "Ionian" << "D" << "1-2-3-4-5-6-7" << "D Major" << "D-E-F#-G-A-B-C#-D"
                              << "midi/major/ionian-d.mid"
                              << "drawdroot drawe drawfis drawg drawa drawb drawcis";
    QTest::newRow("Ionian F") << "Ionian" << "F" << "1-2-3-4-5-6-7" << "F Major" << "F-G-A-A#-C-D-E-F"
                              << "midi/major/ionian-f.mid"
                              << "drawfroot drawg drawa drawais drawc drawd drawe";
    QTest::newRow("Ionian F#") << "Ionian" << "F#/Gb" << "1-2-3-4-5-6-7" << "F# Major" << "F#-G#-A#-B-C#-D#-F"
                               << "midi/major/ionian-fis.mid"
                               << "drawfisroot drawgis drawais drawb drawcis drawdis drawf";
    QTest::newRow("Ionian G#") << "Ionian" << "G#/Ab" << "1-2-3-4-5-6-7" << "G# Major" << "G#-A#-C-C#-D#-F-G"
                               << "midi/major/ionian-gis.mid"
                               << "drawgisroot drawais drawc drawcis drawdis drawf drawg";
    QTest::newRow("Ionian B") << "Ionian" << "B" << "1-2-3-4-5-6-7" << "B Major" << "B-C#-D#-E-F#-G#-A#"
                              << "midi/major/ionian-b.mid"
                              << "drawbroot drawcis drawdis drawe drawfis drawgis drawais";
    QTest::newRow("Dorian G#") << "Dorian" << "G#/Ab" << "1-2-b3-4-5-6-b7" << "G# Dorian" << "G#-A#-B-C#-D#-F-F#-G#"
                               << "midi/major/dorian-gis.mid"
                               << "drawgisroot drawais drawb drawcis drawdis drawf drawfis";
    QTest::newRow("Dorian A") << "Dorian" << "A" << "1-2-b3-4-5-6-b7" << "A Dorian" << "A-B-C-D-E-F#-G"
                              << "midi/major/dorian-a.mid" << "drawaroot drawb drawc drawd drawe drawfis drawg";
    QTest::newRow("Dorian B") << "Dorian" << "B" << "1-2-b3-4-5-6-b7" << "B Dorian" << "B-C#-D-E-F#-G#-A"
                              << "midi/major/dorian-b.mid" << "drawbroot drawcis drawd drawe drawfis drawgis drawa";
    QTest::newRow("Phrygian E") << "Phrygian" << "E" << "1,b2,b3,4,5,b6,b7" << "E Phrygian" << "E-F-G-A-B-C-D-E"
                                << "midi/major/phrygian-e.mid"
                                << "draweroot drawf drawg drawa drawb drawc drawd";
    QTest::newRow("Phrygian F") << "Phrygian" << "F" << "1,b2,b3,4,5,b6,b7" << "F Phrygian"
                                << "F-F#-G#-A#-C-C#-D#-F" << "midi/major/phrygian-f.mid"
                                << "drawfroot drawfis drawgis drawais drawc drawcis drawdis";
    QTest::newRow("Phrygian F#") << "Phrygian" << "F#/Gb" << "1,b2,b3,4,5,b6,b7" << "F# Phrygian"
                                 << "F#-G-A-B-C#-D-E" << "midi/major/phrygian-fis.mid"
                                 << "drawfisroot drawg drawa drawb drawcis drawd drawe";
    QTest::newRow("Lydian A#") << "Lydian" << "A#/Bb" << "1,2,3,#4,5,6,7" << "A# Lydian" << "A#-C-D-E-F-G-A-A#"
                               << "midi/major/lydian-ais.mid" << "drawaisroot drawc drawd drawe drawf drawg drawa";
    QTest::newRow("Lydian D#") << "Lydian" << "D#/Eb" << "1,2,3,#4,5,6,7" << "D# Lydian" << "D#-F-G-A-A#-C-D"
                               << "midi/major/lydian-dis.mid" << "drawdisroot drawf drawg drawa drawais drawc drawd";
    QTest::newRow("Lydian E") << "Lydian" << "E" << "1,2,3,#4,5,6,7" << "E Lydian" << "E-F#-G#-A#-B-C#-D#-E"
                              << "midi/major/lydian-e.mid" << "draweroot drawfis drawgis drawais drawb drawcis drawdis";
}

void TestCatalogue::exactDisplayRows()
{
    verifyDisplayRow();
}

void TestCatalogue::exactPrintRows_data()
{
    addPrintRowColumns();

    QTest::newRow("prionian C") << "prionian" << "C" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C" << "<none>"
                                << "printcroot printd printe printf printg printa printb";
    QTest::newRow("prionian C#") << "prionian" << "C#/Db" << "C# Major" << "C#-D#-F-F#-G#-A#-C-C#" << "<none>"
                                 << "printcisroot printdis printf printfis printgis printais printc";
    QTest::newRow("prionian D") << "prionian" << "D" << "D Major" << "D-E-F#-G-A-B-C#-D"
                                << "midi/major/ionian-d.mid"
                                << "printdroot printe printfis printg printa printb printcis";
    QTest::newRow("prionian E") << "prionian" << "E" << "E Major" << "E-F#-G#-A-B-C#-D#-E"
                                << "midi/major/ionian-e.mid"
                                << "printeroot printfis printgis printa printb printcis printdis";
    QTest::newRow("prionian G") << "prionian" << "G" << "G Major" << "G-A-B-C-D-E-F#" << "midi/major/ionian-g.mid"
                                << "printgroot printa printb printc printd printe printfis";
    QTest::newRow("prdorian A") << "prdorian" << "A" << "A Dorian" << "A-B-C-D-E-F#-G" << "<none>"
                                << "printaroot printb printc printd printe printfis printg";
    QTest::newRow("prdorian G#") << "prdorian" << "G#/Ab" << "G# Dorian" << "G#-A#-B-C#-D#-F-F#-G#" << "<none>"
                                 << "printgisroot printais printb printcis printdis printf printfis";
    // Printed as the screen shows them, not with the wrong notes once listed for these keys.
    QTest::newRow("prlydian C#") << "prlydian" << "C#/Db" << "C# Lydian" << "C#-D#-F-G-G#-A#-C-C#" << "<none>"
                                 << "printcisroot printdis printf printg printgis printais printc";
    QTest::newRow("prlydian D#") << "prlydian" << "D#/Eb" << "D# Lydian" << "D#-F-G-A-A#-C-D" << "<none>"
                                 << "printdisroot printf printg printa printais printc printd";
    QTest::newRow("prphrygian D") << "prphrygian" << "D" << "D Phrygian" << "D-D#-F-G-A-A#-C-D" << "<none>"
                                  << "printdroot printdis printf printg printa printais printc";
    QTest::newRow("prphrygian G") << "prphrygian" << "G" << "G Phrygian" << "G-G#-A#-C-D-D#-F-G" << "<none>"
                                  << "printgroot printgis printais printc printd printdis printf";
    QTest::newRow("prphrygian A#") << "prphrygian" << "A#/Bb" << "A# Phrygian" << "A#-B-C#-D#-F-F#-G#-A#"
                                   << "<none>" << "printaisroot printb printcis printdis printf printfis printgis";
}

void TestCatalogue::exactPrintRows()
{
    verifyPrintRow();
}

void TestCatalogue::everyRowAgreesWithItsScale()
{
    for (const ScaleEntry &scale : catalogue()) {
        QVERIFY2(!scale.displayRows.empty(), scale.displayOp.c_str());
        std::set<std::string> keyTexts;
        for (const ScaleKeyRow &row : scale.displayRows) {
            const std::string where = scale.displayOp + " " + row.keyText;
            QVERIFY2(keyTexts.insert(row.keyText).second, ("duplicate key text: " + where).c_str());
            const int key = keyIndexOf(row.keyText);
            QVERIFY2(key >= 0, ("key text of no key: " + where).c_str());
            const auto pitches = scalePitches(scale, key);

            if (!allowed(scale, key, Check::Markers)) {
                std::set<int> marked;
                for (const auto &m : row.markers)
                    marked.insert(m.pitch);
                QVERIFY2(marked == pitches, ("markers name other pitch classes: " + where).c_str());
            }
            if (!allowed(scale, key, Check::RootFirstOnce)) {
                QVERIFY2(!row.markers.empty() && row.markers.front() == (Marker{key, true}),
                         ("root marker not first: " + where).c_str());
                const auto roots = std::count_if(row.markers.begin(), row.markers.end(),
                                                 [](const Marker &m) { return m.root; });
                QVERIFY2(roots == 1, ("root marked more than once: " + where).c_str());
                const auto keyMarks = std::count_if(row.markers.begin(), row.markers.end(),
                                                    [key](const Marker &m) { return m.pitch == key; });
                QVERIFY2(keyMarks == 1, ("root also painted as scale note: " + where).c_str());
            }
            if (!allowed(scale, key, Check::NotesLabel)) {
                QVERIFY2(row.notesLabel.has_value(), ("no notes label: " + where).c_str());
                QVERIFY2(notesOf(*row.notesLabel) == pitches, ("notes label names other notes: " + where).c_str());
                QVERIFY2(row.notesLabel->rfind(std::string(NoteName(key)) + "-", 0) == 0,
                         ("notes label does not start at the root: " + where).c_str());
            }
            if (!allowed(scale, key, Check::ScaleLabel)) {
                QVERIFY2(row.scaleLabel.rfind(std::string(NoteName(key)) + " ", 0) == 0,
                         ("scale label does not name the root: " + where).c_str());
            }
            if (!allowed(scale, key, Check::MidiPath) && row.midiPath) {
                const std::string ending = "-" + std::string(KeySuffix(key)) + ".mid";
                QVERIFY2(row.midiPath->size() > ending.size() &&
                             row.midiPath->compare(row.midiPath->size() - ending.size(), ending.size(), ending) == 0,
                         ("MIDI path of another key: " + where).c_str());
                QVERIFY2(row.midiPath->rfind("midi/", 0) == 0, ("MIDI path outside midi/: " + where).c_str());
            }
        }
    }
}

void TestCatalogue::printRowsFollowThePrintRule()
{
    for (const ScaleEntry &scale : catalogue()) {
        if (scale.printOp.empty()) {
            QVERIFY(scale.printRows.empty());
            continue;
        }
        QCOMPARE(scale.printRows.size(), scale.displayRows.size());
        for (std::size_t i = 0; i < scale.printRows.size(); ++i) {
            const PrintKeyRow &printed = scale.printRows[i];
            const ScaleKeyRow &shown = scale.displayRows[i];
            const std::string where = scale.printOp + " " + printed.keyText;
            // Paper shows what the screen shows; only the MIDI path and the print steps may differ.
            QVERIFY2(printed.keyText == shown.keyText, where.c_str());
            QVERIFY2(printed.scaleLabel == shown.scaleLabel, ("scale label: " + where).c_str());
            QVERIFY2(printed.notesLabel == shown.notesLabel, ("notes label: " + where).c_str());
            QVERIFY2(printed.markers == shown.markers, ("markers: " + where).c_str());
            QVERIFY2(!printed.midiPath || printed.midiPath == shown.midiPath, ("MIDI path: " + where).c_str());
        }
    }
}

void TestCatalogue::tablesAgreeWithTheFolders()
{
    std::vector<std::string_view> entries;
    for (const auto &folder : catalogueFolders()) {
        for (auto entry : folder.entries) {
            QVERIFY(entry.find(',') == std::string_view::npos);
            QVERIFY2(!equalsIgnoreCase(entry, folder.text), std::string(entry).c_str());
            entries.push_back(entry);
        }
    }
    QCOMPARE(catalogueFolders().size(), std::size_t(10));
    QCOMPARE(entries.size(), std::size_t(53));
    QCOMPARE(viewTable().size(), std::size_t(53));
    QCOMPARE(printTable().size(), std::size_t(53));

    // Every entry is tested exactly once by each table, letter case ignored.
    for (auto entry : entries) {
        const auto hits = std::count_if(viewTable().begin(), viewTable().end(),
                                        [entry](const DispatchPair &p) { return equalsIgnoreCase(p.entryText, entry); });
        QVERIFY2(hits == 1, std::string(entry).c_str());
        const auto printHits = std::count_if(printTable().begin(), printTable().end(), [entry](const DispatchPair &p) {
            return equalsIgnoreCase(p.entryText, entry);
        });
        QVERIFY2(printHits == 1, std::string(entry).c_str());
    }

    // A scale's entry, folder and operations are where the tables put them.
    std::set<std::string> displayOps;
    for (const ScaleEntry &scale : catalogue()) {
        QVERIFY2(displayOps.insert(scale.displayOp).second, scale.displayOp.c_str());
        QCOMPARE(scaleToView(scale.entryText), &scale);
        const auto folder = std::find_if(catalogueFolders().begin(), catalogueFolders().end(),
                                         [&](const CatalogueFolder &f) { return f.text == scale.folder; });
        QVERIFY2(folder != catalogueFolders().end(), scale.folder.c_str());
        QVERIFY2(std::find(folder->entries.begin(), folder->entries.end(), scale.entryText) != folder->entries.end(),
                 scale.entryText.c_str());
        if (!scale.printOp.empty())
            QCOMPARE(scaleToPrint(scale.entryText), &scale);
    }
}

void TestCatalogue::everyEntryViewsAndPrintsItsScale()
{
    for (const auto &folder : catalogueFolders()) {
        verifyCompleteFolder(folder.text);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(catalogue().size(), std::size_t(53));
}

void TestCatalogue::dispatchIgnoresCase()
{
    QCOMPARE(scaleToView("ionian (MAJOR)"), scaleByDisplayOp("Ionian"));
    QCOMPARE(scaleToPrint("DORIAN"), scaleByPrintOp("prdorian"));
    QCOMPARE(scaleToView("Major Scale Modes"), nullptr);
    QCOMPARE(scaleToView(""), nullptr);
    QCOMPARE(scaleToPrint("lydian DOMINANT"), scaleByPrintOp("prlydiandominant"));
    QCOMPARE(scaleToPrint("Melodic Minor Modes"), nullptr);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
