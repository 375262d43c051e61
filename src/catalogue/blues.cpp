// The folder "Blues Scales".
#include "families.h"

namespace tonvista {

// Builds the three Blues entries in the order catalogueFolders() lists them. Each call returns a
// new vector, which catalogue() moves into its static list.
std::vector<ScaleEntry> bluesScales()
{
    std::vector<ScaleEntry> scales;

    // Each pitch set gives the pattern's degrees as semitones above the root, so 1,b3,4,b5,5,b7
    // becomes 0,3,5,6,7,10.
    scales.push_back(makeScale({.displayOp = "Blues",
                                .printOp = "prblues",
                                .entryText = "Blues",
                                .folder = "Blues Scales",
                                .pattern = "1,b3,4,b5,5,b7",
                                .title = "Blues",
                                .pitchSet = {0, 3, 5, 6, 7, 10},
                                .midiFolder = "blues",
                                .midiStem = "blues"}));

    // Mixo Blues is the Blues set plus the major third, 3, at 4 semitones, which makes seven
    // notes.
    scales.push_back(makeScale({.displayOp = "MixoBlues",
                                .printOp = "prmixoblues",
                                .entryText = "Mixo Blues",
                                .folder = "Blues Scales",
                                .pattern = "1,b3,3,4,b5,5,b7",
                                .title = "Mixo Blues",
                                .pitchSet = {0, 3, 4, 5, 6, 7, 10},
                                .midiFolder = "blues",
                                .midiStem = "mixoblues"}));

    // Major Blues has b3 and 3 side by side, as 3 and 4, between 2 and 5.
    scales.push_back(makeScale({.displayOp = "MajorBlues",
                                .printOp = "prmajorblues",
                                .entryText = "Major Blues",
                                .folder = "Blues Scales",
                                .pattern = "1,2,b3,3,5,6",
                                .title = "Major Blues",
                                .pitchSet = {0, 2, 3, 4, 7, 9},
                                .midiFolder = "blues",
                                .midiStem = "majorblues"}));

    return scales;
}

} // namespace tonvista
