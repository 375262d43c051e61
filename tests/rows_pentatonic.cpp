// The folder "Pentatonic Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Adds one display row per scale and key. Each row gives, in this order, the display operation,
// the key text as the key list shows it, the degree pattern, the scale label, the notes label, the
// MIDI file and the space-separated marker names, so the values must keep this order.
void pentatonicScalesDisplayRows()
{
    // Degrees 1,2,3,5,6 from C give C, D, E, G and A. The notes label repeats the root at the end,
    // so it names six notes for a five-note scale, while the markers name each pitch once.
    const QString major = "1,2,3,5,6";
    // Each marker is named draw plus the note's suffix. The root's marker also ends in root and
    // comes first; the rest follow the order of the notes label.
    QTest::newRow("MajorPentatonic C") << "MajorPentatonic" << "C" << major << "C Major Pentatonic" << "C-D-E-G-A-C"
                                       << "midi/pentatonic/majorpentatonic-c.mid"
                                       << "drawcroot drawd drawe drawg drawa";
    // The key text holds both names, D#/Eb, but the scale label, notes label and markers use only
    // the sharp name. The marker suffix and the MIDI file name both spell it dis.
    QTest::newRow("MajorPentatonic D#") << "MajorPentatonic" << "D#/Eb" << major << "D# Major Pentatonic"
                                        << "D#-F-G-A#-C-D#" << "midi/pentatonic/majorpentatonic-dis.mid"
                                        << "drawdisroot drawf drawg drawais drawc";
    // Ends on the root spelt "E" as in every other key, not "e".
    QTest::newRow("MajorPentatonic E") << "MajorPentatonic" << "E" << major << "E Major Pentatonic"
                                       << "E-F#-G#-B-C#-E" << "midi/pentatonic/majorpentatonic-e.mid"
                                       << "draweroot drawfis drawgis drawb drawcis";
    QTest::newRow("MajorPentatonic F") << "MajorPentatonic" << "F" << major << "F Major Pentatonic" << "F-G-A-C-D-F"
                                       << "midi/pentatonic/majorpentatonic-f.mid"
                                       << "drawfroot drawg drawa drawc drawd";
    // From G# the same degrees wrap past B: G#, A#, then C, D# and F, all spelt with sharps.
    QTest::newRow("MajorPentatonic G#") << "MajorPentatonic" << "G#/Ab" << major << "G# Major Pentatonic"
                                        << "G#-A#-C-D#-F-G#" << "midi/pentatonic/majorpentatonic-gis.mid"
                                        << "drawgisroot drawais drawc drawdis drawf";
    QTest::newRow("MajorPentatonic A#") << "MajorPentatonic" << "A#/Bb" << major << "A# Major Pentatonic"
                                        << "A#-C-D-F-G-A#" << "midi/pentatonic/majorpentatonic-ais.mid"
                                        << "drawaisroot drawc drawd drawf drawg";

    // The flattened degrees b3 and b7 are still spelt as sharps: from C they give D# and A#, not
    // Eb and Bb.
    const QString minor = "1,b3,4,5,b7";
    QTest::newRow("MinorPentatonic C") << "MinorPentatonic" << "C" << minor << "C Minor Pentatonic" << "C-D#-F-G-A#-C"
                                       << "midi/pentatonic/minorpentatonic-c.mid"
                                       << "drawcroot drawdis drawf drawg drawais";
    QTest::newRow("MinorPentatonic D") << "MinorPentatonic" << "D" << minor << "D Minor Pentatonic" << "D-F-G-A-C-D"
                                       << "midi/pentatonic/minorpentatonic-d.mid"
                                       << "drawdroot drawf drawg drawa drawc";
    // All five notes of D# minor pentatonic are sharps, so every marker name here ends in is.
    QTest::newRow("MinorPentatonic D#") << "MinorPentatonic" << "D#/Eb" << minor << "D# Minor Pentatonic"
                                        << "D#-F#-G#-A#-C#-D#" << "midi/pentatonic/minorpentatonic-dis.mid"
                                        << "drawdisroot drawfis drawgis drawais drawcis";
    QTest::newRow("MinorPentatonic F") << "MinorPentatonic" << "F" << minor << "F Minor Pentatonic"
                                       << "F-G#-A#-C-D#-F" << "midi/pentatonic/minorpentatonic-f.mid"
                                       << "drawfroot drawgis drawais drawc drawdis";
    QTest::newRow("MinorPentatonic A") << "MinorPentatonic" << "A" << minor << "A Minor Pentatonic" << "A-C-D-E-G-A"
                                       << "midi/pentatonic/minorpentatonic-a.mid"
                                       << "drawaroot drawc drawd drawe drawg";
    // The key is typed in lower case, a#/bb, yet the expected labels use the upper-case name A#.
    // The MIDI file and markers take the same ais spelling as the A# rows of the other scales.
    QTest::newRow("MinorPentatonic a#/bb, case ignored")
        << "MinorPentatonic" << "a#/bb" << minor << "A# Minor Pentatonic" << "A#-C#-D#-F-G#-A#"
        << "midi/pentatonic/minorpentatonic-ais.mid" << "drawaisroot drawcis drawdis drawf drawgis";

    // The pattern keeps its trailing comma.
    const QString suspended = "1,2,4,5,#6,";
    // From C, #6 is A#, the pitch class that b7 names in the minor pattern, so both come out spelt
    // A#.
    QTest::newRow("SuspendedPentatonic C") << "SuspendedPentatonic" << "C" << suspended << "C Suspended Pentatonic"
                                           << "C-D-F-G-A#-C" << "midi/pentatonic/suspendedpentatonic-c.mid"
                                           << "drawcroot drawd drawf drawg drawais";
    // Spells its third note "F#", not "#F", on screen as on paper.
    QTest::newRow("SuspendedPentatonic C#") << "SuspendedPentatonic" << "C#/Db" << suspended
                                            << "C# Suspended Pentatonic" << "C#-D#-F#-G#-B-C#"
                                            << "midi/pentatonic/suspendedpentatonic-cis.mid"
                                            << "drawcisroot drawdis drawfis drawgis drawb";
    QTest::newRow("SuspendedPentatonic D") << "SuspendedPentatonic" << "D" << suspended << "D Suspended Pentatonic"
                                           << "D-E-G-A-C-D" << "midi/pentatonic/suspendedpentatonic-d.mid"
                                           << "drawdroot drawe drawg drawa drawc";
    QTest::newRow("SuspendedPentatonic G") << "SuspendedPentatonic" << "G" << suspended << "G Suspended Pentatonic"
                                           << "G-A-C-D-F-G" << "midi/pentatonic/suspendedpentatonic-g.mid"
                                           << "drawgroot drawa drawc drawd drawf";
    // From A, the #6 lands on G, so this row's notes, A-B-D-E-G-A, hold no sharp at all.
    QTest::newRow("SuspendedPentatonic A") << "SuspendedPentatonic" << "A" << suspended << "A Suspended Pentatonic"
                                           << "A-B-D-E-G-A" << "midi/pentatonic/suspendedpentatonic-a.mid"
                                           << "drawaroot drawb drawd drawe drawg";
    QTest::newRow("SuspendedPentatonic A#") << "SuspendedPentatonic" << "A#/Bb" << suspended
                                            << "A# Suspended Pentatonic" << "A#-C-D#-F-G#-A#"
                                            << "midi/pentatonic/suspendedpentatonic-ais.mid"
                                            << "drawaisroot drawc drawdis drawf drawgis";
}

void pentatonicScalesPrintRows()
{
    // Only some keys of each scale are quoted for paper. Where a display row of the same key
    // exists, as for C and E here, the labels and the order of the notes match it word for word.
    QTest::newRow("prmajorpentatonic C") << "prmajorpentatonic" << "C" << "C Major Pentatonic" << "C-D-E-G-A-C"
                                         << "<none>" << "printcroot printd printe printg printa";
    QTest::newRow("prmajorpentatonic E") << "prmajorpentatonic" << "E" << "E Major Pentatonic" << "E-F#-G#-B-C#-E"
                                         << "<none>" << "printeroot printfis printgis printb printcis";
    QTest::newRow("prminorpentatonic D") << "prminorpentatonic" << "D" << "D Minor Pentatonic" << "D-F-G-A-C-D"
                                         << "<none>" << "printdroot printf printg printa printc";
    // From G, b3 is A#, so the notes label reads G-A#-C-D-F-G.
    QTest::newRow("prminorpentatonic G") << "prminorpentatonic" << "G" << "G Minor Pentatonic" << "G-A#-C-D-F-G"
                                         << "<none>" << "printgroot printais printc printd printf";
    // Unlike the lower-case display row for this key, the key text here is A#/Bb.
    QTest::newRow("prminorpentatonic A#") << "prminorpentatonic" << "A#/Bb" << "A# Minor Pentatonic"
                                          << "A#-C#-D#-F-G#-A#" << "<none>"
                                          << "printaisroot printcis printdis printf printgis";
    QTest::newRow("prsuspendedpentatonic C") << "prsuspendedpentatonic" << "C" << "C Suspended Pentatonic"
                                             << "C-D-F-G-A#-C" << "<none>"
                                             << "printcroot printd printf printg printais";
    // The fifth note is the #6 of C#, which lands on B and is written B.
    QTest::newRow("prsuspendedpentatonic C#") << "prsuspendedpentatonic" << "C#/Db" << "C# Suspended Pentatonic"
                                              << "C#-D#-F#-G#-B-C#" << "<none>"
                                              << "printcisroot printdis printfis printgis printb";
    QTest::newRow("prsuspendedpentatonic G") << "prsuspendedpentatonic" << "G" << "G Suspended Pentatonic"
                                             << "G-A-C-D-F-G" << "<none>" << "printgroot printa printc printd printf";
    QTest::newRow("prsuspendedpentatonic A#") << "prsuspendedpentatonic" << "A#/Bb" << "A# Suspended Pentatonic"
                                              << "A#-C-D#-F-G#-A#" << "<none>"
                                              << "printaisroot printc printdis printf printgis";
}

} // namespace tonvista::testing
