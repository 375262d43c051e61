// Mixolydian, Aeolian and Locrian: exact rows on screen and on paper, the quirky keys and their neighbours.
#include "catalogue.h"
#include "exact_rows.h"

#include <QTest>

using namespace tonvista;
using namespace tonvista::testing;

// TestMajorModes runs two data-driven checks over three modes, one on the screen rows and one on
// the print rows. Each *_data slot fills a table, and its partner slot then runs once per row of
// that table.
class TestMajorModes : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this first to build the table, then calls displayRows once per row, using the
    // row name as the tag it reports.
    void displayRows_data();
    void displayRows();
    // Same pairing for the print table, whose rows carry one value fewer because they have no
    // interval pattern.
    void printRows_data();
    void printRows();
};

void TestMajorModes::displayRows_data()
{
    // Each row below gives seven values in the column order set up here: display op, key text,
    // interval pattern, scale label, notes label, MIDI path and marker words.
    addDisplayRowColumns();

    // One pattern serves every Mixolydian row and flattens only the seventh. From C it gives C D E
    // F G A A#, and the notes label then closes on C.
    const QString mixo = "1,2,3,4,5,6,b7";
    // Each marker word is draw plus the lower-case note name, with a sharp written as is (C#
    // becomes cis). The root's word ends in root, and there is one word per scale note, none for
    // the closing root.
    QTest::newRow("Mixolydian C") << "Mixolydian" << "C" << mixo << "C Mixolydian" << "C-D-E-F-G-A-A#-C"
                                  << "midi/major/mixolydian-c.mid"
                                  << "drawcroot drawd drawe drawf drawg drawa drawais";
    // C#, D# and F# keep their notes label without the closing root.
    QTest::newRow("Mixolydian C#") << "Mixolydian" << "C#/Db" << mixo << "C# Mixolydian" << "C#-D#-F-F#-G#-A#-B"
                                   << "midi/major/mixolydian-cis.mid"
                                   << "drawcisroot drawdis drawf drawfis drawgis drawais drawb";
    // From D the b7 is C, so this row, unlike C#, D# and F#, still ends its notes label on the
    // repeated root.
    QTest::newRow("Mixolydian D") << "Mixolydian" << "D" << mixo << "D Mixolydian" << "D-E-F#-G-A-B-C-D"
                                  << "midi/major/mixolydian-d.mid"
                                  << "drawdroot drawe drawfis drawg drawa drawb drawc";
    // For sharp keys the key text is the paired form such as D#/Eb, while the labels and marker
    // words use only the sharp name.
    QTest::newRow("Mixolydian D#") << "Mixolydian" << "D#/Eb" << mixo << "D# Mixolydian" << "D#-F-G-G#-A#-C-C#"
                                   << "midi/major/mixolydian-dis.mid"
                                   << "drawdisroot drawf drawg drawgis drawais drawc drawcis";
    // E Mixolydian: the b7 of E is D, and the label closes on E again.
    QTest::newRow("Mixolydian E") << "Mixolydian" << "E" << mixo << "E Mixolydian" << "E-F#-G#-A-B-C#-D-E"
                                  << "midi/major/mixolydian-e.mid"
                                  << "draweroot drawfis drawgis drawa drawb drawcis drawd";
    QTest::newRow("Mixolydian F") << "Mixolydian" << "F" << mixo << "F Mixolydian" << "F-G-A-A#-C-D-D#-F"
                                  << "midi/major/mixolydian-f.mid"
                                  << "drawfroot drawg drawa drawais drawc drawd drawdis";
    QTest::newRow("Mixolydian F#") << "Mixolydian" << "F#/Gb" << mixo << "F# Mixolydian" << "F#-G#-A#-B-C#-D#-E"
                                   << "midi/major/mixolydian-fis.mid"
                                   << "drawfisroot drawgis drawais drawb drawcis drawdis drawe";
    // G Mixolydian uses only natural notes, G up to F, and closes on G.
    QTest::newRow("Mixolydian G") << "Mixolydian" << "G" << mixo << "G Mixolydian" << "G-A-B-C-D-E-F-G"
                                  << "midi/major/mixolydian-g.mid"
                                  << "drawgroot drawa drawb drawc drawd drawe drawf";

    // Aeolian flattens the third, sixth and seventh. From C those are D#, G# and A#, giving C D D#
    // F G G# A# before the closing C.
    const QString aeolian = "1,2,b3,4,5,b6,b7";
    QTest::newRow("Aeolian C") << "Aeolian" << "C" << aeolian << "C Aeolian" << "C-D-D#-F-G-G#-A#-C"
                               << "midi/major/aeolian-c.mid" << "drawcroot drawd drawdis drawf drawg drawgis drawais";
    // C# and F# keep their notes label without the closing root.
    QTest::newRow("Aeolian C#") << "Aeolian" << "C#/Db" << aeolian << "C# Aeolian" << "C#-D#-E-F#-G#-A-B"
                                << "midi/major/aeolian-cis.mid"
                                << "drawcisroot drawdis drawe drawfis drawgis drawa drawb";
    // In D Aeolian the b6 is A#, written A# and drawais, never as a flat.
    QTest::newRow("Aeolian D") << "Aeolian" << "D" << aeolian << "D Aeolian" << "D-E-F-G-A-A#-C-D"
                               << "midi/major/aeolian-d.mid" << "drawdroot drawe drawf drawg drawa drawais drawc";
    QTest::newRow("Aeolian F") << "Aeolian" << "F" << aeolian << "F Aeolian" << "F-G-G#-A#-C-C#-D#-F"
                               << "midi/major/aeolian-f.mid" << "drawfroot drawg drawgis drawais drawc drawcis drawdis";
    QTest::newRow("Aeolian F#") << "Aeolian" << "F#/Gb" << aeolian << "F# Aeolian" << "F#-G#-A-B-C#-D-E"
                                << "midi/major/aeolian-fis.mid"
                                << "drawfisroot drawgis drawa drawb drawcis drawd drawe";
    QTest::newRow("Aeolian G") << "Aeolian" << "G" << aeolian << "G Aeolian" << "G-A-A#-C-D-D#-F-G"
                               << "midi/major/aeolian-g.mid" << "drawgroot drawa drawais drawc drawd drawdis drawf";
    // A Aeolian has no sharp at all, so its markers are seven natural-note words.
    QTest::newRow("Aeolian A") << "Aeolian" << "A" << aeolian << "A Aeolian" << "A-B-C-D-E-F-G-A"
                               << "midi/major/aeolian-a.mid" << "drawaroot drawb drawc drawd drawe drawf drawg";

    // Locrian flattens every step but the fourth, so from C the b2 and b5 give C# and F#.
    const QString locrian = "1,b2,b3,4,b5,b6,b7";
    QTest::newRow("Locrian C") << "Locrian" << "C" << locrian << "C Locrian" << "C-C#-D#-F-F#-G#-A#-C"
                               << "midi/major/locrian-c.mid"
                               << "drawcroot drawcis drawdis drawf drawfis drawgis drawais";
    // D# Locrian keeps its closing root, so its notes label has eight names.
    QTest::newRow("Locrian D#") << "Locrian" << "D#/Eb" << locrian << "D# Locrian" << "D#-E-F#-G#-A-B-C#-D#"
                                << "midi/major/locrian-dis.mid"
                                << "drawdisroot drawe drawfis drawgis drawa drawb drawcis";
    QTest::newRow("Locrian E") << "Locrian" << "E" << locrian << "E Locrian" << "E-F-G-A-A#-C-D-E"
                               << "midi/major/locrian-e.mid" << "draweroot drawf drawg drawa drawais drawc drawd";
    // The b5 of G# is D; the key text is G#/Ab while the label and markers say G#.
    QTest::newRow("Locrian G#") << "Locrian" << "G#/Ab" << locrian << "G# Locrian" << "G#-A-B-C#-D-E-F#-G#"
                                << "midi/major/locrian-gis.mid"
                                << "drawgisroot drawa drawb drawcis drawd drawe drawfis";
    // B Locrian uses the seven natural notes, B up to A, and closes on B.
    QTest::newRow("Locrian B") << "Locrian" << "B" << locrian << "B Locrian" << "B-C-D-E-F-G-A-B"
                               << "midi/major/locrian-b.mid" << "drawbroot drawc drawd drawe drawf drawg drawa";
}

// The current row's values are checked by verifyDisplayRow, the same check TestMiscellaneous runs
// on its rows.
void TestMajorModes::displayRows()
{
    verifyDisplayRow();
}

void TestMajorModes::printRows_data()
{
    // Print rows go op, key text, scale label, notes label, MIDI column, marker words, and each
    // marker word starts with print instead of draw.
    addPrintRowColumns();

    // Paper shows the same shortened notes labels as the screen, and no print row sets what plays.
    QTest::newRow("prmixolydian C#") << "prmixolydian" << "C#/Db" << "C# Mixolydian" << "C#-D#-F-F#-G#-A#-B"
                                     << "<none>" << "printcisroot printdis printf printfis printgis printais printb";
    QTest::newRow("prmixolydian D#") << "prmixolydian" << "D#/Eb" << "D# Mixolydian" << "D#-F-G-G#-A#-C-C#"
                                     << "<none>" << "printdisroot printf printg printgis printais printc printcis";
    QTest::newRow("prmixolydian F#") << "prmixolydian" << "F#/Gb" << "F# Mixolydian" << "F#-G#-A#-B-C#-D#-E"
                                     << "<none>" << "printfisroot printgis printais printb printcis printdis printe";
    QTest::newRow("prmixolydian G") << "prmixolydian" << "G" << "G Mixolydian" << "G-A-B-C-D-E-F-G" << "<none>"
                                    << "printgroot printa printb printc printd printe printf";
    QTest::newRow("praeolian C#") << "praeolian" << "C#/Db" << "C# Aeolian" << "C#-D#-E-F#-G#-A-B" << "<none>"
                                  << "printcisroot printdis printe printfis printgis printa printb";
    QTest::newRow("praeolian F#") << "praeolian" << "F#/Gb" << "F# Aeolian" << "F#-G#-A-B-C#-D-E" << "<none>"
                                  << "printfisroot printgis printa printb printcis printd printe";
    QTest::newRow("praeolian A") << "praeolian" << "A" << "A Aeolian" << "A-B-C-D-E-F-G-A" << "<none>"
                                 << "printaroot printb printc printd printe printf printg";
    QTest::newRow("prlocrian D#") << "prlocrian" << "D#/Eb" << "D# Locrian" << "D#-E-F#-G#-A-B-C#-D#" << "<none>"
                                  << "printdisroot printe printfis printgis printa printb printcis";
    // F# Locrian closes on its root, so unlike the F# Mixolydian and F# Aeolian rows its notes
    // label has eight names.
    QTest::newRow("prlocrian F#") << "prlocrian" << "F#/Gb" << "F# Locrian" << "F#-G-A-B-C-D-E-F#" << "<none>"
                                  << "printfisroot printg printa printb printc printd printe";
    // The key text arrives in lower case but the expected label is still G# Locrian, so finding
    // the key row must not depend on letter case.
    QTest::newRow("prlocrian g#/ab, case ignored")
        << "prlocrian" << "g#/ab" << "G# Locrian" << "G#-A-B-C#-D-E-F#-G#" << "<none>"
        << "printgisroot printa printb printcis printd printe printfis";
    // In A# Locrian the b2 is B and the b5 is E, both written as naturals.
    QTest::newRow("prlocrian A#") << "prlocrian" << "A#/Bb" << "A# Locrian" << "A#-B-C#-D#-E-F#-G#-A#" << "<none>"
                                  << "printaisroot printb printcis printdis printe printfis printgis";
    QTest::newRow("prlocrian B") << "prlocrian" << "B" << "B Locrian" << "B-C-D-E-F-G-A-B" << "<none>"
                                 << "printbroot printc printd printe printf printg printa";
}

// Called with no argument, unlike the Miscellaneous print check, which passes a hide flag fetched
// from its table.
void TestMajorModes::printRows()
{
    verifyPrintRow();
}

// Builds a main() that runs every private slot without creating an application object.
QTEST_APPLESS_MAIN(TestMajorModes)
#include "test_major_modes.moc"
