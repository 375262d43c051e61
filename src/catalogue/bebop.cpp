// The folder "Bebop Scales".
#include "families.h"

namespace tonvista {

// Builds the folder's four entries, each from one table of operation names, pattern, pitch set and
// MIDI location, with an optional list of per-key exceptions.
std::vector<ScaleEntry> bebopScales()
{
    std::vector<ScaleEntry> scales;

    // The pitch set spells the pattern in semitones above the root: the added #5 is 8, between the
    // 5 at 7 and the 6 at 9, which makes eight notes.
    scales.push_back(makeScale({.displayOp = "BebopMajor",
                                .printOp = "prbebopmajor",
                                .entryText = "Bebop Major",
                                .folder = "Bebop Scales",
                                .pattern = "1,2,3,4,5,#5,6,7",
                                .title = "Bebop Major",
                                .pitchSet = {0, 2, 4, 5, 7, 8, 9, 11},
                                .midiFolder = "bebop",
                                .midiStem = "bebopmajor"},
                               {
                                   // Ends on the major seventh without the root, on screen and on paper alike.
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                               }));

    // No key exceptions are passed here; the added 3 sits at 4 semitones, between the b3 at 3 and
    // the 4 at 5.
    scales.push_back(makeScale({.displayOp = "BebopMinor",
                                .printOp = "prbebopminor",
                                .entryText = "Bebop Minor",
                                .folder = "Bebop Scales",
                                .pattern = "1,2,b3,3,4,5,6,b7",
                                .title = "Bebop Minor",
                                .pitchSet = {0, 2, 3, 4, 5, 7, 9, 10},
                                .midiFolder = "bebop",
                                .midiStem = "bebopminor"}));

    // The added note is the major seventh at 11, after the b7 at 10; only the A# key has an
    // exception, which changes its label.
    scales.push_back(makeScale({.displayOp = "BebopDominant",
                                .printOp = "prbebopdominant",
                                .entryText = "Bebop Dominant",
                                .folder = "Bebop Scales",
                                .pattern = "1,2,3,4,5,6,b7,7",
                                .title = "Bebop Dominant",
                                .pitchSet = {0, 2, 4, 5, 7, 9, 10, 11},
                                .midiFolder = "bebop",
                                .midiStem = "bebopdominant"},
                               {
                                   // Named by the key list's text where the other keys use the sharp name.
                                   {.key = Ais, .scaleLabel = "A#/Bb Bebop Dominant"},
                               }));

    // No key exceptions are passed here; the set holds both the b5 at 6 and the 5 at 7, and ends
    // on the 7 at 11.
    scales.push_back(makeScale({.displayOp = "BebopHalfDiminished",
                                .printOp = "prbebophalfdiminished",
                                .entryText = "Bebop Half Diminished",
                                .folder = "Bebop Scales",
                                .pattern = "1,b2,b3,4,b5,5,b6,7",
                                .title = "Bebop Half Diminished",
                                .pitchSet = {0, 1, 3, 5, 6, 7, 8, 11},
                                .midiFolder = "bebop",
                                .midiStem = "bebophalf"}));

    // The vector holds the entries in the order they were pushed above.
    return scales;
}

} // namespace tonvista
