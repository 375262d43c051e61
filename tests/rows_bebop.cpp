// The folder "Bebop Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds one QTest row per bebop scale and key for the screen operations: seven strings in the order
// of the columns addDisplayRowColumns declares, namely operation, key as the key list writes it,
// interval pattern, scale label, notes label, MIDI file and markers. verifyDisplayRow finds the
// scale by the operation and the row by the key, then compares every field as text. A change to
// any catalogue string must therefore be made here too, character for character, with the markers
// kept in the same order.
void bebopScalesDisplayRows()
{
    // Worked example: 1,2,3,4,5,#5,6,7 on C gives C D E F G G# A B. The notes label repeats the
    // root at the end, nine names, while the markers name each of the eight notes once. The root
    // comes first with "root" added, and each sharp is written with "is", so G# becomes drawgis.
    QTest::newRow("BebopMajor C") << "BebopMajor" << "C" << "1,2,3,4,5,#5,6,7" << "C Bebop Major"
                                  << "C-D-E-F-G-G#-A-B-C" << "midi/bebop/bebopmajor-c.mid"
                                  << "drawcroot drawd drawe drawf drawg drawgis drawa drawb";
    // Ends on C, the last note, without the root again.
    QTest::newRow("BebopMajor C#") << "BebopMajor" << "C#/Db" << "1,2,3,4,5,#5,6,7" << "C# Bebop Major"
                                   << "C#-D#-F-F#-G#-A-A#-C" << "midi/bebop/bebopmajor-cis.mid"
                                   << "drawcisroot drawdis drawf drawfis drawgis drawa drawais drawc";
    // From D the added #5 falls on A# and the seventh on C#, so the marker list ends with drawcis.
    QTest::newRow("BebopMajor D") << "BebopMajor" << "D" << "1,2,3,4,5,#5,6,7" << "D Bebop Major"
                                  << "D-E-F#-G-A-A#-B-C#-D" << "midi/bebop/bebopmajor-d.mid"
                                  << "drawdroot drawe drawfis drawg drawa drawais drawb drawcis";
    // From G the #5 is D# and the seventh is F#.
    QTest::newRow("BebopMajor G") << "BebopMajor" << "G" << "1,2,3,4,5,#5,6,7" << "G Bebop Major"
                                  << "G-A-B-C-D-D#-E-F#-G" << "midi/bebop/bebopmajor-g.mid"
                                  << "drawgroot drawa drawb drawc drawd drawdis drawe drawfis";
    // The key column holds the key list's two-name text "A#/Bb", while the row tag and the scale
    // label use "A#". The notes run on past the octave's C, so the markers follow the scale's
    // order, not the alphabet's.
    QTest::newRow("BebopMajor A#") << "BebopMajor" << "A#/Bb" << "1,2,3,4,5,#5,6,7" << "A# Bebop Major"
                                   << "A#-C-D-D#-F-F#-G-A-A#" << "midi/bebop/bebopmajor-ais.mid"
                                   << "drawaisroot drawc drawd drawdis drawf drawfis drawg drawa";
    // 1,2,b3,3,4,5,6,b7 holds both thirds. On C the b3 is written D#, since these labels name each
    // black key by its sharp.
    QTest::newRow("BebopMinor C") << "BebopMinor" << "C" << "1,2,b3,3,4,5,6,b7" << "C Bebop Minor"
                                  << "C-D-D#-E-F-G-A-A#-C" << "midi/bebop/bebopminor-c.mid"
                                  << "drawcroot drawd drawdis drawe drawf drawg drawa drawais";
    // From A the two thirds are C and C#, and the b7 is G.
    QTest::newRow("BebopMinor A") << "BebopMinor" << "A" << "1,2,b3,3,4,5,6,b7" << "A Bebop Minor"
                                  << "A-B-C-C#-D-E-F#-G-A" << "midi/bebop/bebopminor-a.mid"
                                  << "drawaroot drawb drawc drawcis drawd drawe drawfis drawg";
    // From A# the two thirds are C# and D, and the b7 is G#.
    QTest::newRow("BebopMinor A#") << "BebopMinor" << "A#/Bb" << "1,2,b3,3,4,5,6,b7" << "A# Bebop Minor"
                                   << "A#-C-C#-D-D#-F-G-G#-A#" << "midi/bebop/bebopminor-ais.mid"
                                   << "drawaisroot drawc drawcis drawd drawdis drawf drawg drawgis";
    // From F# the two thirds are A and A#, and the b7 is E.
    QTest::newRow("BebopMinor F#") << "BebopMinor" << "F#/Gb" << "1,2,b3,3,4,5,6,b7" << "F# Bebop Minor"
                                   << "F#-G#-A-A#-B-C#-D#-E-F#" << "midi/bebop/bebopminor-fis.mid"
                                   << "drawfisroot drawgis drawa drawais drawb drawcis drawdis drawe";
    // 1,2,3,4,5,6,b7,7 holds both sevenths; on C they are A# and B, the last two markers.
    QTest::newRow("BebopDominant C") << "BebopDominant" << "C" << "1,2,3,4,5,6,b7,7" << "C Bebop Dominant"
                                     << "C-D-E-F-G-A-A#-B-C" << "midi/bebop/bebopdominant-c.mid"
                                     << "drawcroot drawd drawe drawf drawg drawa drawais drawb";
    // From C# the sevenths are B and C, so the notes label passes through C before closing on C#.
    QTest::newRow("BebopDominant C#") << "BebopDominant" << "C#/Db" << "1,2,3,4,5,6,b7,7" << "C# Bebop Dominant"
                                      << "C#-D#-F-F#-G#-A#-B-C-C#" << "midi/bebop/bebopdominant-cis.mid"
                                      << "drawcisroot drawdis drawf drawfis drawgis drawais drawb drawc";
    // From D the sevenths are C and C#.
    QTest::newRow("BebopDominant D") << "BebopDominant" << "D" << "1,2,3,4,5,6,b7,7" << "D Bebop Dominant"
                                     << "D-E-F#-G-A-B-C-C#-D" << "midi/bebop/bebopdominant-d.mid"
                                     << "drawdroot drawe drawfis drawg drawa drawb drawc drawcis";
    // From G# the sevenths are F# and G; only the first marker carries "root".
    QTest::newRow("BebopDominant G#") << "BebopDominant" << "G#/Ab" << "1,2,3,4,5,6,b7,7" << "G# Bebop Dominant"
                                      << "G#-A#-C-C#-D#-F-F#-G-G#" << "midi/bebop/bebopdominant-gis.mid"
                                      << "drawgisroot drawais drawc drawcis drawdis drawf drawfis drawg";
    // From A the sevenths are G and G#.
    QTest::newRow("BebopDominant A") << "BebopDominant" << "A" << "1,2,3,4,5,6,b7,7" << "A Bebop Dominant"
                                     << "A-B-C#-D-E-F#-G-G#-A" << "midi/bebop/bebopdominant-a.mid"
                                     << "drawaroot drawb drawcis drawd drawe drawfis drawg drawgis";
    // The key list's text where the other keys of two names give the sharp name alone.
    QTest::newRow("BebopDominant A#") << "BebopDominant" << "A#/Bb" << "1,2,3,4,5,6,b7,7" << "A#/Bb Bebop Dominant"
                                      << "A#-C-D-D#-F-G-G#-A-A#" << "midi/bebop/bebopdominant-ais.mid"
                                      << "drawaisroot drawc drawd drawdis drawf drawg drawgis drawa";
}

void bebopScalesPrintRows()
{
    // Same labels and notes as the screen row for C Bebop Major; only the marker prefix differs.
    QTest::newRow("prbebopmajor C") << "prbebopmajor" << "C" << "C Bebop Major" << "C-D-E-F-G-G#-A-B-C" << "<none>"
                                    << "printcroot printd printe printf printg printgis printa printb";
    // Paper shows the notes label of the screen, without the root again.
    QTest::newRow("prbebopmajor C#") << "prbebopmajor" << "C#/Db" << "C# Bebop Major" << "C#-D#-F-F#-G#-A-A#-C"
                                     << "<none>"
                                     << "printcisroot printdis printf printfis printgis printa printais printc";
    // D Bebop Major, matching the screen row note for note.
    QTest::newRow("prbebopmajor D") << "prbebopmajor" << "D" << "D Bebop Major" << "D-E-F#-G-A-A#-B-C#-D" << "<none>"
                                    << "printdroot printe printfis printg printa printais printb printcis";
    // From D the minor bebop thirds are F and F#, and the b7 is C.
    QTest::newRow("prbebopminor D") << "prbebopminor" << "D" << "D Bebop Minor" << "D-E-F-F#-G-A-B-C-D" << "<none>"
                                    << "printdroot printe printf printfis printg printa printb printc";
    // Matches the screen row for C Bebop Minor apart from the prefix.
    QTest::newRow("prbebopminor C") << "prbebopminor" << "C" << "C Bebop Minor" << "C-D-D#-E-F-G-A-A#-C" << "<none>"
                                    << "printcroot printd printdis printe printf printg printa printais";
    // Matches the screen row for F# Bebop Minor, with the key column again "F#/Gb".
    QTest::newRow("prbebopminor F#") << "prbebopminor" << "F#/Gb" << "F# Bebop Minor" << "F#-G#-A-A#-B-C#-D#-E-F#"
                                     << "<none>"
                                     << "printfisroot printgis printa printais printb printcis printdis printe";
    // Matches the screen row for C# Bebop Dominant.
    QTest::newRow("prbebopdominant C#") << "prbebopdominant" << "C#/Db" << "C# Bebop Dominant"
                                        << "C#-D#-F-F#-G#-A#-B-C-C#" << "<none>"
                                        << "printcisroot printdis printf printfis printgis printais printb printc";
    // From E the sevenths are D and D#.
    QTest::newRow("prbebopdominant E") << "prbebopdominant" << "E" << "E Bebop Dominant" << "E-F#-G#-A-B-C#-D-D#-E"
                                       << "<none>"
                                       << "printeroot printfis printgis printa printb printcis printd printdis";
    // Matches the screen row for A Bebop Dominant.
    QTest::newRow("prbebopdominant A") << "prbebopdominant" << "A" << "A Bebop Dominant" << "A-B-C#-D-E-F#-G-G#-A"
                                       << "<none>"
                                       << "printaroot printb printcis printd printe printfis printg printgis";
    // Paper names the key as the screen does.
    QTest::newRow("prbebopdominant A#") << "prbebopdominant" << "A#/Bb" << "A#/Bb Bebop Dominant"
                                        << "A#-C-D-D#-F-G-G#-A-A#" << "<none>"
                                        << "printaisroot printc printd printdis printf printg printgis printa";
    // From B the sevenths are A and A#.
    QTest::newRow("prbebopdominant B") << "prbebopdominant" << "B" << "B Bebop Dominant" << "B-C#-D#-E-F#-G#-A-A#-B"
                                       << "<none>"
                                       << "printbroot printcis printdis printe printfis printgis printa printais";
    // Print rows carry no pattern column. On C the half-diminished notes are C C# D# F F# G G# B,
    // giving eight markers with the root first.
    QTest::newRow("prbebophalfdiminished C") << "prbebophalfdiminished" << "C" << "C Bebop Half Diminished"
                                             << "C-C#-D#-F-F#-G-G#-B-C" << "<none>"
                                             << "printcroot printcis printdis printf printfis printg printgis printb";
    // The same steps from D give D D# F G G# A A# C#.
    QTest::newRow("prbebophalfdiminished D") << "prbebophalfdiminished" << "D" << "D Bebop Half Diminished"
                                             << "D-D#-F-G-G#-A-A#-C#-D" << "<none>"
                                             << "printdroot printdis printf printg printgis printa printais printcis";
}

} // namespace tonvista::testing
