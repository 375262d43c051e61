// The folder "Symmetric Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds display rows for the whole-tone and diminished scales, in the same seven columns and order
// as the other families: operation, key text, pattern, scale label, notes label, MIDI file and
// marker names.
void symmetricScalesDisplayRows()
{
    // Six degrees two semitones apart: from C they give C, D, E, F#, G# and A#, so the notes label
    // names seven notes with the root repeated.
    const QString wholeTone = "1,2,3,#4,#5,b7";
    QTest::newRow("WholeTone C") << "WholeTone" << "C" << wholeTone << "C Whole Tone" << "C-D-E-F#-G#-A#-C"
                                 << "midi/symmetric/wholetone-c.mid"
                                 << "drawcroot drawd drawe drawfis drawgis drawais";
    // From D# the whole steps give D#, F, G, A, B and C#, so only the root and the last note are
    // sharps.
    QTest::newRow("WholeTone D#") << "WholeTone" << "D#/Eb" << wholeTone << "D# Whole Tone" << "D#-F-G-A-B-C#-D#"
                                  << "midi/symmetric/wholetone-dis.mid"
                                  << "drawdisroot drawf drawg drawa drawb drawcis";
    // Holds the same six pitch classes as the D# row, only rotated to start on F; the labels and
    // the root marker follow the new root.
    QTest::newRow("WholeTone F") << "WholeTone" << "F" << wholeTone << "F Whole Tone" << "F-G-A-B-C#-D#-F"
                                 << "midi/symmetric/wholetone-f.mid" << "drawfroot drawg drawa drawb drawcis drawdis";
    // Holds the same six pitch classes as the C row, starting at G#.
    QTest::newRow("WholeTone G#") << "WholeTone" << "G#/Ab" << wholeTone << "G# Whole Tone" << "G#-A#-C-D-E-F#-G#"
                                  << "midi/symmetric/wholetone-gis.mid"
                                  << "drawgisroot drawais drawc drawd drawe drawfis";
    QTest::newRow("WholeTone A#") << "WholeTone" << "A#/Bb" << wholeTone << "A# Whole Tone" << "A#-C-D-E-F#-G#-A#"
                                  << "midi/symmetric/wholetone-ais.mid"
                                  << "drawaisroot drawc drawd drawe drawfis drawgis";

    // The diminished patterns are separated by blanks, as shown.
    const QString wholeHalf = "1 2 b3 4 b5 b6 6 7";
    // Eight notes alternating whole and half steps. From C, b3, b5 and b6 come out as D#, F# and
    // G#, giving C, D, D#, F, F#, G#, A and B.
    QTest::newRow("DiminishedWholeHalf C") << "DiminishedWholeHalf" << "C" << wholeHalf << "C Diminished Whole Half"
                                           << "C-D-D#-F-F#-G#-A-B-C" << "midi/symmetric/wholehalf-c.mid"
                                           << "drawcroot drawd drawdis drawf drawfis drawgis drawa drawb";
    // The lower-case key text g#/ab must give the same upper-case G# labels as an upper-case key
    // would. The last scale note, G, sits a half step below the repeated root.
    QTest::newRow("DiminishedWholeHalf g#/ab, case ignored")
        << "DiminishedWholeHalf" << "g#/ab" << wholeHalf << "G# Diminished Whole Half" << "G#-A#-B-C#-D-E-F-G-G#"
        << "midi/symmetric/wholehalf-gis.mid" << "drawgisroot drawais drawb drawcis drawd drawe drawf drawg";
    QTest::newRow("DiminishedWholeHalf A#") << "DiminishedWholeHalf" << "A#/Bb" << wholeHalf
                                            << "A# Diminished Whole Half" << "A#-C-C#-D#-E-F#-G-A-A#"
                                            << "midi/symmetric/wholehalf-ais.mid"
                                            << "drawaisroot drawc drawcis drawdis drawe drawfis drawg drawa";

    // The half step comes first. From C, b2 and #2 become C# and D#, giving C, C#, D#, E, F#, G, A
    // and A#.
    const QString halfWhole = "1 b2 #2 3 #4 5 6 b7";
    QTest::newRow("DiminishedHalfWhole C") << "DiminishedHalfWhole" << "C" << halfWhole << "C Diminished Half Whole"
                                           << "C-C#-D#-E-F#-G-A-A#-C" << "midi/symmetric/halfwhole-c.mid"
                                           << "drawcroot drawcis drawdis drawe drawfis drawg drawa drawais";
    // Lower-case key text again, expecting C# in the labels, cis in the markers and in the MIDI
    // file name.
    QTest::newRow("DiminishedHalfWhole c#/db, case ignored")
        << "DiminishedHalfWhole" << "c#/db" << halfWhole << "C# Diminished Half Whole" << "C#-D-E-F-G-G#-A#-B-C#"
        << "midi/symmetric/halfwhole-cis.mid" << "drawcisroot drawd drawe drawf drawg drawgis drawais drawb";
    QTest::newRow("DiminishedHalfWhole D#") << "DiminishedHalfWhole" << "D#/Eb" << halfWhole
                                            << "D# Diminished Half Whole" << "D#-E-F#-G-A-A#-C-C#-D#"
                                            << "midi/symmetric/halfwhole-dis.mid"
                                            << "drawdisroot drawe drawfis drawg drawa drawais drawc drawcis";
    // From B the pattern crosses the octave at once, B then C, and the notes label still ends back
    // on B.
    QTest::newRow("DiminishedHalfWhole B") << "DiminishedHalfWhole" << "B" << halfWhole << "B Diminished Half Whole"
                                           << "B-C-D-D#-F-F#-G#-A-B" << "midi/symmetric/halfwhole-b.mid"
                                           << "drawbroot drawc drawd drawdis drawf drawfis drawgis drawa";
}

void symmetricScalesPrintRows()
{
    // Labels and note order match the display rows for C and D# word for word.
    QTest::newRow("prwholetone C") << "prwholetone" << "C" << "C Whole Tone" << "C-D-E-F#-G#-A#-C" << "<none>"
                                   << "printcroot printd printe printfis printgis printais";
    QTest::newRow("prwholetone D#") << "prwholetone" << "D#/Eb" << "D# Whole Tone" << "D#-F-G-A-B-C#-D#" << "<none>"
                                    << "printdisroot printf printg printa printb printcis";
    QTest::newRow("prDiminishedWholeHalf C") << "prDiminishedWholeHalf" << "C" << "C Diminished Whole Half"
                                             << "C-D-D#-F-F#-G#-A-B-C" << "<none>"
                                             << "printcroot printd printdis printf printfis printgis printa printb";
    QTest::newRow("prDiminishedHalfWhole C") << "prDiminishedHalfWhole" << "C" << "C Diminished Half Whole"
                                             << "C-C#-D#-E-F#-G-A-A#-C" << "<none>"
                                             << "printcroot printcis printdis printe printfis printg printa printais";
    QTest::newRow("prDiminishedHalfWhole D#") << "prDiminishedHalfWhole" << "D#/Eb" << "D# Diminished Half Whole"
                                              << "D#-E-F#-G-A-A#-C-C#-D#" << "<none>"
                                              << "printdisroot printe printfis printg printa printais printc printcis";
}

} // namespace tonvista::testing
