// The folder "Harmonic Scales".
#include "families.h"

namespace tonvista {

// Builds the three Harmonic entries in the folder's order. Harmonic Minor alone passes a second
// argument to makeScale, a list of per-key overrides.
std::vector<ScaleEntry> harmonicScales()
{
    std::vector<ScaleEntry> scales;

    // This is the major scale with b6: 1,2,3,4,5,b6,7 becomes 0,2,4,5,7,8,11.
    scales.push_back(makeScale({.displayOp = "HarmonicMajor",
                                .printOp = "prharmonicmajor",
                                .entryText = "Harmonic Major",
                                .folder = "Harmonic Scales",
                                .pattern = "1,2,3,4,5,b6,7",
                                .title = "Harmonic Major",
                                .pitchSet = {0, 2, 4, 5, 7, 8, 11},
                                .midiFolder = "harmonic",
                                .midiStem = "harmonicmajor"}));

    // This pattern separates degrees with spaces rather than commas. Its pitch set differs from
    // Harmonic Major only at the third, where b3 is 3 semitones.
    scales.push_back(makeScale({.displayOp = "HarmonicMinor",
                                .printOp = "prharmonicminor",
                                .entryText = "Harmonic Minor",
                                .folder = "Harmonic Scales",
                                .pattern = "1 2 b3 4 5 b6 7",
                                .title = "Harmonic Minor",
                                .pitchSet = {0, 2, 3, 5, 7, 8, 11},
                                .midiFolder = "harmonic",
                                .midiStem = "harmonicminor"},
                               {
                                   // Ends on the major seventh without the root, on screen and on paper alike.
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                               }));

    // Its MIDI stem is "doubleharmonic", not the title in lower case. The set differs from
    // Harmonic Major only at the second: b2 is 1 semitone where 2 is 2.
    scales.push_back(makeScale({.displayOp = "DoubleHarmonicMajor",
                                .printOp = "prdoubleharmonicmajor",
                                .entryText = "Double Harmonic Major",
                                .folder = "Harmonic Scales",
                                .pattern = "1,b2,3,4,5,b6,7",
                                .title = "Double Harmonic Major",
                                .pitchSet = {0, 1, 4, 5, 7, 8, 11},
                                .midiFolder = "harmonic",
                                .midiStem = "doubleharmonic"}));

    return scales;
}

} // namespace tonvista
