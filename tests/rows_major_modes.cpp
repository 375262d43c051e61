// The folder "Major Scale Modes": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Each call below adds one row to the current QTest data table, streaming exactly seven text
// values in a fixed order: the mode, the key as picked, the interval formula, the title, the notes
// label, the MIDI path and the space-separated draw tokens. The caller must already have declared
// matching columns. If a row has too many or too few values, or they are in a different order,
// QTest rejects that row.
void majorModesDisplayRows()
{
    // The draw tokens come from the notes label, one per scale note. Each token is "draw" plus the
    // lower-case note letter, with "#" spelled "is", and "root" is added to the first token. So
    // C-D-E-F-G-A-B-C gives drawcroot drawd ... drawb: seven tokens, and the closing C is not
    // repeated. The dash-separated formula is kept as quoted, even though rows from Phrygian on
    // use commas.
    QTest::newRow("Ionian C") << "Ionian" << "C" << "1-2-3-4-5-6-7" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C"
                              << "midi/major/ionian-c.mid"
                              << "drawcroot drawd drawe drawf drawg drawa drawb";
    // Black keys are picked as a sharp/flat pair such as "C#/Db", but note names use sharps only.
    // So the third of C# major shows as F and its seventh as C, and their tokens are drawf and
    // drawc.
    QTest::newRow("Ionian C#") << "Ionian" << "C#/Db" << "1-2-3-4-5-6-7" << "C# Major" << "C#-D#-F-F#-G#-A#-C-C#"
                               << "midi/major/ionian-cis.mid"
                               << "drawcisroot drawdis drawf drawfis drawgis drawais drawc";
    // Only the C row uses the long "Ionian (Major)" title. Other keys read "<key> Major", and the
    // print rows quote the same two forms.
    QTest::newRow("Ionian D") << "Ionian" << "D" << "1-2-3-4-5-6-7" << "D Major" << "D-E-F#-G-A-B-C#-D"
                              << "midi/major/ionian-d.mid"
                              << "drawdroot drawe drawfis drawg drawa drawb drawcis";
    // Sharps-only naming holds here too: the fourth of F is shown as A# and drawn as drawais.
    QTest::newRow("Ionian F") << "Ionian" << "F" << "1-2-3-4-5-6-7" << "F Major" << "F-G-A-A#-C-D-E-F"
                              << "midi/major/ionian-f.mid"
                              << "drawfroot drawg drawa drawais drawc drawd drawe";
    // This notes label stops on the seventh, F, with no closing F#. The token list still has seven
    // entries, so the number of tokens follows the scale, not the label.
    QTest::newRow("Ionian F#") << "Ionian" << "F#/Gb" << "1-2-3-4-5-6-7" << "F# Major" << "F#-G#-A#-B-C#-D#-F"
                               << "midi/major/ionian-fis.mid"
                               << "drawfisroot drawgis drawais drawb drawcis drawdis drawf";
    QTest::newRow("Ionian G#") << "Ionian" << "G#/Ab" << "1-2-3-4-5-6-7" << "G# Major" << "G#-A#-C-C#-D#-F-G"
                               << "midi/major/ionian-gis.mid"
                               << "drawgisroot drawais drawc drawcis drawdis drawf drawg";
    // B major also ends on its seventh, A#, and again has seven tokens.
    QTest::newRow("Ionian B") << "Ionian" << "B" << "1-2-3-4-5-6-7" << "B Major" << "B-C#-D#-E-F#-G#-A#"
                              << "midi/major/ionian-b.mid"
                              << "drawbroot drawcis drawdis drawe drawfis drawgis drawais";
    // Dorian with root G#: b3 is three semitones up, giving B, and b7 is ten semitones up, giving
    // F#. Both appear as plain tokens, drawb and drawfis.
    QTest::newRow("Dorian G#") << "Dorian" << "G#/Ab" << "1-2-b3-4-5-6-b7" << "G# Dorian" << "G#-A#-B-C#-D#-F-F#-G#"
                               << "midi/major/dorian-gis.mid"
                               << "drawgisroot drawais drawb drawcis drawdis drawf drawfis";
    // A Dorian is all naturals except F#. Its label ends on G, while the G# row above closes on
    // its root.
    QTest::newRow("Dorian A") << "Dorian" << "A" << "1-2-b3-4-5-6-b7" << "A Dorian" << "A-B-C-D-E-F#-G"
                              << "midi/major/dorian-a.mid" << "drawaroot drawb drawc drawd drawe drawfis drawg";
    QTest::newRow("Dorian B") << "Dorian" << "B" << "1-2-b3-4-5-6-b7" << "B Dorian" << "B-C#-D-E-F#-G#-A"
                              << "midi/major/dorian-b.mid" << "drawbroot drawcis drawd drawe drawfis drawgis drawa";
    // The formula separator changes to commas from here on, and every later formula string must
    // match its quoted form exactly. E Phrygian uses only naturals: b2 of E is F.
    QTest::newRow("Phrygian E") << "Phrygian" << "E" << "1,b2,b3,4,5,b6,b7" << "E Phrygian" << "E-F-G-A-B-C-D-E"
                                << "midi/major/phrygian-e.mid"
                                << "draweroot drawf drawg drawa drawb drawc drawd";
    // b2 of F is written F#, not Gb, and drawn as drawfis. b6 and b7 come out as C# and D#.
    QTest::newRow("Phrygian F") << "Phrygian" << "F" << "1,b2,b3,4,5,b6,b7" << "F Phrygian"
                                << "F-F#-G#-A#-C-C#-D#-F" << "midi/major/phrygian-f.mid"
                                << "drawfroot drawfis drawgis drawais drawc drawcis drawdis";
    // F# Phrygian: b2 is G, b3 is A, b6 is D and b7 is E.
    QTest::newRow("Phrygian F#") << "Phrygian" << "F#/Gb" << "1,b2,b3,4,5,b6,b7" << "F# Phrygian"
                                 << "F#-G-A-B-C#-D-E" << "midi/major/phrygian-fis.mid"
                                 << "drawfisroot drawg drawa drawb drawcis drawd drawe";
    // A# Lydian: #4 is six semitones above A#, which is E. The label closes on A# but the tokens
    // stop at drawa.
    QTest::newRow("Lydian A#") << "Lydian" << "A#/Bb" << "1,2,3,#4,5,6,7" << "A# Lydian" << "A#-C-D-E-F-G-A-A#"
                               << "midi/major/lydian-ais.mid" << "drawaisroot drawc drawd drawe drawf drawg drawa";
    QTest::newRow("Lydian D#") << "Lydian" << "D#/Eb" << "1,2,3,#4,5,6,7" << "D# Lydian" << "D#-F-G-A-A#-C-D"
                               << "midi/major/lydian-dis.mid" << "drawdisroot drawf drawg drawa drawais drawc drawd";
    // E Lydian: #4 of E is A#, drawn as drawais.
    QTest::newRow("Lydian E") << "Lydian" << "E" << "1,2,3,#4,5,6,7" << "E Lydian" << "E-F#-G#-A#-B-C#-D#-E"
                              << "midi/major/lydian-e.mid" << "draweroot drawfis drawgis drawais drawb drawcis drawdis";

    // One const QString holds the formula for all eight Mixolydian rows, so editing it changes
    // each of them at once. It streams into the same text column as the literals in other rows.
    const QString mixo = "1,2,3,4,5,6,b7";
    // b7 of C is shown as A#, not Bb, so its token is drawais.
    QTest::newRow("Mixolydian C") << "Mixolydian" << "C" << mixo << "C Mixolydian" << "C-D-E-F-G-A-A#-C"
                                  << "midi/major/mixolydian-c.mid"
                                  << "drawcroot drawd drawe drawf drawg drawa drawais";
    // C#, D# and F# keep their notes label without the closing root.
    QTest::newRow("Mixolydian C#") << "Mixolydian" << "C#/Db" << mixo << "C# Mixolydian" << "C#-D#-F-F#-G#-A#-B"
                                   << "midi/major/mixolydian-cis.mid"
                                   << "drawcisroot drawdis drawf drawfis drawgis drawais drawb";
    // D Mixolydian: b7 is C, and the label closes on D.
    QTest::newRow("Mixolydian D") << "Mixolydian" << "D" << mixo << "D Mixolydian" << "D-E-F#-G-A-B-C-D"
                                  << "midi/major/mixolydian-d.mid"
                                  << "drawdroot drawe drawfis drawg drawa drawb drawc";
    // D# Mixolydian: the fourth is G# and b7 is C#. The label ends on C# without the root.
    QTest::newRow("Mixolydian D#") << "Mixolydian" << "D#/Eb" << mixo << "D# Mixolydian" << "D#-F-G-G#-A#-C-C#"
                                   << "midi/major/mixolydian-dis.mid"
                                   << "drawdisroot drawf drawg drawgis drawais drawc drawcis";
    QTest::newRow("Mixolydian E") << "Mixolydian" << "E" << mixo << "E Mixolydian" << "E-F#-G#-A-B-C#-D-E"
                                  << "midi/major/mixolydian-e.mid"
                                  << "draweroot drawfis drawgis drawa drawb drawcis drawd";
    // b7 of F is D#, drawn as drawdis.
    QTest::newRow("Mixolydian F") << "Mixolydian" << "F" << mixo << "F Mixolydian" << "F-G-A-A#-C-D-D#-F"
                                  << "midi/major/mixolydian-f.mid"
                                  << "drawfroot drawg drawa drawais drawc drawd drawdis";
    QTest::newRow("Mixolydian F#") << "Mixolydian" << "F#/Gb" << mixo << "F# Mixolydian" << "F#-G#-A#-B-C#-D#-E"
                                   << "midi/major/mixolydian-fis.mid"
                                   << "drawfisroot drawgis drawais drawb drawcis drawdis drawe";
    // G Mixolydian is all naturals, because b7 of G is F.
    QTest::newRow("Mixolydian G") << "Mixolydian" << "G" << mixo << "G Mixolydian" << "G-A-B-C-D-E-F-G"
                                  << "midi/major/mixolydian-g.mid"
                                  << "drawgroot drawa drawb drawc drawd drawe drawf";

    // One formula string is shared by the seven Aeolian rows.
    const QString aeolian = "1,2,b3,4,5,b6,b7";
    // C Aeolian: b3 is D#, b6 is G# and b7 is A#, giving the tokens drawdis, drawgis and drawais.
    QTest::newRow("Aeolian C") << "Aeolian" << "C" << aeolian << "C Aeolian" << "C-D-D#-F-G-G#-A#-C"
                               << "midi/major/aeolian-c.mid" << "drawcroot drawd drawdis drawf drawg drawgis drawais";
    // C# and F# keep their notes label without the closing root.
    QTest::newRow("Aeolian C#") << "Aeolian" << "C#/Db" << aeolian << "C# Aeolian" << "C#-D#-E-F#-G#-A-B"
                                << "midi/major/aeolian-cis.mid"
                                << "drawcisroot drawdis drawe drawfis drawgis drawa drawb";
    // D Aeolian: b6 of D is A#.
    QTest::newRow("Aeolian D") << "Aeolian" << "D" << aeolian << "D Aeolian" << "D-E-F-G-A-A#-C-D"
                               << "midi/major/aeolian-d.mid" << "drawdroot drawe drawf drawg drawa drawais drawc";
    QTest::newRow("Aeolian F") << "Aeolian" << "F" << aeolian << "F Aeolian" << "F-G-G#-A#-C-C#-D#-F"
                               << "midi/major/aeolian-f.mid" << "drawfroot drawg drawgis drawais drawc drawcis drawdis";
    QTest::newRow("Aeolian F#") << "Aeolian" << "F#/Gb" << aeolian << "F# Aeolian" << "F#-G#-A-B-C#-D-E"
                                << "midi/major/aeolian-fis.mid"
                                << "drawfisroot drawgis drawa drawb drawcis drawd drawe";
    // G Aeolian: b3 is A# and b6 is D#.
    QTest::newRow("Aeolian G") << "Aeolian" << "G" << aeolian << "G Aeolian" << "G-A-A#-C-D-D#-F-G"
                               << "midi/major/aeolian-g.mid" << "drawgroot drawa drawais drawc drawd drawdis drawf";
    // A Aeolian has the same seven naturals as C Ionian, starting from A.
    QTest::newRow("Aeolian A") << "Aeolian" << "A" << aeolian << "A Aeolian" << "A-B-C-D-E-F-G-A"
                               << "midi/major/aeolian-a.mid" << "drawaroot drawb drawc drawd drawe drawf drawg";

    // One formula string is shared by the five Locrian rows. It is the only major-mode formula
    // here with a flattened fifth.
    const QString locrian = "1,b2,b3,4,b5,b6,b7";
    // C Locrian: b2 is C# and b5 is F#.
    QTest::newRow("Locrian C") << "Locrian" << "C" << locrian << "C Locrian" << "C-C#-D#-F-F#-G#-A#-C"
                               << "midi/major/locrian-c.mid"
                               << "drawcroot drawcis drawdis drawf drawfis drawgis drawais";
    // D# Locrian: b2 is E and b5 is A, and the label closes on D#.
    QTest::newRow("Locrian D#") << "Locrian" << "D#/Eb" << locrian << "D# Locrian" << "D#-E-F#-G#-A-B-C#-D#"
                                << "midi/major/locrian-dis.mid"
                                << "drawdisroot drawe drawfis drawgis drawa drawb drawcis";
    QTest::newRow("Locrian E") << "Locrian" << "E" << locrian << "E Locrian" << "E-F-G-A-A#-C-D-E"
                               << "midi/major/locrian-e.mid" << "draweroot drawf drawg drawa drawais drawc drawd";
    // G# Locrian: b2 is A and b5 is D.
    QTest::newRow("Locrian G#") << "Locrian" << "G#/Ab" << locrian << "G# Locrian" << "G#-A-B-C#-D-E-F#-G#"
                                << "midi/major/locrian-gis.mid"
                                << "drawgisroot drawa drawb drawcis drawd drawe drawfis";
    // B Locrian has the same naturals as C Ionian, starting from B.
    QTest::newRow("Locrian B") << "Locrian" << "B" << locrian << "B Locrian" << "B-C-D-E-F-G-A-B"
                               << "midi/major/locrian-b.mid" << "drawbroot drawc drawd drawe drawf drawg drawa";
}

void majorModesPrintRows()
{
    QTest::newRow("prionian C") << "prionian" << "C" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C" << "<none>"
                                << "printcroot printd printe printf printg printa printb";
    QTest::newRow("prionian C#") << "prionian" << "C#/Db" << "C# Major" << "C#-D#-F-F#-G#-A#-C-C#" << "<none>"
                                 << "printcisroot printdis printf printfis printgis printais printc";
    QTest::newRow("prionian D") << "prionian" << "D" << "D Major" << "D-E-F#-G-A-B-C#-D"
                                << "midi/major/ionian-d.mid"
                                << "printdroot printe printfis printg printa printb printcis";
    // E and G major have no screen rows here, so their MIDI paths appear only in these print rows.
    QTest::newRow("prionian E") << "prionian" << "E" << "E Major" << "E-F#-G#-A-B-C#-D#-E"
                                << "midi/major/ionian-e.mid"
                                << "printeroot printfis printgis printa printb printcis printdis";
    // The G major label ends on its seventh, F#, without the closing G.
    QTest::newRow("prionian G") << "prionian" << "G" << "G Major" << "G-A-B-C-D-E-F#" << "midi/major/ionian-g.mid"
                                << "printgroot printa printb printc printd printe printfis";
    QTest::newRow("prdorian A") << "prdorian" << "A" << "A Dorian" << "A-B-C-D-E-F#-G" << "<none>"
                                << "printaroot printb printc printd printe printfis printg";
    QTest::newRow("prdorian G#") << "prdorian" << "G#/Ab" << "G# Dorian" << "G#-A#-B-C#-D#-F-F#-G#" << "<none>"
                                 << "printgisroot printais printb printcis printdis printf printfis";
    // Printed as the screen shows them, not with the wrong notes once listed for these keys.
    QTest::newRow("prlydian C#") << "prlydian" << "C#/Db" << "C# Lydian" << "C#-D#-F-G-G#-A#-C-C#" << "<none>"
                                 << "printcisroot printdis printf printg printgis printais printc";
    // This print row matches the D# Lydian screen row in title, notes and token order.
    QTest::newRow("prlydian D#") << "prlydian" << "D#/Eb" << "D# Lydian" << "D#-F-G-A-A#-C-D" << "<none>"
                                 << "printdisroot printf printg printa printais printc printd";
    // D Phrygian: b2 is D# and b6 is A#.
    QTest::newRow("prphrygian D") << "prphrygian" << "D" << "D Phrygian" << "D-D#-F-G-A-A#-C-D" << "<none>"
                                  << "printdroot printdis printf printg printa printais printc";
    // G Phrygian: b2 is G#, b6 is D# and b7 is F.
    QTest::newRow("prphrygian G") << "prphrygian" << "G" << "G Phrygian" << "G-G#-A#-C-D-D#-F-G" << "<none>"
                                  << "printgroot printgis printais printc printd printdis printf";
    // A# Phrygian: b2 is B, b6 is F# and b7 is G#.
    QTest::newRow("prphrygian A#") << "prphrygian" << "A#/Bb" << "A# Phrygian" << "A#-B-C#-D#-F-F#-G#-A#"
                                   << "<none>" << "printaisroot printb printcis printdis printf printfis printgis";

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
    // A Aeolian prints with the all-natural label of its screen row.
    QTest::newRow("praeolian A") << "praeolian" << "A" << "A Aeolian" << "A-B-C-D-E-F-G-A" << "<none>"
                                 << "printaroot printb printc printd printe printf printg";
    QTest::newRow("prlocrian D#") << "prlocrian" << "D#/Eb" << "D# Locrian" << "D#-E-F#-G#-A-B-C#-D#" << "<none>"
                                  << "printdisroot printe printfis printgis printa printb printcis";
    // F# Locrian: b2 is G and b5 is C, so the tokens include printg and printc.
    QTest::newRow("prlocrian F#") << "prlocrian" << "F#/Gb" << "F# Locrian" << "F#-G-A-B-C-D-E-F#" << "<none>"
                                  << "printfisroot printg printa printb printc printd printe";
    // The key is given in lower case, yet the title and notes come out in upper case, exactly as
    // for "G#/Ab". This row shows that key lookup ignores case.
    QTest::newRow("prlocrian g#/ab, case ignored")
        << "prlocrian" << "g#/ab" << "G# Locrian" << "G#-A-B-C#-D-E-F#-G#" << "<none>"
        << "printgisroot printa printb printcis printd printe printfis";
    // A# Locrian: b5 is E, printed as printe.
    QTest::newRow("prlocrian A#") << "prlocrian" << "A#/Bb" << "A# Locrian" << "A#-B-C#-D#-E-F#-G#-A#" << "<none>"
                                  << "printaisroot printb printcis printdis printe printfis printgis";
    QTest::newRow("prlocrian B") << "prlocrian" << "B" << "B Locrian" << "B-C-D-E-F-G-A-B" << "<none>"
                                 << "printbroot printc printd printe printf printg printa";
}

} // namespace tonvista::testing
