// The folder "Miscellaneous Scales".
#include "families.h"

namespace tonvista {

// Builds the three scales of this folder; only Augmented departs from the rule, and only in its
// print rows.
std::vector<ScaleEntry> miscellaneousScales()
{
    std::vector<ScaleEntry> scales;

    // Every key has its row, its MIDI file and a red root, as the other scales do.
    scales.push_back(makeScale({.displayOp = "Chromatic",
                                .printOp = "prchromatic",
                                .entryText = "Chromatic",
                                .folder = "Miscellaneous Scales",
                                .pattern = "1,b2,2,b3,3,4,b5,5,#5,6,b7,7",
                                .title = "Chromatic",
                                .pitchSet = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                .midiFolder = "miscellaneous",
                                .midiStem = "chromatic"}));

    // printPattern marks that printing also sets the main window's pattern label. The empty
    // display list leaves every display row to the rule, and each of the eleven print entries
    // names a key in the default list, as makeScale checks, and sets only hide.
    scales.push_back(makeScale(
        {.displayOp = "Augmented",
         .printOp = "praugmented",
         .entryText = "Augmented",
         .folder = "Miscellaneous Scales",
         .pattern = "1,#2,3,5,#5,7",
         .title = "Augmented",
         .pitchSet = {0, 3, 4, 7, 8, 11},
         .midiFolder = "miscellaneous",
         .midiStem = "augmented",
         .printPattern = true},
        {},
        {
            // Only the C row hides the print window itself; printing hides it for the others after its message.
            {.key = Cis, .hide = false},
            {.key = D, .hide = false},
            {.key = Dis, .hide = false},
            {.key = E, .hide = false},
            {.key = F, .hide = false},
            {.key = Fis, .hide = false},
            {.key = G, .hide = false},
            {.key = Gis, .hide = false},
            {.key = A, .hide = false},
            {.key = Ais, .hide = false},
            {.key = B, .hide = false},
        }));

    // Sharp-only spelling shows in its label: in C the offsets 8 and 10 give G# and A#, so it
    // reads "C-D-E-F#-G-G#-A#-C".
    scales.push_back(makeScale({.displayOp = "LydianMinor",
                                .printOp = "prlydianminor",
                                .entryText = "Lydian Minor",
                                .folder = "Miscellaneous Scales",
                                .pattern = "1,2,3,#4,5,b6,b7",
                                .title = "Lydian Minor",
                                .pitchSet = {0, 2, 4, 6, 7, 8, 10},
                                .midiFolder = "miscellaneous",
                                .midiStem = "lydianminor"}));

    // Chromatic's twelve offsets give every pitch class a marker in each key, with only the key's
    // own one flagged as root.
    return scales;
}

} // namespace tonvista
