// The folder "Melodic Minor Modes": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Rows use the same seven-value layout as the major modes, with comma formulas and MIDI paths
// under midi/melodicminor.
void melodicMinorModesDisplayRows()
{
    // Melodic minor differs from Aeolian only in its natural sixth and seventh. For C, that gives
    // A and B in place of G# and A#.
    const QString melodic = "1,2,b3,4,5,6,7";
    QTest::newRow("MelodicMinor C") << "MelodicMinor" << "C" << melodic << "C Melodic Minor" << "C-D-D#-F-G-A-B-C"
                                    << "midi/melodicminor/melodicminor-c.mid"
                                    << "drawcroot drawd drawdis drawf drawg drawa drawb";
    // C# melodic minor shows its seventh as C, drawn as drawc, and then closes on C#.
    QTest::newRow("MelodicMinor C#") << "MelodicMinor" << "C#/Db" << melodic << "C# Melodic Minor"
                                     << "C#-D#-E-F#-G#-A#-C-C#" << "midi/melodicminor/melodicminor-cis.mid"
                                     << "drawcisroot drawdis drawe drawfis drawgis drawais drawc";
    // D melodic minor: b3 is F and the seventh is C#.
    QTest::newRow("MelodicMinor D") << "MelodicMinor" << "D" << melodic << "D Melodic Minor" << "D-E-F-G-A-B-C#-D"
                                    << "midi/melodicminor/melodicminor-d.mid"
                                    << "drawdroot drawe drawf drawg drawa drawb drawcis";

    // The formula lists a plain 6, while the titles read "Phrygian #6".
    const QString phrygian6 = "1,b2,b3,4,5,6,b7";
    // C# Phrygian #6: b2 is D and the sixth is A#.
    QTest::newRow("Phrygian6 C#") << "Phrygian6" << "C#/Db" << phrygian6 << "C# Phrygian #6" << "C#-D-E-F#-G#-A#-B-C#"
                                  << "midi/melodicminor/phrygian6-cis.mid"
                                  << "drawcisroot drawd drawe drawfis drawgis drawais drawb";
    // The key "e" is lower case but the title reads "E Phrygian #6", so key lookup must ignore
    // case.
    QTest::newRow("Phrygian6 e, case ignored") << "Phrygian6" << "e" << phrygian6 << "E Phrygian #6"
                                               << "E-F-G-A-B-C#-D-E" << "midi/melodicminor/phrygian6-e.mid"
                                               << "draweroot drawf drawg drawa drawb drawcis drawd";
    // A# Phrygian #6: b2 is B and the sixth is G.
    QTest::newRow("Phrygian6 A#") << "Phrygian6" << "A#/Bb" << phrygian6 << "A# Phrygian #6" << "A#-B-C#-D#-F-G-G#-A#"
                                  << "midi/melodicminor/phrygian6-ais.mid"
                                  << "drawaisroot drawb drawcis drawdis drawf drawg drawgis";
    QTest::newRow("Phrygian6 B") << "Phrygian6" << "B" << phrygian6 << "B Phrygian #6" << "B-C-D-E-F#-G#-A-B"
                                 << "midi/melodicminor/phrygian6-b.mid"
                                 << "drawbroot drawc drawd drawe drawfis drawgis drawa";

    // These three keep all twelve notes labels without the closing root.
    const QString augmented = "1,2,3,#4,#5,6,7";
    // C Lydian Augmented: #4 is F# and #5 is G#. The label ends on B.
    QTest::newRow("LydianAugmented C") << "LydianAugmented" << "C" << augmented << "C Lydian Augmented"
                                       << "C-D-E-F#-G#-A-B" << "midi/melodicminor/lydianaugmented-c.mid"
                                       << "drawcroot drawd drawe drawfis drawgis drawa drawb";
    // For C#, #4 is G and #5 is A, followed by a natural sixth A#. So the tokens run drawg drawa
    // drawais.
    QTest::newRow("LydianAugmented C#") << "LydianAugmented" << "C#/Db" << augmented << "C# Lydian Augmented"
                                        << "C#-D#-F-G-A-A#-C" << "midi/melodicminor/lydianaugmented-cis.mid"
                                        << "drawcisroot drawdis drawf drawg drawa drawais drawc";
    // F# Lydian Augmented: #4 is C and #5 is D.
    QTest::newRow("LydianAugmented F#") << "LydianAugmented" << "F#/Gb" << augmented << "F# Lydian Augmented"
                                        << "F#-G#-A#-C-D-D#-F" << "midi/melodicminor/lydianaugmented-fis.mid"
                                        << "drawfisroot drawgis drawais drawc drawd drawdis drawf";
    // A# Lydian Augmented: #4 is E, #5 is F# and the seventh is A.
    QTest::newRow("LydianAugmented A#") << "LydianAugmented" << "A#/Bb" << augmented << "A# Lydian Augmented"
                                        << "A#-C-D-E-F#-G-A" << "midi/melodicminor/lydianaugmented-ais.mid"
                                        << "drawaisroot drawc drawd drawe drawfis drawg drawa";
    QTest::newRow("LydianAugmented B") << "LydianAugmented" << "B" << augmented << "B Lydian Augmented"
                                       << "B-C#-D#-F-G-G#-A#" << "midi/melodicminor/lydianaugmented-b.mid"
                                       << "drawbroot drawcis drawdis drawf drawg drawgis drawais";

    // Lydian Dominant is Lydian with a flat seventh.
    const QString dominant = "1,2,3,#4,5,6,b7";
    // C Lydian Dominant: #4 is F# and b7 is A#.
    QTest::newRow("LydianDominant C") << "LydianDominant" << "C" << dominant << "C Lydian Dominant" << "C-D-E-F#-G-A-A#"
                                      << "midi/melodicminor/lydiandominant-c.mid"
                                      << "drawcroot drawd drawe drawfis drawg drawa drawais";
    QTest::newRow("LydianDominant C#") << "LydianDominant" << "C#/Db" << dominant << "C# Lydian Dominant"
                                       << "C#-D#-F-G-G#-A#-B" << "midi/melodicminor/lydiandominant-cis.mid"
                                       << "drawcisroot drawdis drawf drawg drawgis drawais drawb";
    QTest::newRow("LydianDominant A#") << "LydianDominant" << "A#/Bb" << dominant << "A# Lydian Dominant"
                                       << "A#-C-D-E-F-G-G#" << "midi/melodicminor/lydiandominant-ais.mid"
                                       << "drawaisroot drawc drawd drawe drawf drawg drawgis";
    // B Lydian Dominant: #4 is F and b7 is A.
    QTest::newRow("LydianDominant B") << "LydianDominant" << "B" << dominant << "B Lydian Dominant"
                                      << "B-C#-D#-F-F#-G#-A"
                                      << "midi/melodicminor/lydiandominant-b.mid"
                                      << "drawbroot drawcis drawdis drawf drawfis drawgis drawa";

    // MIDI files for this mode are named mixolydian6. The paths are quoted as written and do not
    // follow the mode name.
    const QString mixob6 = "1,2,3,4,5,b6,b7";
    // C Mixolydian b6: b6 is G# and b7 is A#.
    QTest::newRow("Mixolydianb6 C") << "Mixolydianb6" << "C" << mixob6 << "C Mixolydian b6" << "C-D-E-F-G-G#-A#"
                                    << "midi/melodicminor/mixolydian6-c.mid"
                                    << "drawcroot drawd drawe drawf drawg drawgis drawais";
    QTest::newRow("Mixolydianb6 C#") << "Mixolydianb6" << "C#/Db" << mixob6 << "C# Mixolydian b6" << "C#-D#-F-F#-G#-A-B"
                                     << "midi/melodicminor/mixolydian6-cis.mid"
                                     << "drawcisroot drawdis drawf drawfis drawgis drawa drawb";
    // A# Mixolydian b6: b6 is F# and b7 is G#.
    QTest::newRow("Mixolydianb6 A#") << "Mixolydianb6" << "A#/Bb" << mixob6 << "A# Mixolydian b6" << "A#-C-D-D#-F-F#-G#"
                                     << "midi/melodicminor/mixolydian6-ais.mid"
                                     << "drawaisroot drawc drawd drawdis drawf drawfis drawgis";
    QTest::newRow("Mixolydianb6 B") << "Mixolydianb6" << "B" << mixob6 << "B Mixolydian b6" << "B-C#-D#-E-F#-G-A"
                                    << "midi/melodicminor/mixolydian6-b.mid"
                                    << "drawbroot drawcis drawdis drawe drawfis drawg drawa";

    // This differs from the Locrian formula only in a natural second.
    const QString locrian2 = "1,2,b3,4,b5,b6,b7";
    // C# Locrian #2: b5 is G, drawn as drawg.
    QTest::newRow("Locrian2 C#") << "Locrian2" << "C#/Db" << locrian2 << "C# Locrian #2" << "C#-D#-E-F#-G-A-B-C#"
                                 << "midi/melodicminor/locrian2-cis.mid"
                                 << "drawcisroot drawdis drawe drawfis drawg drawa drawb";
    QTest::newRow("Locrian2 D#") << "Locrian2" << "D#/Eb" << locrian2 << "D# Locrian #2" << "D#-F-F#-G#-A-B-C#-D#"
                                 << "midi/melodicminor/locrian2-dis.mid"
                                 << "drawdisroot drawf drawfis drawgis drawa drawb drawcis";
    // F Locrian #2: b5 of F is B.
    QTest::newRow("Locrian2 F") << "Locrian2" << "F" << locrian2 << "F Locrian #2" << "F-G-G#-A#-B-C#-D#-F"
                                << "midi/melodicminor/locrian2-f.mid"
                                << "drawfroot drawg drawgis drawais drawb drawcis drawdis";
    QTest::newRow("Locrian2 A#") << "Locrian2" << "A#/Bb" << locrian2 << "A# Locrian #2" << "A#-C-C#-D#-E-F#-G#-A#"
                                 << "midi/melodicminor/locrian2-ais.mid"
                                 << "drawaisroot drawc drawcis drawdis drawe drawfis drawgis";
    // B Locrian #2: b3 is D and b5 is F.
    QTest::newRow("Locrian2 B") << "Locrian2" << "B" << locrian2 << "B Locrian #2" << "B-C#-D-E-F-G-A-B"
                                << "midi/melodicminor/locrian2-b.mid"
                                << "drawbroot drawcis drawd drawe drawf drawg drawa";

    // Every degree except the root is flattened. b4 has the same pitch as a major third.
    const QString altered = "1,b2,b3,b4,b5,b6,b7";
    // C# Altered: b4 is four semitones up, giving F, and b5 is G.
    QTest::newRow("Altered C#") << "Altered" << "C#/Db" << altered << "C# Altered" << "C#-D-E-F-G-A-B-C#"
                                << "midi/melodicminor/altered-cis.mid"
                                << "drawcisroot drawd drawe drawf drawg drawa drawb";
    // G Altered: b2 is G#, b4 is B and b5 is C#.
    QTest::newRow("Altered G") << "Altered" << "G" << altered << "G Altered" << "G-G#-A#-B-C#-D#-F-G"
                               << "midi/melodicminor/altered-g.mid"
                               << "drawgroot drawgis drawais drawb drawcis drawdis drawf";
    QTest::newRow("Altered A#") << "Altered" << "A#/Bb" << altered << "A# Altered" << "A#-B-C#-D-E-F#-G#-A#"
                                << "midi/melodicminor/altered-ais.mid"
                                << "drawaisroot drawb drawcis drawd drawe drawfis drawgis";
    // B Altered: b4 is D# and b5 is F.
    QTest::newRow("Altered B") << "Altered" << "B" << altered << "B Altered" << "B-C-D-D#-F-G-A-B"
                               << "midi/melodicminor/altered-b.mid"
                               << "drawbroot drawc drawd drawdis drawf drawg drawa";
}

void melodicMinorModesPrintRows()
{
    // The title and notes match the C Melodic Minor screen row word for word.
    QTest::newRow("prmelodicminor C") << "prmelodicminor" << "C" << "C Melodic Minor" << "C-D-D#-F-G-A-B-C" << "<none>"
                                      << "printcroot printd printdis printf printg printa printb";
    QTest::newRow("prphrygian6 C#") << "prphrygian6" << "C#/Db" << "C# Phrygian #6" << "C#-D-E-F#-G#-A#-B-C#"
                                    << "<none>" << "printcisroot printd printe printfis printgis printais printb";
    // This matches the F# Lydian Augmented screen row, with print tokens in place of draw tokens.
    QTest::newRow("prlydianaugmented F#") << "prlydianaugmented" << "F#/Gb" << "F# Lydian Augmented"
                                          << "F#-G#-A#-C-D-D#-F" << "<none>"
                                          << "printfisroot printgis printais printc printd printdis printf";
    // G has no screen row here. #4 is C# and #5 is D#, printed as printcis and printdis.
    QTest::newRow("prlydianaugmented G") << "prlydianaugmented" << "G" << "G Lydian Augmented" << "G-A-B-C#-D#-E-F#"
                                         << "<none>" << "printgroot printa printb printcis printdis printe printfis";
    // B Lydian Augmented: #4 is F and #5 is G, as in its screen row.
    QTest::newRow("prlydianaugmented B") << "prlydianaugmented" << "B" << "B Lydian Augmented" << "B-C#-D#-F-G-G#-A#"
                                         << "<none>" << "printbroot printcis printdis printf printg printgis printais";
    QTest::newRow("prmixolydianb6 C#") << "prmixolydianb6" << "C#/Db" << "C# Mixolydian b6" << "C#-D#-F-F#-G#-A-B"
                                       << "<none>" << "printcisroot printdis printf printfis printgis printa printb";
    // The three modes that once had no print operation print as the screen shows them.
    QTest::newRow("prlydiandominant C#") << "prlydiandominant" << "C#/Db" << "C# Lydian Dominant"
                                         << "C#-D#-F-G-G#-A#-B" << "<none>"
                                         << "printcisroot printdis printf printg printgis printais printb";
    // B Lydian Dominant prints with the label of its screen row, ending on A.
    QTest::newRow("prlydiandominant B") << "prlydiandominant" << "B" << "B Lydian Dominant" << "B-C#-D#-F-F#-G#-A"
                                        << "<none>" << "printbroot printcis printdis printf printfis printgis printa";
    // C# Locrian #2 prints with b5 as G.
    QTest::newRow("prlocrian2 C#") << "prlocrian2" << "C#/Db" << "C# Locrian #2" << "C#-D#-E-F#-G-A-B-C#" << "<none>"
                                   << "printcisroot printdis printe printfis printg printa printb";
    QTest::newRow("prlocrian2 D#") << "prlocrian2" << "D#/Eb" << "D# Locrian #2" << "D#-F-F#-G#-A-B-C#-D#" << "<none>"
                                   << "printdisroot printf printfis printgis printa printb printcis";
    // C# Altered prints as its screen row does.
    QTest::newRow("praltered C#") << "praltered" << "C#/Db" << "C# Altered" << "C#-D-E-F-G-A-B-C#" << "<none>"
                                  << "printcisroot printd printe printf printg printa printb";
    // B Altered: the printed b4 is D#, the same as on screen.
    QTest::newRow("praltered B") << "praltered" << "B" << "B Altered" << "B-C-D-D#-F-G-A-B" << "<none>"
                                 << "printbroot printc printd printdis printf printg printa";
}

} // namespace tonvista::testing
