// The folder "Harmonic Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds one QTest data row per scale and key for what the screen shows. Each row gives, in order:
// the scale id, the key as named in the key list, the interval formula, the title, the notes
// label, the MIDI file path and the space-separated element names. The key is a bare letter for
// naturals and "sharp/flat" otherwise. The row name is the scale id plus the sharp spelling of the
// key.
void harmonicScalesDisplayRows()
{
    // The notes label walks each degree up from the root and repeats the root at the end, so it
    // has one name more than the element list: seven degrees here give eight names and seven
    // elements. Element names are "draw" plus the lowercase note, and only the first carries
    // "root".
    QTest::newRow("HarmonicMajor C") << "HarmonicMajor" << "C" << "1,2,3,4,5,b6,7" << "C Harmonic Major"
                                     << "C-D-E-F-G-G#-B-C" << "midi/harmonic/harmonicmajor-c.mid"
                                     << "drawcroot drawd drawe drawf drawg drawgis drawb";
    // Only the key column shows "C#/Db". The title, label, MIDI stem and element names use the
    // sharp spelling alone: "C#" in text and "cis" in file and element names.
    QTest::newRow("HarmonicMajor C#") << "HarmonicMajor" << "C#/Db" << "1,2,3,4,5,b6,7" << "C# Harmonic Major"
                                      << "C#-D#-F-F#-G#-A-C-C#" << "midi/harmonic/harmonicmajor-cis.mid"
                                      << "drawcisroot drawdis drawf drawfis drawgis drawa drawc";
    // Flattened degrees are spelt by their sharp neighbour. The b6 of D is eight semitones up (2 +
    // 8 = 10), so it appears as A# and as "drawais".
    QTest::newRow("HarmonicMajor D") << "HarmonicMajor" << "D" << "1,2,3,4,5,b6,7" << "D Harmonic Major"
                                     << "D-E-F#-G-A-A#-C#-D" << "midi/harmonic/harmonicmajor-d.mid"
                                     << "drawdroot drawe drawfis drawg drawa drawais drawcis";
    // Degrees wrap past B: the b6 of F is 5 + 8 = 13, and 13 − 12 = 1 gives C#.
    QTest::newRow("HarmonicMajor F") << "HarmonicMajor" << "F" << "1,2,3,4,5,b6,7" << "F Harmonic Major"
                                     << "F-G-A-A#-C-C#-E-F" << "midi/harmonic/harmonicmajor-f.mid"
                                     << "drawfroot drawg drawa drawais drawc drawcis drawe";
    // Spelling follows the pitch, not letter order. The 7 of F# is 6 + 11 = 17, and 17 − 12 = 5
    // gives F, not E#, with "drawf" as its element.
    QTest::newRow("HarmonicMajor F#") << "HarmonicMajor" << "F#/Gb" << "1,2,3,4,5,b6,7" << "F# Harmonic Major"
                                      << "F#-G#-A#-B-C#-D-F-F#" << "midi/harmonic/harmonicmajor-fis.mid"
                                      << "drawfisroot drawgis drawais drawb drawcis drawd drawf";
    // The key column shows "A#/Bb", while the MIDI stem uses "ais" and the element names use
    // "drawais".
    QTest::newRow("HarmonicMajor A#") << "HarmonicMajor" << "A#/Bb" << "1,2,3,4,5,b6,7" << "A# Harmonic Major"
                                      << "A#-C-D-D#-F-F#-A-A#" << "midi/harmonic/harmonicmajor-ais.mid"
                                      << "drawaisroot drawc drawd drawdis drawf drawfis drawa";
    // The harmonic minor formula separates degrees with spaces, where the harmonic major rows use
    // commas. Each scale's formula is quoted with its own separators.
    QTest::newRow("HarmonicMinor C") << "HarmonicMinor" << "C" << "1 2 b3 4 5 b6 7" << "C Harmonic Minor"
                                     << "C-D-D#-F-G-G#-B-C" << "midi/harmonic/harmonicminor-c.mid"
                                     << "drawcroot drawd drawdis drawf drawg drawgis drawb";
    // Ends on C, the seventh, without the root again.
    QTest::newRow("HarmonicMinor C#") << "HarmonicMinor" << "C#/Db" << "1 2 b3 4 5 b6 7" << "C# Harmonic Minor"
                                      << "C#-D#-E-F#-G#-A-C" << "midi/harmonic/harmonicminor-cis.mid"
                                      << "drawcisroot drawdis drawe drawfis drawgis drawa drawc";
    // For D, the b3 is 2 + 3 = 5, a natural F, the b6 is A#, and the 7 (2 + 11 = 13, so 1) is C#.
    QTest::newRow("HarmonicMinor D") << "HarmonicMinor" << "D" << "1 2 b3 4 5 b6 7" << "D Harmonic Minor"
                                     << "D-E-F-G-A-A#-C#-D" << "midi/harmonic/harmonicminor-d.mid"
                                     << "drawdroot drawe drawf drawg drawa drawais drawcis";
    // For B, the 7 is 11 + 11 = 22, and 22 − 12 = 10 gives A#.
    QTest::newRow("HarmonicMinor B") << "HarmonicMinor" << "B" << "1 2 b3 4 5 b6 7" << "B Harmonic Minor"
                                     << "B-C#-D-E-F#-G-A#-B" << "midi/harmonic/harmonicminor-b.mid"
                                     << "drawbroot drawcis drawd drawe drawfis drawg drawais";
    // The double harmonic formula adds a b2, one semitone above the root (C#). Its MIDI stem
    // "doubleharmonic" drops "major", while the scale id and title keep it.
    QTest::newRow("DoubleHarmonicMajor C") << "DoubleHarmonicMajor" << "C" << "1,b2,3,4,5,b6,7"
                                           << "C Double Harmonic Major" << "C-C#-E-F-G-G#-B-C"
                                           << "midi/harmonic/doubleharmonic-c.mid"
                                           << "drawcroot drawcis drawe drawf drawg drawgis drawb";
    // F# spelt as every other sharp name, not "#F".
    QTest::newRow("DoubleHarmonicMajor C#") << "DoubleHarmonicMajor" << "C#/Db" << "1,b2,3,4,5,b6,7"
                                            << "C# Double Harmonic Major" << "C#-D-F-F#-G#-A-C-C#"
                                            << "midi/harmonic/doubleharmonic-cis.mid"
                                            << "drawcisroot drawd drawf drawfis drawgis drawa drawc";
    // For D, the b2 is 2 + 1 = 3, giving D# and "drawdis".
    QTest::newRow("DoubleHarmonicMajor D") << "DoubleHarmonicMajor" << "D" << "1,b2,3,4,5,b6,7"
                                           << "D Double Harmonic Major" << "D-D#-F#-G-A-A#-C#-D"
                                           << "midi/harmonic/doubleharmonic-d.mid"
                                           << "drawdroot drawdis drawfis drawg drawa drawais drawcis";
}

void harmonicScalesPrintRows()
{
    // Print ids are "pr" followed by the lowercased scale id. Title, label and elements match the
    // display row for the same key.
    QTest::newRow("prharmonicmajor D") << "prharmonicmajor" << "D" << "D Harmonic Major" << "D-E-F#-G-A-A#-C#-D"
                                       << "<none>" << "printdroot printe printfis printg printa printais printcis";
    QTest::newRow("prharmonicmajor A#") << "prharmonicmajor" << "A#/Bb" << "A# Harmonic Major"
                                        << "A#-C-D-D#-F-F#-A-A#" << "<none>"
                                        << "printaisroot printc printd printdis printf printfis printa";
    // This row has the same eight-name label and seven elements as the display row for C Harmonic
    // Minor, with "print" in place of "draw".
    QTest::newRow("prharmonicminor C") << "prharmonicminor" << "C" << "C Harmonic Minor" << "C-D-D#-F-G-G#-B-C"
                                       << "<none>" << "printcroot printd printdis printf printg printgis printb";
    // Paper shows the notes label of the screen, without the root again.
    QTest::newRow("prharmonicminor C#") << "prharmonicminor" << "C#/Db" << "C# Harmonic Minor" << "C#-D#-E-F#-G#-A-C"
                                        << "<none>" << "printcisroot printdis printe printfis printgis printa printc";
    QTest::newRow("prharmonicminor D") << "prharmonicminor" << "D" << "D Harmonic Minor" << "D-E-F-G-A-A#-C#-D"
                                       << "<none>" << "printdroot printe printf printg printa printais printcis";
    // The print id keeps "major", as the scale id does, although the MIDI stem of the display rows
    // drops it.
    QTest::newRow("prdoubleharmonicmajor C") << "prdoubleharmonicmajor" << "C" << "C Double Harmonic Major"
                                             << "C-C#-E-F-G-G#-B-C" << "<none>"
                                             << "printcroot printcis printe printf printg printgis printb";
    // Paper shows F# as the screen does.
    QTest::newRow("prdoubleharmonicmajor C#") << "prdoubleharmonicmajor" << "C#/Db" << "C# Double Harmonic Major"
                                              << "C#-D-F-F#-G#-A-C-C#" << "<none>"
                                              << "printcisroot printd printf printfis printgis printa printc";
    // The label and elements mirror the display row for D, including D# as the b2.
    QTest::newRow("prdoubleharmonicmajor D") << "prdoubleharmonicmajor" << "D" << "D Double Harmonic Major"
                                             << "D-D#-F#-G-A-A#-C#-D" << "<none>"
                                             << "printdroot printdis printfis printg printa printais printcis";
}

} // namespace tonvista::testing
