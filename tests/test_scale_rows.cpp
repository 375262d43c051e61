// Every scale family's rows quoted word for word, and the few checks that belong to one scale.
#include "catalogue.h"
#include "exact_rows.h"
#include "scale_rows.h"

#include <QTest>

using namespace tonvista;
using namespace tonvista::testing;

// Each _data slot fills rows that its matching slot then checks, once per row.
class TestScaleRows : public QObject {
    Q_OBJECT

private slots:
    void displayRows_data();
    void displayRows();
    void printRows_data();
    void printRows();
    void augmentedPrintRows_data();
    void augmentedPrintRows();
    void augmentedPrintSteps();
    void chromaticHasEveryKey();
    void halfDiminishedIsSpelledInFull();
    void printingSetsThePattern_data();
    void printingSetsThePattern();
    void everyKeyNamesItsMidiFile_data();
    void everyKeyNamesItsMidiFile();
};

void TestScaleRows::displayRows_data()
{
    // The columns must exist before any family adds rows, so this call comes first.
    addDisplayRowColumns();
    majorModesDisplayRows();
    melodicMinorModesDisplayRows();
    symmetricScalesDisplayRows();
    pentatonicScalesDisplayRows();
    bluesScalesDisplayRows();
    bebopScalesDisplayRows();
    harmonicScalesDisplayRows();
    japaneseScalesDisplayRows();
    exoticScalesDisplayRows();
    miscellaneousScalesDisplayRows();
}

void TestScaleRows::displayRows()
{
    // The check itself lives in verifyDisplayRow, run once for each display row added above.
    verifyDisplayRow();
}

void TestScaleRows::printRows_data()
{
    // These are the same families as displayRows_data but with no miscellaneous call. Chromatic,
    // Augmented and Lydian Minor print rows come from augmentedPrintRows_data.
    addPrintRowColumns();
    majorModesPrintRows();
    melodicMinorModesPrintRows();
    symmetricScalesPrintRows();
    pentatonicScalesPrintRows();
    bluesScalesPrintRows();
    bebopScalesPrintRows();
    harmonicScalesPrintRows();
    japaneseScalesPrintRows();
    exoticScalesPrintRows();
}

void TestScaleRows::printRows()
{
    verifyPrintRow();
}

// Chromatic, Augmented and Lydian Minor on paper, with whether the row hides the print window.
void TestScaleRows::augmentedPrintRows_data()
{
    addPrintRowColumns();
    // hides is appended after the shared print-row columns, so each row below ends with that bool.
    QTest::addColumn<bool>("hides");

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
    // C# Augmented does not hide the print window, unlike C Augmented above.
    QTest::newRow("praugmented C#") << "praugmented" << "C#/Db" << "C# Augmented" << "C#-E-F-G#-A-C-C#" << "<none>"
                                    << "printcisroot printe printf printgis printa printc" << false;
    QTest::newRow("praugmented D#") << "praugmented" << "D#/Eb" << "D# Augmented" << "D#-F#-G-A#-B-D-D#" << "<none>"
                                    << "printdisroot printfis printg printais printb printd" << false;
    QTest::newRow("praugmented B") << "praugmented" << "B" << "B Augmented" << "B-D-D#-F#-G-A#-B" << "<none>"
                                   << "printbroot printd printdis printfis printg printais" << false;
    QTest::newRow("prlydianminor C") << "prlydianminor" << "C" << "C Lydian Minor" << "C-D-E-F#-G-G#-A#-C"
                                     << "<none>" << "printcroot printd printe printfis printg printgis printais"
                                     << true;
    QTest::newRow("prlydianminor A#") << "prlydianminor" << "A#/Bb" << "A# Lydian Minor" << "A#-C-D-E-F-F#-G#-A#"
                                      << "<none>" << "printaisroot printc printd printe printf printfis printgis"
                                      << true;
    // Every Lydian Minor row here hides the print window.
    QTest::newRow("prlydianminor B") << "prlydianminor" << "B" << "B Lydian Minor" << "B-C#-D#-F-F#-G-A-B"
                                     << "<none>" << "printbroot printcis printdis printf printfis printg printa"
                                     << true;
}

void TestScaleRows::augmentedPrintRows()
{
    QFETCH(bool, hides);
    // hides goes to the verifyPrintRow overload that also checks the row's hide flag.
    verifyPrintRow(hides);
}

void TestScaleRows::augmentedPrintSteps()
{
    // Augmented alone sets the main window's pattern label when it prints.
    const ScaleEntry *augmented = scaleByPrintOp("praugmented");
    QVERIFY(augmented);
    QVERIFY(augmented->printPattern);
    QVERIFY(!scaleByPrintOp("prchromatic")->printPattern);
    QVERIFY(!scaleByPrintOp("prlydianminor")->printPattern);

    // There is one print row per key, indexed by key.
    QCOMPARE(augmented->printRows.size(), std::size_t(kKeyCount));
    for (int key = C; key <= B; ++key) {
        const PrintKeyRow &row = augmented->printRows[key];
        QCOMPARE(QString::fromStdString(row.keyText), QString::fromUtf8(KeyText(key)));
        // Only C hides the window, and every key prints. That matches the praugmented rows above.
        QCOMPARE(row.hide, key == C);
        QVERIFY(row.print);
    }
}

void TestScaleRows::chromaticHasEveryKey()
{
    const ScaleEntry *scale = scaleByDisplayOp("Chromatic");
    QVERIFY(scale);
    // The display op and the print op name the same entry.
    QCOMPARE(scale->printOp, std::string("prchromatic"));
    for (int key = C; key <= B; ++key) {
        const auto keyText = KeyText(key);
        const auto *shown = rowForKey(scale->displayRows, keyText);
        QVERIFY2(shown, keyText.data());
        QCOMPARE(shown->scaleLabel, std::string(NoteName(key)) + " Chromatic");
        QCOMPARE(shown->markers.size(), std::size_t(12));
        // The first of the 12 markers is the key itself, as a root.
        QCOMPARE(shown->markers.front(), (Marker{key, true}));
        // The MIDI path is built from the key's suffix, e.g. "midi/miscellaneous/chromatic-" +
        // KeySuffix(key) + ".mid".
        QCOMPARE(field(shown->midiPath),
                 "midi/miscellaneous/chromatic-" + QString::fromUtf8(KeySuffix(key)) + ".mid");
        const auto *printed = rowForKey(scale->printRows, keyText);
        QVERIFY2(printed, keyText.data());
        // Every Chromatic print row both hides and prints, and marks the same notes as the display
        // row.
        QVERIFY(printed->hide && printed->print);
        QCOMPARE(printed->markers, shown->markers);
    }
}

void TestScaleRows::halfDiminishedIsSpelledInFull()
{
    const ScaleEntry *scale = scaleByDisplayOp("BebopHalfDiminished");
    QVERIFY(scale);
    // Print and display rows pair up by index.
    QCOMPARE(scale->printRows.size(), scale->displayRows.size());
    for (std::size_t key = 0; key < scale->displayRows.size(); ++key) {
        // The label is derived from the row index as a key, so rows must be in key order. "Half
        // Diminished" is written out in every one.
        const std::string label = std::string(NoteName(int(key))) + " Bebop Half Diminished";
        QCOMPARE(scale->displayRows[key].scaleLabel, label);
        QCOMPARE(scale->printRows[key].scaleLabel, label);
    }
}

void TestScaleRows::printingSetsThePattern_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("printSetsPattern");

    // Only these two also write the main window's pattern label when they print.
    QTest::newRow("Japanese (In Sen)") << "Japanese (In Sen)" << "1,b2,4,5,b7" << true;
    QTest::newRow("Hon Kumoi Shiouzhi") << "Hon Kumoi Shiouzhi" << "1,b2,4,5,b6" << true;
    QTest::newRow("Iwato") << "Iwato" << "1-b2-4-b5-b7" << false;
    QTest::newRow("Yo") << "Yo" << "1-2-4-5-6" << false;
    QTest::newRow("Hirajoshi") << "Hirajoshi" << "1,2,b3,5,b6" << false;
    QTest::newRow("Ichikosucho") << "Ichikosucho" << "1,2,3,4,#4,5,6,7" << false;
    QTest::newRow("Taishikicho") << "Taishikicho" << "1,2,3,4,#4,5,6,#6,7" << false;
    QTest::newRow("Kumoi") << "Kumoi" << "1,2,b3,5,6" << false;
}

void TestScaleRows::printingSetsThePattern()
{
    QFETCH(QString, entry);
    QFETCH(QString, pattern);
    QFETCH(bool, printSetsPattern);

    // Looked up by the entry's display name rather than by an op.
    const ScaleEntry *scale = scaleToPrint(entry.toStdString());
    QVERIFY(scale);
    QCOMPARE(scale->printPattern, printSetsPattern);
    QCOMPARE(QString::fromStdString(scale->pattern), pattern);
}

void TestScaleRows::everyKeyNamesItsMidiFile_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("stem");
    QTest::newRow("HungarianMinor") << "HungarianMinor" << "hungarianminor";
    QTest::newRow("HungarianMajor") << "HungarianMajor" << "hungarianmajor";
    QTest::newRow("PhrygianDominant") << "PhrygianDominant" << "phrygiandominant";
    QTest::newRow("NeapolitanMinor") << "NeapolitanMinor" << "neapolitanminor";
    QTest::newRow("NeapolitanMajor") << "NeapolitanMajor" << "neapolitanmajor";
    QTest::newRow("Enigmatic") << "Enigmatic" << "enigmatic";
    QTest::newRow("EightToneSpanish") << "EightToneSpanish" << "eighttonespanish";
    QTest::newRow("Balinese") << "Balinese" << "balinese";
    QTest::newRow("Oriental") << "Oriental" << "oriental";
    QTest::newRow("Prometheus") << "Prometheus" << "prometheus";
    QTest::newRow("Symmetrical") << "Symmetrical" << "symmetrical";
    QTest::newRow("MajorLocrian") << "MajorLocrian" << "majorlocrian";
}

void TestScaleRows::everyKeyNamesItsMidiFile()
{
    QFETCH(QString, op);
    QFETCH(QString, stem);
    const ScaleEntry *scale = scaleByDisplayOp(op.toStdString());
    QVERIFY(scale);
    // There are 12 rows per list, indexed by key, so shown and printed rows share an index.
    QCOMPARE(scale->displayRows.size(), std::size_t(kKeyCount));
    QCOMPARE(scale->printRows.size(), std::size_t(kKeyCount));
    for (int key = C; key <= B; ++key) {
        const ScaleKeyRow &shown = scale->displayRows[key];
        QCOMPARE(QString::fromStdString(shown.keyText), QString::fromUtf8(KeyText(key)));
        // For example, HungarianMinor in key k must name "midi/exotic/hungarianminor-" +
        // KeySuffix(k) + ".mid".
        QCOMPARE(field(shown.midiPath),
                 "midi/exotic/" + stem + "-" + QString::fromUtf8(KeySuffix(key)) + ".mid");
        QCOMPARE(field(scale->printRows[key].midiPath), QString("<none>"));
    }
}

// QTEST_APPLESS_MAIN creates no QApplication; these tests read only catalogue data.
QTEST_APPLESS_MAIN(TestScaleRows)
#include "test_scale_rows.moc"
