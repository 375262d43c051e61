// The folder "Symmetric Scales".
#include "families.h"

namespace tonvista {

// Builds three scales whose offsets repeat at a fixed interval, all by the rule, so each has
// twelve rows of six or eight markers.
std::vector<ScaleEntry> symmetricScales()
{
    std::vector<ScaleEntry> scales;

    // Its six offsets lie two semitones apart, so C and D give the same pitch classes; in C the
    // label is "C-D-E-F#-G#-A#-C".
    scales.push_back(makeScale({.displayOp = "WholeTone",
                                .printOp = "prwholetone",
                                .entryText = "Whole Tone",
                                .folder = "Symmetric Scales",
                                .pattern = "1,2,3,#4,#5,b7",
                                .title = "Whole Tone",
                                .pitchSet = {0, 2, 4, 6, 8, 10},
                                .midiFolder = "symmetric",
                                .midiStem = "wholetone"}));

    // The diminished scales list their eight degrees separated by blanks, not commas.
    scales.push_back(makeScale({.displayOp = "DiminishedWholeHalf",
                                .printOp = "prDiminishedWholeHalf",
                                .entryText = "Diminished Whole Half",
                                .folder = "Symmetric Scales",
                                .pattern = "1 2 b3 4 b5 b6 6 7",
                                .title = "Diminished Whole Half",
                                .pitchSet = {0, 2, 3, 5, 6, 8, 9, 11},
                                .midiFolder = "symmetric",
                                .midiStem = "wholehalf"}));

    // In C the offsets give "C-C#-D#-E-F#-G-A-A#-C" and the MIDI path
    // "midi/symmetric/halfwhole-c.mid"; the offsets repeat every three semitones.
    scales.push_back(makeScale({.displayOp = "DiminishedHalfWhole",
                                .printOp = "prDiminishedHalfWhole",
                                .entryText = "Diminished Half Whole",
                                .folder = "Symmetric Scales",
                                .pattern = "1 b2 #2 3 #4 5 6 b7",
                                .title = "Diminished Half Whole",
                                .pitchSet = {0, 1, 3, 4, 6, 7, 9, 10},
                                .midiFolder = "symmetric",
                                .midiStem = "halfwhole"}));

    // The print operation names here keep their mixed case; makeScale only tests printOp for
    // emptiness, so all three scales get print rows.
    return scales;
}

} // namespace tonvista
