// The folder "Miscellaneous Scales": rows quoted word for word, on screen.
#include "scale_rows.h"

#include <QTest>

namespace tonvista::testing {

// Rows keep the seven-value screen layout, but the scales here have twelve and six notes, and each
// token list has one token per scale note.
void miscellaneousScalesDisplayRows()
{
    // Chromatic has a row in every key, marks its root red and names its MIDI file.
    QTest::newRow("Chromatic C") << "Chromatic" << "C" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "C Chromatic"
                                 << "C-C#-D-D#-E-F-F#-G-G#-A-A#-B-C" << "midi/miscellaneous/chromatic-c.mid"
                                 << "drawcroot drawcis drawd drawdis drawe drawf drawfis drawg drawgis drawa drawais "
                                    "drawb";
    // The token string is split into two literals, which the compiler joins. The space at the end
    // of the first part is all that separates the last two tokens, so removing it would merge them
    // into one.
    QTest::newRow("Chromatic C#") << "Chromatic" << "C#/Db" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "C# Chromatic"
                                  << "C#-D-D#-E-F-F#-G-G#-A-A#-B-C-C#" << "midi/miscellaneous/chromatic-cis.mid"
                                  << "drawcisroot drawd drawdis drawe drawf drawfis drawg drawgis drawa drawais drawb "
                                     "drawc";
    // B Chromatic: the label runs through all twelve notes and closes on B, giving thirteen names
    // and twelve tokens.
    QTest::newRow("Chromatic B") << "Chromatic" << "B" << "1,b2,2,b3,3,4,b5,5,#5,6,b7,7" << "B Chromatic"
                                 << "B-C-C#-D-D#-E-F-F#-G-G#-A-A#-B" << "midi/miscellaneous/chromatic-b.mid"
                                 << "drawbroot drawc drawcis drawd drawdis drawe drawf drawfis drawg drawgis drawa "
                                    "drawais";
    // The Augmented formula has six degrees. For C, #2 is D# and #5 is G#, so there are six
    // tokens.
    QTest::newRow("Augmented C") << "Augmented" << "C" << "1,#2,3,5,#5,7" << "C Augmented" << "C-D#-E-G-G#-B-C"
                                 << "midi/miscellaneous/augmented-c.mid"
                                 << "drawcroot drawdis drawe drawg drawgis drawb";
    // C# Augmented: #2 is E and 3 is F, so F is drawn right after E.
    QTest::newRow("Augmented C#") << "Augmented" << "C#/Db" << "1,#2,3,5,#5,7" << "C# Augmented"
                                  << "C#-E-F-G#-A-C-C#" << "midi/miscellaneous/augmented-cis.mid"
                                  << "drawcisroot drawe drawf drawgis drawa drawc";
    // D# Augmented: #2 is F#, 5 is A# and 7 is D.
    QTest::newRow("Augmented D#") << "Augmented" << "D#/Eb" << "1,#2,3,5,#5,7" << "D# Augmented"
                                  << "D#-F#-G-A#-B-D-D#" << "midi/miscellaneous/augmented-dis.mid"
                                  << "drawdisroot drawfis drawg drawais drawb drawd";
    QTest::newRow("Augmented B") << "Augmented" << "B" << "1,#2,3,5,#5,7" << "B Augmented" << "B-D-D#-F#-G-A#-B"
                                 << "midi/miscellaneous/augmented-b.mid"
                                 << "drawbroot drawd drawdis drawfis drawg drawais";
    // Lydian Minor joins a sharp fourth with a flat sixth and seventh. For C, these are F#, G# and
    // A#.
    QTest::newRow("LydianMinor C") << "LydianMinor" << "C" << "1,2,3,#4,5,b6,b7" << "C Lydian Minor"
                                   << "C-D-E-F#-G-G#-A#-C" << "midi/miscellaneous/lydianminor-c.mid"
                                   << "drawcroot drawd drawe drawfis drawg drawgis drawais";
    QTest::newRow("LydianMinor F#") << "LydianMinor" << "F#/Gb" << "1,2,3,#4,5,b6,b7" << "F# Lydian Minor"
                                    << "F#-G#-A#-C-C#-D-E-F#" << "midi/miscellaneous/lydianminor-fis.mid"
                                    << "drawfisroot drawgis drawais drawc drawcis drawd drawe";
    QTest::newRow("LydianMinor A#") << "LydianMinor" << "A#/Bb" << "1,2,3,#4,5,b6,b7" << "A# Lydian Minor"
                                    << "A#-C-D-E-F-F#-G#-A#" << "midi/miscellaneous/lydianminor-ais.mid"
                                    << "drawaisroot drawc drawd drawe drawf drawfis drawgis";
    // B Lydian Minor: #4 is F, b6 is G and b7 is A.
    QTest::newRow("LydianMinor B") << "LydianMinor" << "B" << "1,2,3,#4,5,b6,b7" << "B Lydian Minor"
                                   << "B-C#-D#-F-F#-G-A-B" << "midi/miscellaneous/lydianminor-b.mid"
                                   << "drawbroot drawcis drawdis drawf drawfis drawg drawa";
}

} // namespace tonvista::testing
