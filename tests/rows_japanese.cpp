// The folder "Japanese Scales": rows quoted word for word, on screen and on paper.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Uses the same seven columns as the harmonic display rows. These scales have five to nine
// degrees, so the label length and element count differ per scale: five elements and six label
// names for the pentatonic ones.
void japaneseScalesDisplayRows()
{
    // The scale id "Japanese" is titled "Japanese (In Sen)" and its MIDI stem is "insen". The b7
    // of C is 0 + 10 = 10, giving A#.
    QTest::newRow("Japanese C") << "Japanese" << "C" << "1,b2,4,5,b7" << "C Japanese (In Sen)" << "C-C#-F-G-A#-C"
                                << "midi/japanese/insen-c.mid" << "drawcroot drawcis drawf drawg drawais";
    // For C#, the 4 is 1 + 5 = 6 (F#), the 5 is 8 (G#) and the b7 is 1 + 10 = 11 (B).
    QTest::newRow("Japanese C#") << "Japanese" << "C#/Db" << "1,b2,4,5,b7" << "C# Japanese (In Sen)"
                                 << "C#-D-F#-G#-B-C#" << "midi/japanese/insen-cis.mid"
                                 << "drawcisroot drawd drawfis drawgis drawb";
    // For E, the b7 wraps: 4 + 10 = 14, and 14 − 12 = 2 gives D. All five notes are naturals here.
    QTest::newRow("Japanese E") << "Japanese" << "E" << "1,b2,4,5,b7" << "E Japanese (In Sen)" << "E-F-A-B-D-E"
                                << "midi/japanese/insen-e.mid" << "draweroot drawf drawa drawb drawd";
    // The Iwato formula separates degrees with hyphens. The b5 is six semitones up, giving F# for
    // C.
    QTest::newRow("Iwato C") << "Iwato" << "C" << "1-b2-4-b5-b7" << "C Iwato" << "C-C#-F-F#-A#-C"
                             << "midi/japanese/iwato-c.mid" << "drawcroot drawcis drawf drawfis drawais";
    // For G, the 4 is 7 + 5 = 12, so 0 (C), the b5 is 13, so 1 (C#), and the b7 is 17, so 5 (F).
    QTest::newRow("Iwato G") << "Iwato" << "G" << "1-b2-4-b5-b7" << "G Iwato" << "G-G#-C-C#-F-G"
                             << "midi/japanese/iwato-g.mid" << "drawgroot drawgis drawc drawcis drawf";
    // Ends on F#, without the root again.
    QTest::newRow("Iwato G#") << "Iwato" << "G#/Ab" << "1-b2-4-b5-b7" << "G# Iwato" << "G#-A-C#-D-F#"
                              << "midi/japanese/iwato-gis.mid" << "drawgisroot drawa drawcis drawd drawfis";
    // For A, the b2 is 10 (A#), the 4 is 14, so 2 (D), the b5 is 15, so 3 (D#), and the b7 is 19,
    // so 7 (G).
    QTest::newRow("Iwato A") << "Iwato" << "A" << "1-b2-4-b5-b7" << "A Iwato" << "A-A#-D-D#-G-A"
                             << "midi/japanese/iwato-a.mid" << "drawaroot drawais drawd drawdis drawg";
    // Yo also uses hyphens. Its five degrees are 1, 2, 4, 5 and 6, and the 6 of C is nine
    // semitones up, giving A.
    QTest::newRow("Yo C") << "Yo" << "C" << "1-2-4-5-6" << "C Yo" << "C-D-F-G-A-C" << "midi/japanese/yo-c.mid"
                          << "drawcroot drawd drawf drawg drawa";
    // For D#, the degrees are 3 + 2 = 5 (F), 8 (G#), 10 (A#) and 12, which wraps to 0 (C).
    QTest::newRow("Yo D#") << "Yo" << "D#/Eb" << "1-2-4-5-6" << "D# Yo" << "D#-F-G#-A#-C-D#"
                           << "midi/japanese/yo-dis.mid" << "drawdisroot drawf drawgis drawais drawc";
    // Closes on the root E as every other key does, not on B.
    QTest::newRow("Yo E") << "Yo" << "E" << "1-2-4-5-6" << "E Yo" << "E-F#-A-B-C#-E" << "midi/japanese/yo-e.mid"
                          << "draweroot drawfis drawa drawb drawcis";
    // For F, the 4 is 10 (A#) and the 6 is 5 + 9 = 14, so 2 (D).
    QTest::newRow("Yo F") << "Yo" << "F" << "1-2-4-5-6" << "F Yo" << "F-G-A#-C-D-F" << "midi/japanese/yo-f.mid"
                          << "drawfroot drawg drawais drawc drawd";
    // For G#, the degrees are 10 (A#), 13 → 1 (C#), 15 → 3 (D#) and 17 → 5 (F).
    QTest::newRow("Yo G#") << "Yo" << "G#/Ab" << "1-2-4-5-6" << "G# Yo" << "G#-A#-C#-D#-F-G#"
                           << "midi/japanese/yo-gis.mid" << "drawgisroot drawais drawcis drawdis drawf";
    // Hirajoshi returns to comma separators. Its b3 and b6 give D# and G# over C.
    QTest::newRow("Hirajoshi C") << "Hirajoshi" << "C" << "1,2,b3,5,b6" << "C Hirajoshi" << "C-D-D#-G-G#-C"
                                 << "midi/japanese/hirajoshi-c.mid" << "drawcroot drawd drawdis drawg drawgis";
    // For F#, the degrees are 8 (G#), 9 (A), 13 → 1 (C#) and 14 → 2 (D).
    QTest::newRow("Hirajoshi F#") << "Hirajoshi" << "F#/Gb" << "1,2,b3,5,b6" << "F# Hirajoshi" << "F#-G#-A-C#-D-F#"
                                  << "midi/japanese/hirajoshi-fis.mid" << "drawfisroot drawgis drawa drawcis drawd";
    // Ichikosucho has eight degrees, holding both 4 and #4, so F and F# sit side by side. The
    // label has nine names and there are eight elements.
    QTest::newRow("Ichikosucho C") << "Ichikosucho" << "C" << "1,2,3,4,#4,5,6,7" << "C Ichikosucho"
                                   << "C-D-E-F-F#-G-A-B-C" << "midi/japanese/ichikosucho-c.mid"
                                   << "drawcroot drawd drawe drawf drawfis drawg drawa drawb";
    // For F#, the 4 is 11 (B), the #4 wraps to 0 (C), and the 7 is 17 → 5 (F).
    QTest::newRow("Ichikosucho F#") << "Ichikosucho" << "F#/Gb" << "1,2,3,4,#4,5,6,7" << "F# Ichikosucho"
                                    << "F#-G#-A#-B-C-C#-D#-F-F#" << "midi/japanese/ichikosucho-fis.mid"
                                    << "drawfisroot drawgis drawais drawb drawc drawcis drawdis drawf";
    // Ten names, and MIDI files under the stem "taishichiko".
    QTest::newRow("Taishikicho C") << "Taishikicho" << "C" << "1,2,3,4,#4,5,6,#6,7" << "C Taishikicho"
                                   << "C-D-E-F-F#-G-A-A#-B-C" << "midi/japanese/taishichiko-c.mid"
                                   << "drawcroot drawd drawe drawf drawfis drawg drawa drawais drawb";
    // For F#, the #6 is 6 + 10 = 16, so 4 (E), and the 7 is 5 (F). Both sit between D# and the
    // closing F#.
    QTest::newRow("Taishikicho F#") << "Taishikicho" << "F#/Gb" << "1,2,3,4,#4,5,6,#6,7" << "F# Taishikicho"
                                    << "F#-G#-A#-B-C-C#-D#-E-F-F#" << "midi/japanese/taishichiko-fis.mid"
                                    << "drawfisroot drawgis drawais drawb drawc drawcis drawdis drawe drawf";
    // For B, the scale runs 4 (E), 5 (F), 6 (F#), 8 (G#), 9 (A) and 10 (A#) after C# and D#.
    QTest::newRow("Taishikicho B") << "Taishikicho" << "B" << "1,2,3,4,#4,5,6,#6,7" << "B Taishikicho"
                                   << "B-C#-D#-E-F-F#-G#-A-A#-B" << "midi/japanese/taishichiko-b.mid"
                                   << "drawbroot drawcis drawdis drawe drawf drawfis drawgis drawa drawais";
    // Kumoi differs from Hirajoshi only in a 6 instead of a b6: A rather than G# over C.
    QTest::newRow("Kumoi C") << "Kumoi" << "C" << "1,2,b3,5,6" << "C Kumoi" << "C-D-D#-G-A-C"
                             << "midi/japanese/kumoi-c.mid" << "drawcroot drawd drawdis drawg drawa";
    QTest::newRow("Kumoi C#") << "Kumoi" << "C#/Db" << "1,2,b3,5,6" << "C# Kumoi" << "C#-D#-E-G#-A#-C#"
                              << "midi/japanese/kumoi-cis.mid" << "drawcisroot drawdis drawe drawgis drawais";
    // For D#, the b3 is 6 (F#) and the 6 is 12, which wraps to 0 (C).
    QTest::newRow("Kumoi D#") << "Kumoi" << "D#/Eb" << "1,2,b3,5,6" << "D# Kumoi" << "D#-F-F#-A#-C-D#"
                              << "midi/japanese/kumoi-dis.mid" << "drawdisroot drawf drawfis drawais drawc";
    QTest::newRow("Kumoi F#") << "Kumoi" << "F#/Gb" << "1,2,b3,5,6" << "F# Kumoi" << "F#-G#-A-C#-D#-F#"
                              << "midi/japanese/kumoi-fis.mid" << "drawfisroot drawgis drawa drawcis drawdis";
    // For G#, the b3 is 11 (B) and the 6 is 17 → 5 (F).
    QTest::newRow("Kumoi G#") << "Kumoi" << "G#/Ab" << "1,2,b3,5,6" << "G# Kumoi" << "G#-A#-B-D#-F-G#"
                              << "midi/japanese/kumoi-gis.mid" << "drawgisroot drawais drawb drawdis drawf";
    // The scale id has no spaces, while the title spells "Hon Kumoi Shiouzhi" with spaces. The
    // MIDI stem is "honkumoi".
    QTest::newRow("HonKumoiShiouzhi C") << "HonKumoiShiouzhi" << "C" << "1,b2,4,5,b6" << "C Hon Kumoi Shiouzhi"
                                        << "C-C#-F-G-G#-C" << "midi/japanese/honkumoi-c.mid"
                                        << "drawcroot drawcis drawf drawg drawgis";
    // For D#, the degrees are 4 (E), 8 (G#), 10 (A#) and 11 (B).
    QTest::newRow("HonKumoiShiouzhi D#") << "HonKumoiShiouzhi" << "D#/Eb" << "1,b2,4,5,b6" << "D# Hon Kumoi Shiouzhi"
                                         << "D#-E-G#-A#-B-D#" << "midi/japanese/honkumoi-dis.mid"
                                         << "drawdisroot drawe drawgis drawais drawb";
    QTest::newRow("HonKumoiShiouzhi G#") << "HonKumoiShiouzhi" << "G#/Ab" << "1,b2,4,5,b6" << "G# Hon Kumoi Shiouzhi"
                                         << "G#-A-C#-D#-E-G#" << "midi/japanese/honkumoi-gis.mid"
                                         << "drawgisroot drawa drawcis drawdis drawe";
    // For A#, the degrees are 11 (B), 15 → 3 (D#), 17 → 5 (F) and 18 → 6 (F#).
    QTest::newRow("HonKumoiShiouzhi A#") << "HonKumoiShiouzhi" << "A#/Bb" << "1,b2,4,5,b6" << "A# Hon Kumoi Shiouzhi"
                                         << "A#-B-D#-F-F#-A#" << "midi/japanese/honkumoi-ais.mid"
                                         << "drawaisroot drawb drawdis drawf drawfis";
}

// Uses the same six columns as the harmonic print rows. Most print ids are "pr" plus the
// lowercased scale id, but prIchikosucho, prTaishikicho and prHonKumoiShiouzhi keep their
// capitals. The set of keys is not the display set: Iwato B and Kumoi B appear only here.
void japaneseScalesPrintRows()
{
    // The print id follows the scale id "Japanese", while the title keeps "(In Sen)".
    QTest::newRow("prjapanese C") << "prjapanese" << "C" << "C Japanese (In Sen)" << "C-C#-F-G-A#-C" << "<none>"
                                  << "printcroot printcis printf printg printais";
    QTest::newRow("priwato G") << "priwato" << "G" << "G Iwato" << "G-G#-C-C#-F-G" << "<none>"
                               << "printgroot printgis printc printcis printf";
    // Paper shows the notes label of the screen, without the root again.
    QTest::newRow("priwato G#") << "priwato" << "G#/Ab" << "G# Iwato" << "G#-A-C#-D-F#" << "<none>"
                                << "printgisroot printa printcis printd printfis";
    QTest::newRow("priwato A") << "priwato" << "A" << "A Iwato" << "A-A#-D-D#-G-A" << "<none>"
                               << "printaroot printais printd printdis printg";
    // For B, the degrees are 12 → 0 (C), 16 → 4 (E), 17 → 5 (F) and 21 → 9 (A).
    QTest::newRow("priwato B") << "priwato" << "B" << "B Iwato" << "B-C-E-F-A-B" << "<none>"
                               << "printbroot printc printe printf printa";
    QTest::newRow("pryo C") << "pryo" << "C" << "C Yo" << "C-D-F-G-A-C" << "<none>"
                            << "printcroot printd printf printg printa";
    QTest::newRow("pryo D#") << "pryo" << "D#/Eb" << "D# Yo" << "D#-F-G#-A#-C-D#" << "<none>"
                             << "printdisroot printf printgis printais printc";
    // Paper closes on the root E as the screen does.
    QTest::newRow("pryo E") << "pryo" << "E" << "E Yo" << "E-F#-A-B-C#-E" << "<none>"
                            << "printeroot printfis printa printb printcis";
    QTest::newRow("pryo F") << "pryo" << "F" << "F Yo" << "F-G-A#-C-D-F" << "<none>"
                            << "printfroot printg printais printc printd";
    QTest::newRow("prhirajoshi C") << "prhirajoshi" << "C" << "C Hirajoshi" << "C-D-D#-G-G#-C" << "<none>"
                                   << "printcroot printd printdis printg printgis";
    // The label has nine names and there are eight elements, with both printf and printfis, as on
    // screen.
    QTest::newRow("prIchikosucho C") << "prIchikosucho" << "C" << "C Ichikosucho" << "C-D-E-F-F#-G-A-B-C" << "<none>"
                                     << "printcroot printd printe printf printfis printg printa printb";
    QTest::newRow("prIchikosucho F#") << "prIchikosucho" << "F#/Gb" << "F# Ichikosucho" << "F#-G#-A#-B-C-C#-D#-F-F#"
                                      << "<none>"
                                      << "printfisroot printgis printais printb printc printcis printdis printf";
    // Taishikicho is the longest scale, with nine elements and a ten-name label, adding A# between
    // A and B.
    QTest::newRow("prTaishikicho C") << "prTaishikicho" << "C" << "C Taishikicho" << "C-D-E-F-F#-G-A-A#-B-C"
                                     << "<none>"
                                     << "printcroot printd printe printf printfis printg printa printais printb";
    // The label and elements match the display row for B Taishikicho.
    QTest::newRow("prTaishikicho B") << "prTaishikicho" << "B" << "B Taishikicho" << "B-C#-D#-E-F-F#-G#-A-A#-B"
                                     << "<none>"
                                     << "printbroot printcis printdis printe printf printfis printgis printa printais";
    QTest::newRow("prkumoi C") << "prkumoi" << "C" << "C Kumoi" << "C-D-D#-G-A-C" << "<none>"
                               << "printcroot printd printdis printg printa";
    // For B, the degrees are 13 → 1 (C#), 14 → 2 (D), 18 → 6 (F#) and 20 → 8 (G#).
    QTest::newRow("prkumoi B") << "prkumoi" << "B" << "B Kumoi" << "B-C#-D-F#-G#-B" << "<none>"
                               << "printbroot printcis printd printfis printgis";
    // The title keeps the spaces of the display title while the id has none.
    QTest::newRow("prHonKumoiShiouzhi C") << "prHonKumoiShiouzhi" << "C" << "C Hon Kumoi Shiouzhi" << "C-C#-F-G-G#-C"
                                          << "<none>" << "printcroot printcis printf printg printgis";
    QTest::newRow("prHonKumoiShiouzhi D#") << "prHonKumoiShiouzhi" << "D#/Eb" << "D# Hon Kumoi Shiouzhi"
                                           << "D#-E-G#-A#-B-D#" << "<none>"
                                           << "printdisroot printe printgis printais printb";
    QTest::newRow("prHonKumoiShiouzhi G#") << "prHonKumoiShiouzhi" << "G#/Ab" << "G# Hon Kumoi Shiouzhi"
                                           << "G#-A-C#-D#-E-G#" << "<none>"
                                           << "printgisroot printa printcis printdis printe";
    // The label and elements mirror the display row for A#, with B as the b2.
    QTest::newRow("prHonKumoiShiouzhi A#") << "prHonKumoiShiouzhi" << "A#/Bb" << "A# Hon Kumoi Shiouzhi"
                                           << "A#-B-D#-F-F#-A#" << "<none>"
                                           << "printaisroot printb printdis printf printfis";
}

} // namespace tonvista::testing
