// The folder "Exotic Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds the exotic family's screen rows, seven strings each in the column order
// addDisplayRowColumns declares. Each row's notes follow from its pattern: each degree counts
// semitones up from the key, with a flat or sharp moving it one down or up, and every black key is
// named by its sharp. The markers name each note once, in scale order, with the root first.
void exoticScalesDisplayRows()
{
    // Hungarian Minor and Major now name their MIDI files like the other exotic scales.
    QTest::newRow("HungarianMinor C") << "HungarianMinor" << "C" << "1,2,b3,#4,5,b6,7" << "C Hungarian Minor"
                                      << "C-D-D#-F#-G-G#-B-C" << "midi/exotic/hungarianminor-c.mid"
                                      << "drawcroot drawd drawdis drawfis drawg drawgis drawb";
    // Hungarian Minor is 1,2,b3,#4,5,b6,7; from C# the #4 is G and the seventh is C.
    QTest::newRow("HungarianMinor C#") << "HungarianMinor" << "C#/Db" << "1,2,b3,#4,5,b6,7" << "C# Hungarian Minor"
                                       << "C#-D#-E-G-G#-A-C-C#" << "midi/exotic/hungarianminor-cis.mid"
                                       << "drawcisroot drawdis drawe drawg drawgis drawa drawc";
    // From E the notes are E F# G A# B C D#.
    QTest::newRow("HungarianMinor E") << "HungarianMinor" << "E" << "1,2,b3,#4,5,b6,7" << "E Hungarian Minor"
                                      << "E-F#-G-A#-B-C-D#-E" << "midi/exotic/hungarianminor-e.mid"
                                      << "draweroot drawfis drawg drawais drawb drawc drawdis";
    // From F the #4 is B and the b6 is C#.
    QTest::newRow("HungarianMinor F") << "HungarianMinor" << "F" << "1,2,b3,#4,5,b6,7" << "F Hungarian Minor"
                                      << "F-G-G#-B-C-C#-E-F" << "midi/exotic/hungarianminor-f.mid"
                                      << "drawfroot drawg drawgis drawb drawc drawcis drawe";
    // From F# the b3 is A, the #4 C, the b6 D and the seventh F.
    QTest::newRow("HungarianMinor F#") << "HungarianMinor" << "F#/Gb" << "1,2,b3,#4,5,b6,7" << "F# Hungarian Minor"
                                       << "F#-G#-A-C-C#-D-F-F#" << "midi/exotic/hungarianminor-fis.mid"
                                       << "drawfisroot drawgis drawa drawc drawcis drawd drawf";
    // From G# the seventh is G, one semitone below the closing root.
    QTest::newRow("HungarianMinor G#") << "HungarianMinor" << "G#/Ab" << "1,2,b3,#4,5,b6,7" << "G# Hungarian Minor"
                                       << "G#-A#-B-D-D#-E-G-G#" << "midi/exotic/hungarianminor-gis.mid"
                                       << "drawgisroot drawais drawb drawd drawdis drawe drawg";
    // From A the #4 is D# and the seventh is G#.
    QTest::newRow("HungarianMinor A") << "HungarianMinor" << "A" << "1,2,b3,#4,5,b6,7" << "A Hungarian Minor"
                                      << "A-B-C-D#-E-F-G#-A" << "midi/exotic/hungarianminor-a.mid"
                                      << "drawaroot drawb drawc drawdis drawe drawf drawgis";
    // Hungarian Major is 1,#2,3,#4,5,6,b7; from D the #2 is F, written apart from the third, F#.
    QTest::newRow("HungarianMajor D") << "HungarianMajor" << "D" << "1,#2,3,#4,5,6,b7" << "D Hungarian Major"
                                      << "D-F-F#-G#-A-B-C-D" << "midi/exotic/hungarianmajor-d.mid"
                                      << "drawdroot drawf drawfis drawgis drawa drawb drawc";
    // From D# the #2 is F# and the third is G.
    QTest::newRow("HungarianMajor D#") << "HungarianMajor" << "D#/Eb" << "1,#2,3,#4,5,6,b7" << "D# Hungarian Major"
                                       << "D#-F#-G-A-A#-C-C#-D#" << "midi/exotic/hungarianmajor-dis.mid"
                                       << "drawdisroot drawfis drawg drawa drawais drawc drawcis";
    // From F# the #2 is A and the third is A#.
    QTest::newRow("HungarianMajor F#") << "HungarianMajor" << "F#/Gb" << "1,#2,3,#4,5,6,b7" << "F# Hungarian Major"
                                       << "F#-A-A#-C-C#-D#-E-F#" << "midi/exotic/hungarianmajor-fis.mid"
                                       << "drawfisroot drawa drawais drawc drawcis drawdis drawe";
    // Phrygian Dominant is 1,b2,3,4,5,b6,b7; from C# the b2 is D and the third is F.
    QTest::newRow("PhrygianDominant C#") << "PhrygianDominant" << "C#/Db" << "1,b2,3,4,5,b6,b7"
                                         << "C# Phrygian Dominant" << "C#-D-F-F#-G#-A-B-C#"
                                         << "midi/exotic/phrygiandominant-cis.mid"
                                         << "drawcisroot drawd drawf drawfis drawgis drawa drawb";
    // From E the notes are E F G# A B C D, giving seven markers.
    QTest::newRow("PhrygianDominant E") << "PhrygianDominant" << "E" << "1,b2,3,4,5,b6,b7" << "E Phrygian Dominant"
                                        << "E-F-G#-A-B-C-D-E" << "midi/exotic/phrygiandominant-e.mid"
                                        << "draweroot drawf drawgis drawa drawb drawc drawd";
    // From G the b2 is G# and the b6 is D#.
    QTest::newRow("PhrygianDominant G") << "PhrygianDominant" << "G" << "1,b2,3,4,5,b6,b7" << "G Phrygian Dominant"
                                        << "G-G#-B-C-D-D#-F-G" << "midi/exotic/phrygiandominant-g.mid"
                                        << "drawgroot drawgis drawb drawc drawd drawdis drawf";
    // From A# the b2 is B and the third is D.
    QTest::newRow("PhrygianDominant A#") << "PhrygianDominant" << "A#/Bb" << "1,b2,3,4,5,b6,b7"
                                         << "A# Phrygian Dominant" << "A#-B-D-D#-F-F#-G#-A#"
                                         << "midi/exotic/phrygiandominant-ais.mid"
                                         << "drawaisroot drawb drawd drawdis drawf drawfis drawgis";
    // From B the b2 is C and the b6 is G.
    QTest::newRow("PhrygianDominant B") << "PhrygianDominant" << "B" << "1,b2,3,4,5,b6,b7" << "B Phrygian Dominant"
                                        << "B-C-D#-E-F#-G-A-B" << "midi/exotic/phrygiandominant-b.mid"
                                        << "drawbroot drawc drawdis drawe drawfis drawg drawa";
    // Neapolitan Minor is 1,b2,b3,4,5,b6,7; from C it holds the b2 C#, the b3 D# and B as the
    // seventh.
    QTest::newRow("NeapolitanMinor C") << "NeapolitanMinor" << "C" << "1,b2,b3,4,5,b6,7" << "C Neapolitan Minor"
                                       << "C-C#-D#-F-G-G#-B-C" << "midi/exotic/neapolitanminor-c.mid"
                                       << "drawcroot drawcis drawdis drawf drawg drawgis drawb";
    // From C# the b2 is D, the b3 E and the seventh C.
    QTest::newRow("NeapolitanMinor C#") << "NeapolitanMinor" << "C#/Db" << "1,b2,b3,4,5,b6,7" << "C# Neapolitan Minor"
                                        << "C#-D-E-F#-G#-A-C-C#" << "midi/exotic/neapolitanminor-cis.mid"
                                        << "drawcisroot drawd drawe drawfis drawgis drawa drawc";
    // From A# the b6 is F# and the seventh is A.
    QTest::newRow("NeapolitanMinor A#") << "NeapolitanMinor" << "A#/Bb" << "1,b2,b3,4,5,b6,7" << "A# Neapolitan Minor"
                                        << "A#-B-C#-D#-F-F#-A-A#" << "midi/exotic/neapolitanminor-ais.mid"
                                        << "drawaisroot drawb drawcis drawdis drawf drawfis drawa";
    // From B the b2 is C and the seventh is A#.
    QTest::newRow("NeapolitanMinor B") << "NeapolitanMinor" << "B" << "1,b2,b3,4,5,b6,7" << "B Neapolitan Minor"
                                       << "B-C-D-E-F#-G-A#-B" << "midi/exotic/neapolitanminor-b.mid"
                                       << "drawbroot drawc drawd drawe drawfis drawg drawais";
    // Neapolitan Major differs from the minor only in its natural sixth: from C that is A instead
    // of G#.
    QTest::newRow("NeapolitanMajor C") << "NeapolitanMajor" << "C" << "1,b2,b3,4,5,6,7" << "C Neapolitan Major"
                                       << "C-C#-D#-F-G-A-B-C" << "midi/exotic/neapolitanmajor-c.mid"
                                       << "drawcroot drawcis drawdis drawf drawg drawa drawb";
    // From F# the sixth is D# and the seventh is F.
    QTest::newRow("NeapolitanMajor F#") << "NeapolitanMajor" << "F#/Gb" << "1,b2,b3,4,5,6,7" << "F# Neapolitan Major"
                                        << "F#-G-A-B-C#-D#-F-F#" << "midi/exotic/neapolitanmajor-fis.mid"
                                        << "drawfisroot drawg drawa drawb drawcis drawdis drawf";
    // From G# the sixth is F and the seventh is G.
    QTest::newRow("NeapolitanMajor G#") << "NeapolitanMajor" << "G#/Ab" << "1,b2,b3,4,5,6,7" << "G# Neapolitan Major"
                                        << "G#-A-B-C#-D#-F-G-G#" << "midi/exotic/neapolitanmajor-gis.mid"
                                        << "drawgisroot drawa drawb drawcis drawdis drawf drawg";
    // From B the sixth is G# and the seventh is A#.
    QTest::newRow("NeapolitanMajor B") << "NeapolitanMajor" << "B" << "1,b2,b3,4,5,6,7" << "B Neapolitan Major"
                                       << "B-C-D-E-F#-G#-A#-B" << "midi/exotic/neapolitanmajor-b.mid"
                                       << "drawbroot drawc drawd drawe drawfis drawgis drawais";
    // Enigmatic is 1,b2,3,#4,#5,#6,7; from C# the raised steps give G, A and B, then the seventh
    // C.
    QTest::newRow("Enigmatic C#") << "Enigmatic" << "C#/Db" << "1,b2,3,#4,#5,#6,7" << "C# Enigmatic"
                                  << "C#-D-F-G-A-B-C-C#" << "midi/exotic/enigmatic-cis.mid"
                                  << "drawcisroot drawd drawf drawg drawa drawb drawc";
    // From D the notes are D D# F# G# A# C C#, giving seven markers.
    QTest::newRow("Enigmatic D") << "Enigmatic" << "D" << "1,b2,3,#4,#5,#6,7" << "D Enigmatic"
                                 << "D-D#-F#-G#-A#-C-C#-D" << "midi/exotic/enigmatic-d.mid"
                                 << "drawdroot drawdis drawfis drawgis drawais drawc drawcis";
    // From B the #5 is G and the #6 is A.
    QTest::newRow("Enigmatic B") << "Enigmatic" << "B" << "1,b2,3,#4,#5,#6,7" << "B Enigmatic"
                                 << "B-C-D#-F-G-A-A#-B" << "midi/exotic/enigmatic-b.mid"
                                 << "drawbroot drawc drawdis drawf drawg drawa drawais";
    // Eight Tone Spanish has eight degrees and so eight markers: from C it holds both the b2 C#
    // and the #2 D#, with E after them.
    QTest::newRow("EightToneSpanish C") << "EightToneSpanish" << "C" << "1,b2,#2,3,4,b5,b6,b7"
                                        << "C Eight Tone Spanish" << "C-C#-D#-E-F-F#-G#-A#-C"
                                        << "midi/exotic/eighttonespanish-c.mid"
                                        << "drawcroot drawcis drawdis drawe drawf drawfis drawgis drawais";
    // From D# the b2 is E, the #2 F# and the third G.
    QTest::newRow("EightToneSpanish D#") << "EightToneSpanish" << "D#/Eb" << "1,b2,#2,3,4,b5,b6,b7"
                                         << "D# Eight Tone Spanish" << "D#-E-F#-G-G#-A-B-C#-D#"
                                         << "midi/exotic/eighttonespanish-dis.mid"
                                         << "drawdisroot drawe drawfis drawg drawgis drawa drawb drawcis";
    // From B the notes are B C D D# E F G A, so the last marker is drawa.
    QTest::newRow("EightToneSpanish B") << "EightToneSpanish" << "B" << "1,b2,#2,3,4,b5,b6,b7"
                                        << "B Eight Tone Spanish" << "B-C-D-D#-E-F-G-A-B"
                                        << "midi/exotic/eighttonespanish-b.mid"
                                        << "drawbroot drawc drawd drawdis drawe drawf drawg drawa";
    // Balinese has five degrees, 1,b2,b3,5,b6: five markers and a notes label of six names.
    QTest::newRow("Balinese C") << "Balinese" << "C" << "1,b2,b3,5,b6" << "C Balinese" << "C-C#-D#-G-G#-C"
                                << "midi/exotic/balinese-c.mid" << "drawcroot drawcis drawdis drawg drawgis";
    // From C# the fifth is G# and the b6 is A.
    QTest::newRow("Balinese C#") << "Balinese" << "C#/Db" << "1,b2,b3,5,b6" << "C# Balinese" << "C#-D-E-G#-A-C#"
                                 << "midi/exotic/balinese-cis.mid" << "drawcisroot drawd drawe drawgis drawa";
    // From D# the fifth is A# and the b6 is B.
    QTest::newRow("Balinese D#") << "Balinese" << "D#/Eb" << "1,b2,b3,5,b6" << "D# Balinese" << "D#-E-F#-A#-B-D#"
                                 << "midi/exotic/balinese-dis.mid" << "drawdisroot drawe drawfis drawais drawb";
    // From E every note is natural: E F G B C.
    QTest::newRow("Balinese E") << "Balinese" << "E" << "1,b2,b3,5,b6" << "E Balinese" << "E-F-G-B-C-E"
                                << "midi/exotic/balinese-e.mid" << "draweroot drawf drawg drawb drawc";
    // From B the fifth is F# and the b6 is G.
    QTest::newRow("Balinese B") << "Balinese" << "B" << "1,b2,b3,5,b6" << "B Balinese" << "B-C-D-F#-G-B"
                                << "midi/exotic/balinese-b.mid" << "drawbroot drawc drawd drawfis drawg";
    // Oriental is 1,b2,3,4,b5,6,b7; from C the b5, F#, sits next to the fourth, F.
    QTest::newRow("Oriental C") << "Oriental" << "C" << "1,b2,3,4,b5,6,b7" << "C Oriental" << "C-C#-E-F-F#-A-A#-C"
                                << "midi/exotic/oriental-c.mid"
                                << "drawcroot drawcis drawe drawf drawfis drawa drawais";
    // From F# the b5 is C and the b7 is E.
    QTest::newRow("Oriental F#") << "Oriental" << "F#/Gb" << "1,b2,3,4,b5,6,b7" << "F# Oriental"
                                 << "F#-G-A#-B-C-D#-E-F#" << "midi/exotic/oriental-fis.mid"
                                 << "drawfisroot drawg drawais drawb drawc drawdis drawe";
    // From B the b5 is F and the sixth is G#.
    QTest::newRow("Oriental B") << "Oriental" << "B" << "1,b2,3,4,b5,6,b7" << "B Oriental" << "B-C-D#-E-F-G#-A-B"
                                << "midi/exotic/oriental-b.mid"
                                << "drawbroot drawc drawdis drawe drawf drawgis drawa";
    // Prometheus is 1,2,3,b5,6,b7: six degrees, with no fourth and no perfect fifth, so from C
    // there are six markers.
    QTest::newRow("Prometheus C") << "Prometheus" << "C" << "1,2,3,b5,6,b7" << "C Prometheus" << "C-D-E-F#-A-A#-C"
                                  << "midi/exotic/prometheus-c.mid" << "drawcroot drawd drawe drawfis drawa drawais";
    // From F# the b5 is C and the b7 is E.
    QTest::newRow("Prometheus F#") << "Prometheus" << "F#/Gb" << "1,2,3,b5,6,b7" << "F# Prometheus"
                                   << "F#-G#-A#-C-D#-E-F#" << "midi/exotic/prometheus-fis.mid"
                                   << "drawfisroot drawgis drawais drawc drawdis drawe";
    // From A# the b5 is E and the b7 is G#.
    QTest::newRow("Prometheus A#") << "Prometheus" << "A#/Bb" << "1,2,3,b5,6,b7" << "A# Prometheus"
                                   << "A#-C-D-E-G-G#-A#" << "midi/exotic/prometheus-ais.mid"
                                   << "drawaisroot drawc drawd drawe drawg drawgis";
    // The pattern label names six degrees and calls the minor third "3"; the rows mark all seven notes.
    QTest::newRow("Symmetrical E") << "Symmetrical" << "E" << "1,b2,3,4,#5,6" << "E Symmetrical"
                                   << "E-F-G-A-C-C#-D-E" << "midi/exotic/symmetrical-e.mid"
                                   << "draweroot drawf drawg drawa drawc drawcis drawd";
    // From F# the seven marked notes are F# G A B D D# E.
    QTest::newRow("Symmetrical F#") << "Symmetrical" << "F#/Gb" << "1,b2,3,4,#5,6" << "F# Symmetrical"
                                    << "F#-G-A-B-D-D#-E-F#" << "midi/exotic/symmetrical-fis.mid"
                                    << "drawfisroot drawg drawa drawb drawd drawdis drawe";
    // From A# the seven marked notes are A# B C# D# F# G G#.
    QTest::newRow("Symmetrical A#") << "Symmetrical" << "A#/Bb" << "1,b2,3,4,#5,6" << "A# Symmetrical"
                                    << "A#-B-C#-D#-F#-G-G#-A#" << "midi/exotic/symmetrical-ais.mid"
                                    << "drawaisroot drawb drawcis drawdis drawfis drawg drawgis";
    // Major Locrian is 1,2,3,4,b5,b6,b7; from C the lowered steps are F#, G# and A#.
    QTest::newRow("MajorLocrian C") << "MajorLocrian" << "C" << "1,2,3,4,b5,b6,b7" << "C Major Locrian"
                                    << "C-D-E-F-F#-G#-A#-C" << "midi/exotic/majorlocrian-c.mid"
                                    << "drawcroot drawd drawe drawf drawfis drawgis drawais";
    // From F the lowered steps are B, C# and D#.
    QTest::newRow("MajorLocrian F") << "MajorLocrian" << "F" << "1,2,3,4,b5,b6,b7" << "F Major Locrian"
                                    << "F-G-A-A#-B-C#-D#-F" << "midi/exotic/majorlocrian-f.mid"
                                    << "drawfroot drawg drawa drawais drawb drawcis drawdis";
    // From A the lowered steps are D#, F and G.
    QTest::newRow("MajorLocrian A") << "MajorLocrian" << "A" << "1,2,3,4,b5,b6,b7" << "A Major Locrian"
                                    << "A-B-C#-D-D#-F-G-A" << "midi/exotic/majorlocrian-a.mid"
                                    << "drawaroot drawb drawcis drawd drawdis drawf drawg";
    // From A# the lowered steps are E, F# and G#.
    QTest::newRow("MajorLocrian A#") << "MajorLocrian" << "A#/Bb" << "1,2,3,4,b5,b6,b7" << "A# Major Locrian"
                                     << "A#-C-D-D#-E-F#-G#-A#" << "midi/exotic/majorlocrian-ais.mid"
                                     << "drawaisroot drawc drawd drawdis drawe drawfis drawgis";
    // From B the lowered steps are F, G and A.
    QTest::newRow("MajorLocrian B") << "MajorLocrian" << "B" << "1,2,3,4,b5,b6,b7" << "B Major Locrian"
                                    << "B-C#-D#-E-F-G-A-B" << "midi/exotic/majorlocrian-b.mid"
                                    << "drawbroot drawcis drawdis drawe drawf drawg drawa";
}

void exoticScalesPrintRows()
{
    // Printing never sets what "Play scale" plays, the Hungarian scales included.
    QTest::newRow("prhungarianminor D") << "prhungarianminor" << "D" << "D Hungarian Minor" << "D-E-F-G#-A-A#-C#-D"
                                        << "<none>"
                                        << "printdroot printe printf printgis printa printais printcis";
    // Matches the screen row for D Hungarian Major, marker for marker apart from the prefix.
    QTest::newRow("prhungarianmajor D") << "prhungarianmajor" << "D" << "D Hungarian Major" << "D-F-F#-G#-A-B-C-D"
                                        << "<none>" << "printdroot printf printfis printgis printa printb printc";
    // From G# the #2 is B and the third is C.
    QTest::newRow("prhungarianmajor G#") << "prhungarianmajor" << "G#/Ab" << "G# Hungarian Major"
                                         << "G#-B-C-D-D#-F-F#-G#" << "<none>"
                                         << "printgisroot printb printc printd printdis printf printfis";
    // Phrygian Dominant from C gives the b2 C#, the third E, the b6 G# and the b7 A#.
    QTest::newRow("prphrygiandominant C") << "prphrygiandominant" << "C" << "C Phrygian Dominant"
                                          << "C-C#-E-F-G-G#-A#-C" << "<none>"
                                          << "printcroot printcis printe printf printg printgis printais";
    // Matches the screen row for A# Phrygian Dominant.
    QTest::newRow("prphrygiandominant A#") << "prphrygiandominant" << "A#/Bb" << "A# Phrygian Dominant"
                                           << "A#-B-D-D#-F-F#-G#-A#" << "<none>"
                                           << "printaisroot printb printd printdis printf printfis printgis";
    // Matches the screen row for C Neapolitan Minor.
    QTest::newRow("prneapolitanminor C") << "prneapolitanminor" << "C" << "C Neapolitan Minor"
                                         << "C-C#-D#-F-G-G#-B-C" << "<none>"
                                         << "printcroot printcis printdis printf printg printgis printb";
    // Matches the screen row for C# Neapolitan Minor.
    QTest::newRow("prneapolitanminor C#") << "prneapolitanminor" << "C#/Db" << "C# Neapolitan Minor"
                                          << "C#-D-E-F#-G#-A-C-C#" << "<none>"
                                          << "printcisroot printd printe printfis printgis printa printc";
    // Matches the screen row for C Neapolitan Major.
    QTest::newRow("prneapolitanmajor C") << "prneapolitanmajor" << "C" << "C Neapolitan Major"
                                         << "C-C#-D#-F-G-A-B-C" << "<none>"
                                         << "printcroot printcis printdis printf printg printa printb";
    // Matches the screen row for F# Neapolitan Major.
    QTest::newRow("prneapolitanmajor F#") << "prneapolitanmajor" << "F#/Gb" << "F# Neapolitan Major"
                                          << "F#-G-A-B-C#-D#-F-F#" << "<none>"
                                          << "printfisroot printg printa printb printcis printdis printf";
    // Matches the screen row for D Enigmatic.
    QTest::newRow("prenigmatic D") << "prenigmatic" << "D" << "D Enigmatic" << "D-D#-F#-G#-A#-C-C#-D" << "<none>"
                                   << "printdroot printdis printfis printgis printais printc printcis";
    // Enigmatic from A#: the raised steps give E, F# and G#, then the seventh A.
    QTest::newRow("prenigmatic A#") << "prenigmatic" << "A#/Bb" << "A# Enigmatic" << "A#-B-D-E-F#-G#-A-A#"
                                    << "<none>" << "printaisroot printb printd printe printfis printgis printa";
    // Matches the screen row for D# Eight Tone Spanish, with eight markers.
    QTest::newRow("preighttonespanish D#") << "preighttonespanish" << "D#/Eb" << "D# Eight Tone Spanish"
                                           << "D#-E-F#-G-G#-A-B-C#-D#" << "<none>"
                                           << "printdisroot printe printfis printg printgis printa printb printcis";
    // Matches the screen row for D# Balinese, with five markers.
    QTest::newRow("prbalinese D#") << "prbalinese" << "D#/Eb" << "D# Balinese" << "D#-E-F#-A#-B-D#" << "<none>"
                                   << "printdisroot printe printfis printais printb";
    // Matches the screen row for F# Oriental.
    QTest::newRow("proriental F#") << "proriental" << "F#/Gb" << "F# Oriental" << "F#-G-A#-B-C-D#-E-F#" << "<none>"
                                   << "printfisroot printg printais printb printc printdis printe";
    // Oriental from A# gives the b2 B, the third D, the b5 E, the sixth G and the b7 G#.
    QTest::newRow("proriental A#") << "proriental" << "A#/Bb" << "A# Oriental" << "A#-B-D-D#-E-G-G#-A#" << "<none>"
                                   << "printaisroot printb printd printdis printe printg printgis";
    // Matches the screen row for C Prometheus.
    QTest::newRow("prprometheus C") << "prprometheus" << "C" << "C Prometheus" << "C-D-E-F#-A-A#-C" << "<none>"
                                    << "printcroot printd printe printfis printa printais";
    // Prometheus from C# gives the second D#, the third F, the b5 G, the sixth A# and the b7 B.
    QTest::newRow("prprometheus C#") << "prprometheus" << "C#/Db" << "C# Prometheus" << "C#-D#-F-G-A#-B-C#"
                                     << "<none>" << "printcisroot printdis printf printg printais printb";
    // Prometheus from B gives the second C#, the third D#, the b5 F, the sixth G# and the b7 A.
    QTest::newRow("prprometheus B") << "prprometheus" << "B" << "B Prometheus" << "B-C#-D#-F-G#-A-B" << "<none>"
                                    << "printbroot printcis printdis printf printgis printa";
    // Symmetrical from D# has seven markers, D# E F# G# B C C#, as in the screen rows.
    QTest::newRow("prsymmetrical D#") << "prsymmetrical" << "D#/Eb" << "D# Symmetrical" << "D#-E-F#-G#-B-C-C#-D#"
                                      << "<none>" << "printdisroot printe printfis printgis printb printc printcis";
    // Symmetrical from F marks F F# G# A# C# D D#.
    QTest::newRow("prsymmetrical F") << "prsymmetrical" << "F" << "F Symmetrical" << "F-F#-G#-A#-C#-D-D#-F"
                                     << "<none>" << "printfroot printfis printgis printais printcis printd printdis";
    // Symmetrical from G marks G G# A# C D# E F.
    QTest::newRow("prsymmetrical G") << "prsymmetrical" << "G" << "G Symmetrical" << "G-G#-A#-C-D#-E-F-G"
                                     << "<none>" << "printgroot printgis printais printc printdis printe printf";
    // Matches the screen row for C Major Locrian.
    QTest::newRow("prmajorlocrian C") << "prmajorlocrian" << "C" << "C Major Locrian" << "C-D-E-F-F#-G#-A#-C"
                                      << "<none>" << "printcroot printd printe printf printfis printgis printais";
    // Matches the screen row for F Major Locrian.
    QTest::newRow("prmajorlocrian F") << "prmajorlocrian" << "F" << "F Major Locrian" << "F-G-A-A#-B-C#-D#-F"
                                      << "<none>" << "printfroot printg printa printais printb printcis printdis";
    // Matches the screen row for B Major Locrian.
    QTest::newRow("prmajorlocrian B") << "prmajorlocrian" << "B" << "B Major Locrian" << "B-C#-D#-E-F-G-A-B"
                                      << "<none>" << "printbroot printcis printdis printe printf printg printa";
}

} // namespace tonvista::testing
