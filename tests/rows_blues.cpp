// The folder "Blues Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds the blues family's screen rows in the column order of addDisplayRowColumns.
// verifyDisplayRow checks each field as text, the markers included and in order.
void bluesScalesDisplayRows()
{
    // 1,b3,4,b5,5,b7 on A gives A C D D# E G: six markers, and a notes label of seven names
    // closing on A again.
    QTest::newRow("Blues A") << "Blues" << "A" << "1,b3,4,b5,5,b7" << "A Blues" << "A-C-D-D#-E-G-A"
                             << "midi/blues/blues-a.mid" << "drawaroot drawc drawd drawdis drawe drawg";
    // From B the b5 is written F and the b7 is A.
    QTest::newRow("Blues B") << "Blues" << "B" << "1,b3,4,b5,5,b7" << "B Blues" << "B-D-E-F-F#-A-B"
                             << "midi/blues/blues-b.mid" << "drawbroot drawd drawe drawf drawfis drawa";
    // From F# the b5 is C; the key column keeps the two-name "F#/Gb".
    QTest::newRow("Blues F#") << "Blues" << "F#/Gb" << "1,b3,4,b5,5,b7" << "F# Blues" << "F#-A-B-C-C#-E-F#"
                              << "midi/blues/blues-fis.mid" << "drawfisroot drawa drawb drawc drawcis drawe";
    // From E the b5 is A#, the only sharp in the row.
    QTest::newRow("Blues E") << "Blues" << "E" << "1,b3,4,b5,5,b7" << "E Blues" << "E-G-A-A#-B-D-E"
                             << "midi/blues/blues-e.mid" << "draweroot drawg drawa drawais drawb drawd";
    // MixoBlues adds the major third to the blues steps, so on C it holds both D# and E, giving
    // seven markers.
    QTest::newRow("MixoBlues C") << "MixoBlues" << "C" << "1,b3,3,4,b5,5,b7" << "C Mixo Blues" << "C-D#-E-F-F#-G-A#-C"
                                 << "midi/blues/mixoblues-c.mid"
                                 << "drawcroot drawdis drawe drawf drawfis drawg drawais";
    // From E the two thirds are G and G#.
    QTest::newRow("MixoBlues E") << "MixoBlues" << "E" << "1,b3,3,4,b5,5,b7" << "E Mixo Blues" << "E-G-G#-A-A#-B-D-E"
                                 << "midi/blues/mixoblues-e.mid"
                                 << "draweroot drawg drawgis drawa drawais drawb drawd";
    // From A# the two thirds are C# and D, and the b5 is E.
    QTest::newRow("MixoBlues A#") << "MixoBlues" << "A#/Bb" << "1,b3,3,4,b5,5,b7" << "A# Mixo Blues"
                                  << "A#-C#-D-D#-E-F-G#-A#" << "midi/blues/mixoblues-ais.mid"
                                  << "drawaisroot drawcis drawd drawdis drawe drawf drawgis";
    // 1,2,b3,3,5,6 has no fourth and no seventh, so on C there are six markers: C D D# E G A.
    QTest::newRow("MajorBlues C") << "MajorBlues" << "C" << "1,2,b3,3,5,6" << "C Major Blues" << "C-D-D#-E-G-A-C"
                                  << "midi/blues/majorblues-c.mid" << "drawcroot drawd drawdis drawe drawg drawa";
    // From D# the two thirds are F# and G.
    QTest::newRow("MajorBlues D#") << "MajorBlues" << "D#/Eb" << "1,2,b3,3,5,6" << "D# Major Blues"
                                   << "D#-F-F#-G-A#-C-D#" << "midi/blues/majorblues-dis.mid"
                                   << "drawdisroot drawf drawfis drawg drawais drawc";
    // From E the two thirds are G and G#.
    QTest::newRow("MajorBlues E") << "MajorBlues" << "E" << "1,2,b3,3,5,6" << "E Major Blues" << "E-F#-G-G#-B-C#-E"
                                  << "midi/blues/majorblues-e.mid" << "draweroot drawfis drawg drawgis drawb drawcis";
    // From F# the two thirds are A and A#.
    QTest::newRow("MajorBlues F#") << "MajorBlues" << "F#/Gb" << "1,2,b3,3,5,6" << "F# Major Blues"
                                   << "F#-G#-A-A#-C#-D#-F#" << "midi/blues/majorblues-fis.mid"
                                   << "drawfisroot drawgis drawa drawais drawcis drawdis";
    // From G# the two thirds are B and C.
    QTest::newRow("MajorBlues G#") << "MajorBlues" << "G#/Ab" << "1,2,b3,3,5,6" << "G# Major Blues"
                                   << "G#-A#-B-C-D#-F-G#" << "midi/blues/majorblues-gis.mid"
                                   << "drawgisroot drawais drawb drawc drawdis drawf";
    // From A the two thirds are C and C#.
    QTest::newRow("MajorBlues A") << "MajorBlues" << "A" << "1,2,b3,3,5,6" << "A Major Blues" << "A-B-C-C#-E-F#-A"
                                  << "midi/blues/majorblues-a.mid" << "drawaroot drawb drawc drawcis drawe drawfis";
}

void bluesScalesPrintRows()
{
    // Same labels and markers as the screen row for A Blues, apart from the prefix.
    QTest::newRow("prblues A") << "prblues" << "A" << "A Blues" << "A-C-D-D#-E-G-A" << "<none>"
                               << "printaroot printc printd printdis printe printg";
    // Matches the screen row for B Blues.
    QTest::newRow("prblues B") << "prblues" << "B" << "B Blues" << "B-D-E-F-F#-A-B" << "<none>"
                               << "printbroot printd printe printf printfis printa";
    // Matches the screen row for F# Blues.
    QTest::newRow("prblues F#") << "prblues" << "F#/Gb" << "F# Blues" << "F#-A-B-C-C#-E-F#" << "<none>"
                                << "printfisroot printa printb printc printcis printe";
    // Matches the screen row for C Mixo Blues.
    QTest::newRow("prmixoblues C") << "prmixoblues" << "C" << "C Mixo Blues" << "C-D#-E-F-F#-G-A#-C" << "<none>"
                                   << "printcroot printdis printe printf printfis printg printais";
    // Matches the screen row for A# Mixo Blues.
    QTest::newRow("prmixoblues A#") << "prmixoblues" << "A#/Bb" << "A# Mixo Blues" << "A#-C#-D-D#-E-F-G#-A#"
                                    << "<none>" << "printaisroot printcis printd printdis printe printf printgis";
    // Matches the screen row for F# Major Blues.
    QTest::newRow("prmajorblues F#") << "prmajorblues" << "F#/Gb" << "F# Major Blues" << "F#-G#-A-A#-C#-D#-F#"
                                     << "<none>" << "printfisroot printgis printa printais printcis printdis";
    // Matches the screen row for A Major Blues.
    QTest::newRow("prmajorblues A") << "prmajorblues" << "A" << "A Major Blues" << "A-B-C-C#-E-F#-A" << "<none>"
                                    << "printaroot printb printc printcis printe printfis";
}

} // namespace tonvista::testing
