// The folder "Miscellaneous Scales": rows quoted word for word, Chromatic in every key, Augmented's print steps.
#include "catalogue.h"
#include "exact_rows.h"

#include <QTest>

using namespace tonvista;
using namespace tonvista::testing;

// Checks the scales of the Miscellaneous Scales folder: exact rows through the shared verify
// helpers, plus direct catalogue checks on Chromatic's keys, Augmented's print flags and how the
// view and print lookups match names.
class TestMiscellaneous : public QObject {
    Q_OBJECT

private slots:
    void exactDisplayRows_data();
    void exactDisplayRows();
    void exactPrintRows_data();
    void exactPrintRows();
    void chromaticHasEveryKey();
    void augmentedPrintSteps();
    void dispatchIgnoresCaseButNeedsTheWholeText();
};

void TestMiscellaneous::exactDisplayRows_data()
{
    // Same column order as the major-mode rows: op, key text, pattern, label, notes label, MIDI
    // path, marker words.
    addDisplayRowColumns();

    // Chromatic has a row in every key, marks its root red and names its MIDI file.
    QTest::newRow("Chromatic C") << "Chromatic" << "C" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "C Chromatic"
                                 << "C-C#-D-D#-E-F-F#-G-G#-A-A#-B-C" << "midi/miscellaneous/chromatic-c.mid"
                                 << "drawcroot drawcis drawd drawdis drawe drawf drawfis drawg drawgis drawa drawais "
                                    "drawb";
    // Unlike the shortened major-mode labels, Chromatic C# closes on its root, giving thirteen
    // names and twelve markers.
    QTest::newRow("Chromatic C#") << "Chromatic" << "C#/Db" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "C# Chromatic"
                                  << "C#-D-D#-E-F-F#-G-G#-A-A#-B-C-C#" << "midi/miscellaneous/chromatic-cis.mid"
                                  << "drawcisroot drawd drawdis drawe drawf drawfis drawg drawgis drawa drawais drawb "
                                     "drawc";
    QTest::newRow("Chromatic B") << "Chromatic" << "B" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "B Chromatic"
                                 << "B-C-C#-D-D#-E-F-F#-G-G#-A-A#-B" << "midi/miscellaneous/chromatic-b.mid"
                                 << "drawbroot drawc drawcis drawd drawdis drawe drawf drawfis drawg drawgis drawa "
                                    "drawais";
    // Augmented's six steps from C: D# (#2), E, G, G# (#5), B, then the closing C.
    QTest::newRow("Augmented C") << "Augmented" << "C" << "1,#2,3,5,#5,7" << "C Augmented" << "C-D#-E-G-G#-B-C"
                                 << "midi/miscellaneous/augmented-c.mid"
                                 << "drawcroot drawdis drawe drawg drawgis drawb";
    // From C# the #2 is E and the 7 is C, and the label still closes on C#.
    QTest::newRow("Augmented C#") << "Augmented" << "C#/Db" << "1,#2,3,5,#5,7" << "C# Augmented"
                                  << "C#-E-F-G#-A-C-C#" << "midi/miscellaneous/augmented-cis.mid"
                                  << "drawcisroot drawe drawf drawgis drawa drawc";
    QTest::newRow("Augmented D#") << "Augmented" << "D#/Eb" << "1,#2,3,5,#5,7" << "D# Augmented"
                                  << "D#-F#-G-A#-B-D-D#" << "midi/miscellaneous/augmented-dis.mid"
                                  << "drawdisroot drawfis drawg drawais drawb drawd";
    // In B Augmented the #2 is D and the 7 is A#, both written with sharps or naturals only.
    QTest::newRow("Augmented B") << "Augmented" << "B" << "1,#2,3,5,#5,7" << "B Augmented" << "B-D-D#-F#-G-A#-B"
                                 << "midi/miscellaneous/augmented-b.mid"
                                 << "drawbroot drawd drawdis drawfis drawg drawais";
    // The op LydianMinor has no space while the label spells Lydian Minor. The pattern raises the
    // fourth and flattens the sixth and seventh.
    QTest::newRow("LydianMinor C") << "LydianMinor" << "C" << "1,2,3,#4,5,b6,b7" << "C Lydian Minor"
                                   << "C-D-E-F#-G-G#-A#-C" << "midi/miscellaneous/lydianminor-c.mid"
                                   << "drawcroot drawd drawe drawfis drawg drawgis drawais";
    QTest::newRow("LydianMinor F#") << "LydianMinor" << "F#/Gb" << "1,2,3,#4,5,b6,b7" << "F# Lydian Minor"
                                    << "F#-G#-A#-C-C#-D-E-F#" << "midi/miscellaneous/lydianminor-fis.mid"
                                    << "drawfisroot drawgis drawais drawc drawcis drawd drawe";
    QTest::newRow("LydianMinor A#") << "LydianMinor" << "A#/Bb" << "1,2,3,#4,5,b6,b7" << "A# Lydian Minor"
                                    << "A#-C-D-E-F-F#-G#-A#" << "midi/miscellaneous/lydianminor-ais.mid"
                                    << "drawaisroot drawc drawd drawe drawf drawfis drawgis";
    // From B the #4 is F, written as F and drawf.
    QTest::newRow("LydianMinor B") << "LydianMinor" << "B" << "1,2,3,#4,5,b6,b7" << "B Lydian Minor"
                                   << "B-C#-D#-F-F#-G-A-B" << "midi/miscellaneous/lydianminor-b.mid"
                                   << "drawbroot drawcis drawdis drawf drawfis drawg drawa";
}

void TestMiscellaneous::exactDisplayRows()
{
    verifyDisplayRow();
}

void TestMiscellaneous::exactPrintRows_data()
{
    addPrintRowColumns();
    // Declared after the shared print columns, so each row's last value is this hide flag.
    QTest::addColumn<bool>("hides");

    // Every print row here keeps the closing root in its notes label.
    QTest::newRow("prchromatic C") << "prchromatic" << "C" << "C Chromatic" << "C-C#-D-D#-E-F-F#-G-G#-A-A#-B-C"
                                   << "<none>"
                                   << "printcroot printcis printd printdis printe printf printfis printg printgis "
                                      "printa printais printb"
                                   << true;
    QTest::newRow("prchromatic C#") << "prchromatic" << "C#/Db" << "C# Chromatic"
                                    << "C#-D-D#-E-F-F#-G-G#-A-A#-B-C-C#" << "<none>"
                                    << "printcisroot printd printdis printe printf printfis printg printgis printa "
                                       "printais printb printc"
                                    << true;
    // Augmented hides the print window itself in C only; the other keys leave that to printing.
    QTest::newRow("praugmented C") << "praugmented" << "C" << "C Augmented" << "C-D#-E-G-G#-B-C" << "<none>"
                                   << "printcroot printdis printe printg printgis printb" << true;
    QTest::newRow("praugmented C#") << "praugmented" << "C#/Db" << "C# Augmented" << "C#-E-F-G#-A-C-C#" << "<none>"
                                    << "printcisroot printe printf printgis printa printc" << false;
    QTest::newRow("praugmented D#") << "praugmented" << "D#/Eb" << "D# Augmented" << "D#-F#-G-A#-B-D-D#" << "<none>"
                                    << "printdisroot printfis printg printais printb printd" << false;
    QTest::newRow("praugmented B") << "praugmented" << "B" << "B Augmented" << "B-D-D#-F#-G-A#-B" << "<none>"
                                   << "printbroot printd printdis printfis printg printais" << false;
    // Lydian Minor's print rows set hide in every listed key, as Chromatic's do.
    QTest::newRow("prlydianminor C") << "prlydianminor" << "C" << "C Lydian Minor" << "C-D-E-F#-G-G#-A#-C"
                                     << "<none>" << "printcroot printd printe printfis printg printgis printais"
                                     << true;
    QTest::newRow("prlydianminor A#") << "prlydianminor" << "A#/Bb" << "A# Lydian Minor" << "A#-C-D-E-F-F#-G#-A#"
                                      << "<none>" << "printaisroot printc printd printe printf printfis printgis"
                                      << true;
    QTest::newRow("prlydianminor B") << "prlydianminor" << "B" << "B Lydian Minor" << "B-C#-D#-F-F#-G-A-B"
                                     << "<none>" << "printbroot printcis printdis printf printfis printg printa"
                                     << true;
}

void TestMiscellaneous::exactPrintRows()
{
    QFETCH(bool, hides);
    // The flag is passed as an argument because the shared print columns do not include it.
    verifyPrintRow(hides);
}

void TestMiscellaneous::chromaticHasEveryKey()
{
    // Looks the scale up by its display op, then checks that its print op names the matching print
    // table.
    const ScaleEntry *scale = scaleByDisplayOp("Chromatic");
    QVERIFY(scale);
    QCOMPARE(scale->printOp, std::string("prchromatic"));
    // Walks the keys C to B as consecutive integers, so each of the twelve keys needs both a
    // display row and a print row.
    for (int key = C; key <= B; ++key) {
        const auto keyText = KeyText(key);
        // Rows are found by key text, such as C#/Db for C#, not by position.
        const auto *shown = rowForKey(scale->displayRows, keyText);
        QVERIFY2(shown, keyText.data());
        QCOMPARE(shown->scaleLabel, std::string(NoteName(key)) + " Chromatic");
        QCOMPARE(shown->markers.size(), std::size_t(12));
        // The first marker must be the key itself with its flag set to true.
        QCOMPARE(shown->markers.front(), (Marker{key, true}));
        // The path is built from KeySuffix, so C# gives chromatic-cis.mid, as in the display rows
        // above.
        QCOMPARE(field(shown->midiPath),
                 "midi/miscellaneous/chromatic-" + QString::fromUtf8(KeySuffix(key)) + ".mid");
        const auto *printed = rowForKey(scale->printRows, keyText);
        QVERIFY2(printed, keyText.data());
        // Every Chromatic print row both hides and prints, and it draws the same markers as the
        // screen.
        QVERIFY(printed->hide && printed->print);
        QCOMPARE(printed->markers, shown->markers);
    }
}

void TestMiscellaneous::augmentedPrintSteps()
{
    // Augmented alone sets the main window's pattern label when it prints.
    const ScaleEntry *augmented = scaleByPrintOp("praugmented");
    QVERIFY(augmented);
    QVERIFY(augmented->printPattern);
    QVERIFY(!scaleByPrintOp("prchromatic")->printPattern);
    QVERIFY(!scaleByPrintOp("prlydianminor")->printPattern);

    // Exactly kKeyCount print rows are read by index, so they must sit in key order from C to B.
    QCOMPARE(augmented->printRows.size(), std::size_t(kKeyCount));
    for (int key = C; key <= B; ++key) {
        const PrintKeyRow &row = augmented->printRows[key];
        QCOMPARE(QString::fromStdString(row.keyText), QString::fromUtf8(KeyText(key)));
        // Only C sets hide, while every key prints.
        QCOMPARE(row.hide, key == C);
        QVERIFY(row.print);
    }
}

void TestMiscellaneous::dispatchIgnoresCaseButNeedsTheWholeText()
{
    // The dispatch tests "Lydian minor"; the list shows "Lydian Minor".
    QCOMPARE(scaleToView("Lydian Minor"), scaleByDisplayOp("LydianMinor"));
    QCOMPARE(scaleToPrint("Lydian Minor"), scaleByPrintOp("prlydianminor"));
    // Letter case does not matter: LYDIAN MINOR finds the same entry.
    QCOMPARE(scaleToView("LYDIAN MINOR"), scaleByDisplayOp("LydianMinor"));
    // Lydian alone must not reach Lydian Minor, and Lydian Augmented must not reach Augmented, so
    // part of a name never matches.
    QVERIFY(scaleToView("Lydian") != scaleByDisplayOp("LydianMinor"));
    QVERIFY(scaleToView("Lydian Augmented") != scaleByDisplayOp("Augmented"));
    QVERIFY(scaleToPrint("Lydian Augmented") != scaleByPrintOp("praugmented"));
    QCOMPARE(scaleToView("chromatic"), scaleByDisplayOp("Chromatic"));
    QCOMPARE(scaleToPrint("Chromatic"), scaleByPrintOp("prchromatic"));
    // The folder's own name maps to no scale and yields a null pointer.
    QCOMPARE(scaleToView("Miscellaneous Scales"), nullptr);
}

// The same appless main as the other scale tests.
QTEST_APPLESS_MAIN(TestMiscellaneous)
#include "test_miscellaneous.moc"
