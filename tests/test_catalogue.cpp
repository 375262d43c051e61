// The catalogue as a whole: the rule checks over every row, the folders and the dispatch tables.
#include "catalogue.h"
#include "complete_folder.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <sstream>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// Turns a notes label into its set of pitch classes by splitting on dashes. Because it builds a
// set, the repeated root collapses: C-D-E-G-A-C gives the five pitches of C, D, E, G and A.
std::set<int> notesOf(const std::string &label)
{
    std::set<int> pitches;
    std::istringstream parts(label);
    std::string name;
    while (std::getline(parts, name, '-')) {
        const auto pitch = pitchFromNoteName(name);
        // A name that does not parse is kept as -1 instead of being dropped, so a bad name still
        // changes the set that is compared.
        pitches.insert(pitch ? *pitch : -1); // -1 marks a malformed name
    }
    return pitches;
}

// The pitch classes a scale has in one key: each offset of the scale's pitch set, transposed by
// the key index.
std::set<int> scalePitches(const ScaleEntry &scale, int key)
{
    std::set<int> pitches;
    for (int offset : scale.pitchSet)
        pitches.insert(transpose(key, offset));
    return pitches;
}

// Position of the key text in kKeyTexts, or -1 if there is none. The match is exact, so a
// catalogue row's key text must be spelt and cased as in that list.
int keyIndexOf(const std::string &keyText)
{
    const auto it = std::find(kKeyTexts.begin(), kKeyTexts.end(), keyText);
    return it == kKeyTexts.end() ? -1 : static_cast<int>(it - kKeyTexts.begin());
}

// Which check a row may fail on purpose; key -1 stands for every key of the scale.
enum class Check { Markers, RootFirstOnce, NotesLabel, ScaleLabel, MidiPath };
// One exemption from the checks below. It matches by display operation, key and check, and key -1
// matches every key.
struct AllowedDeparture {
    std::string_view displayOp;
    int key;
    Check check;
};

// Rows the catalogue keeps although they break a rule check, each with its reason.
const std::vector<AllowedDeparture> kAllowed = {
    {"BebopDominant", Ais, Check::ScaleLabel}, // "A#/Bb Bebop Dominant": the key list's text, not the sharp name
};

// True when some entry of kAllowed exempts this scale, key and check.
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
    void everyRowAgreesWithItsScale();
    void printRowsFollowThePrintRule();
    void tablesAgreeWithTheFolders();
    void everyEntryViewsAndPrintsItsScale();
    void dispatchIgnoresCase_data();
    void dispatchIgnoresCase();
};

// Marker names and the pitch and root flag each should parse to. Invalid names leave pitch and
// root unused.
void TestCatalogue::markerNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("valid");
    QTest::newRow("draw plain") << "drawcis" << 1 << false << true;
    QTest::newRow("draw root") << "drawcisroot" << 1 << true << true;
    QTest::newRow("print root") << "printbroot" << 11 << true << true;
    // A name without the draw or print prefix still parses, and markerName rebuilds it with an
    // empty prefix.
    QTest::newRow("bare suffix") << "ais" << 10 << false << true;
    // An unknown note suffix, or root with no note before it, makes parseMarker return no value.
    QTest::newRow("unknown pitch") << "drawh" << 0 << false << false;
    QTest::newRow("root alone") << "drawroot" << 0 << false << false;
}

// Parses the name, then builds it back from the same prefix, so parsing and naming must be exact
// inverses for every valid row.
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

// For every catalogue scale and each of its display rows, runs each check that kAllowed does not
// exempt for that scale and key. The message names the operation and key text of the failing row.
void TestCatalogue::everyRowAgreesWithItsScale()
{
    for (const ScaleEntry &scale : catalogue()) {
        QVERIFY2(!scale.displayRows.empty(), scale.displayOp.c_str());
        std::set<std::string> keyTexts;
        for (const ScaleKeyRow &row : scale.displayRows) {
            const std::string where = scale.displayOp + " " + row.keyText;
            // Set insertion reports a key text that is already there, so each scale may list a key
            // only once.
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
                // The first marker must be the root of this key, flagged as root. The two counts
                // below then require exactly one root marker and no second, plain marker on the
                // key's pitch.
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
                // rfind at position 0 tests for a prefix: the label must begin with the root's
                // note name and a dash.
                QVERIFY2(row.notesLabel->rfind(std::string(NoteName(key)) + "-", 0) == 0,
                         ("notes label does not start at the root: " + where).c_str());
            }
            if (!allowed(scale, key, Check::ScaleLabel)) {
                QVERIFY2(row.scaleLabel.rfind(std::string(NoteName(key)) + " ", 0) == 0,
                         ("scale label does not name the root: " + where).c_str());
            }
            // Rows without a MIDI path skip these checks.
            if (!allowed(scale, key, Check::MidiPath) && row.midiPath) {
                const std::string ending = "-" + std::string(KeySuffix(key)) + ".mid";
                // The length test keeps the offset of compare from going below zero and requires
                // some text before the dash; the path must then end in a dash, the key's suffix
                // and .mid.
                QVERIFY2(row.midiPath->size() > ending.size() &&
                             row.midiPath->compare(row.midiPath->size() - ending.size(), ending.size(), ending) == 0,
                         ("MIDI path of another key: " + where).c_str());
                QVERIFY2(row.midiPath->rfind("midi/", 0) == 0, ("MIDI path outside midi/: " + where).c_str());
            }
        }
    }
}

// Scales with no print operation must have no print rows. The rest must have one print row for
// each display row, compared pairwise by position, so both lists must list the keys in the same
// order.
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
            // A print row may leave out the MIDI path; if it has one, it must equal the display
            // row's.
            QVERIFY2(!printed.midiPath || printed.midiPath == shown.midiPath, ("MIDI path: " + where).c_str());
        }
    }
}

// Collects every entry of every folder and checks the counts of folders, entries and both dispatch
// tables. It then checks that each entry is matched exactly once in each table and that each scale
// is reachable from its own entry and folder.
void TestCatalogue::tablesAgreeWithTheFolders()
{
    std::vector<std::string_view> entries;
    for (const auto &folder : catalogueFolders()) {
        for (auto entry : folder.entries) {
            // Entry texts may hold no comma.
            QVERIFY(entry.find(',') == std::string_view::npos);
            // An entry may not share its folder's text, letter case ignored.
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
        // Display operations must be unique across the catalogue.
        QVERIFY2(displayOps.insert(scale.displayOp).second, scale.displayOp.c_str());
        // Dispatch must return this very entry by address, not a copy or another scale with the
        // same text.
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

// Checks each folder's size in list order and runs verifyCompleteFolder on it. The sizes add up to
// 53, the catalogue's scale count.
void TestCatalogue::everyEntryViewsAndPrintsItsScale()
{
    // Folder sizes and order as the catalogue list shows them.
    const std::vector<std::size_t> sizes = {7, 7, 3, 3, 3, 4, 3, 8, 12, 3};
    QCOMPARE(catalogueFolders().size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto &folder = catalogueFolders()[i];
        QCOMPARE(folder.entries.size(), sizes[i]);
        verifyCompleteFolder(folder.text);
        // The first folder that fails ends the test, so one fault does not repeat itself through
        // the later folders.
        if (QTest::currentTestFailed())
            return;
    }
    // Index 8 is the folder of twelve entries, whose first two entries are checked by name.
    const auto &exotic = catalogueFolders()[8].entries;
    QCOMPARE(exotic[0], std::string_view("Hungarian Minor"));
    QCOMPARE(exotic[1], std::string_view("Hungarian Major"));
    QCOMPARE(catalogue().size(), std::size_t(53));

    // Only these set the main window's pattern label when they print.
    std::set<std::string> printPattern;
    for (const ScaleEntry &scale : catalogue()) {
        if (scale.printPattern)
            printPattern.insert(scale.displayOp);
    }
    // Exactly these three operations may set the pattern label when printing.
    QCOMPARE(printPattern, (std::set<std::string>{"Augmented", "HonKumoiShiouzhi", "Japanese"}));
}

// Selected texts and the operations each lookup should give, with letter case varied. An empty
// expectation means the lookup finds no scale.
void TestCatalogue::dispatchIgnoresCase_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("displayOp"); // empty: "View scale" runs nothing
    QTest::addColumn<QString>("printOp");   // empty: "Print scale" runs nothing

    // An entry's whole text, parenthesised part included, finds it whatever the case.
    QTest::newRow("other case") << "ionian (MAJOR)" << "Ionian" << "prionian";
    QTest::newRow("upper case") << "DORIAN" << "Dorian" << "prdorian";
    QTest::newRow("mixed case") << "hungarian MINOR" << "HungarianMinor" << "prhungarianminor";
    QTest::newRow("printable mode") << "lydian DOMINANT" << "LydianDominant" << "prlydiandominant";
    // The tables test "Lydian minor"; the list shows "Lydian Minor".
    QTest::newRow("Lydian Minor") << "Lydian Minor" << "LydianMinor" << "prlydianminor";
    QTest::newRow("LYDIAN MINOR") << "LYDIAN MINOR" << "LydianMinor" << "prlydianminor";
    QTest::newRow("chromatic") << "chromatic" << "Chromatic" << "prchromatic";
    // A word of an entry's text finds that word's own scale, or none.
    QTest::newRow("Locrian") << "Locrian" << "Locrian" << "prlocrian";
    QTest::newRow("Lydian") << "Lydian" << "Lydian" << "prlydian";
    // Hungarian alone is only part of the Hungarian Minor and Hungarian Major entries, and finds
    // neither.
    QTest::newRow("Hungarian") << "Hungarian" << "" << "";
    QTest::newRow("folder") << "Major Scale Modes" << "" << "";
    QTest::newRow("another folder") << "Symmetric Scales" << "" << "";
    QTest::newRow("last folder") << "Miscellaneous Scales" << "" << "";
    // An empty selection finds nothing.
    QTest::newRow("nothing selected") << "" << "" << "";
}

// Runs both lookups on the selected text and maps a null result to an empty string, so it can be
// compared with the data column.
void TestCatalogue::dispatchIgnoresCase()
{
    QFETCH(QString, selected);
    QFETCH(QString, displayOp);
    QFETCH(QString, printOp);
    const ScaleEntry *viewed = scaleToView(selected.toStdString());
    const ScaleEntry *printed = scaleToPrint(selected.toStdString());
    QCOMPARE(viewed ? QString::fromStdString(viewed->displayOp) : QString(), displayOp);
    QCOMPARE(printed ? QString::fromStdString(printed->printOp) : QString(), printOp);
}

// No QApplication is created, since these checks open no window.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
