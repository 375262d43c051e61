// The folder "Exotic Scales".
#include "families.h"

namespace tonvista {

// Builds the twelve Exotic entries in the folder's order. Lookups stop at the first match, so a
// displayOp or printOp repeated anywhere in the catalogue would hide the later entry; every new
// entry needs operations used nowhere else.
std::vector<ScaleEntry> exoticScales()
{
    // Entries are pushed in display order, and catalogue() keeps that order.
    std::vector<ScaleEntry> scales;

    // The Hungarian scales name their MIDI files too, so "Play scale" never plays a scale shown earlier.
    scales.push_back(makeScale({.displayOp = "HungarianMinor",
                                .printOp = "prhungarianminor",
                                .entryText = "Hungarian Minor",
                                .folder = "Exotic Scales",
                                .pattern = "1,2,b3,#4,5,b6,7",
                                .title = "Hungarian Minor",
                                .pitchSet = {0, 2, 3, 6, 7, 8, 11},
                                .midiFolder = "exotic",
                                .midiStem = "hungarianminor"}));

    // #2 counts as 3 semitones, the same pitch as b3, so 1,#2,3,#4,5,6,b7 becomes 0,3,4,6,7,9,10.
    scales.push_back(makeScale({.displayOp = "HungarianMajor",
                                .printOp = "prhungarianmajor",
                                .entryText = "Hungarian Major",
                                .folder = "Exotic Scales",
                                .pattern = "1,#2,3,#4,5,6,b7",
                                .title = "Hungarian Major",
                                .pitchSet = {0, 3, 4, 6, 7, 9, 10},
                                .midiFolder = "exotic",
                                .midiStem = "hungarianmajor"}));

    // Here b2 and b6 are 1 and 8 semitones, set against the major third at 4, so the set is
    // 0,1,4,5,7,8,10.
    scales.push_back(makeScale({.displayOp = "PhrygianDominant",
                                .printOp = "prphrygiandominant",
                                .entryText = "Phrygian Dominant",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,3,4,5,b6,b7",
                                .title = "Phrygian Dominant",
                                .pitchSet = {0, 1, 4, 5, 7, 8, 10},
                                .midiFolder = "exotic",
                                .midiStem = "phrygiandominant"}));

    // Neapolitan Minor has b2 and b3, at 1 and 3, with the major seventh, at 11, under b6, at 8.
    scales.push_back(makeScale({.displayOp = "NeapolitanMinor",
                                .printOp = "prneapolitanminor",
                                .entryText = "Neapolitan Minor",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,b3,4,5,b6,7",
                                .title = "Neapolitan Minor",
                                .pitchSet = {0, 1, 3, 5, 7, 8, 11},
                                .midiFolder = "exotic",
                                .midiStem = "neapolitanminor"}));

    // This differs from Neapolitan Minor only at the sixth: 6 is 9 semitones here, where b6 is 8
    // there.
    scales.push_back(makeScale({.displayOp = "NeapolitanMajor",
                                .printOp = "prneapolitanmajor",
                                .entryText = "Neapolitan Major",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,b3,4,5,6,7",
                                .title = "Neapolitan Major",
                                .pitchSet = {0, 1, 3, 5, 7, 9, 11},
                                .midiFolder = "exotic",
                                .midiStem = "neapolitanmajor"}));

    // #5 and #6 become 8 and 10, so the set climbs 4,6,8,10 in whole steps before 11.
    scales.push_back(makeScale({.displayOp = "Enigmatic",
                                .printOp = "prenigmatic",
                                .entryText = "Enigmatic",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,3,#4,#5,#6,7",
                                .title = "Enigmatic",
                                .pitchSet = {0, 1, 4, 6, 8, 10, 11},
                                .midiFolder = "exotic",
                                .midiStem = "enigmatic"}));

    // This is the folder's only eight-note entry. #2 and 3 both appear, as 3 and 4, so eight
    // degrees give eight pitches.
    scales.push_back(makeScale({.displayOp = "EightToneSpanish",
                                .printOp = "preighttonespanish",
                                .entryText = "Eight Tone Spanish",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,#2,3,4,b5,b6,b7",
                                .title = "Eight Tone Spanish",
                                .pitchSet = {0, 1, 3, 4, 5, 6, 8, 10},
                                .midiFolder = "exotic",
                                .midiStem = "eighttonespanish"}));

    // A five-note entry: 1,b2,b3,5,b6 becomes 0,1,3,7,8, leaving no fourth and no sixth.
    scales.push_back(makeScale({.displayOp = "Balinese",
                                .printOp = "prbalinese",
                                .entryText = "Balinese",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,b3,5,b6",
                                .title = "Balinese",
                                .pitchSet = {0, 1, 3, 7, 8},
                                .midiFolder = "exotic",
                                .midiStem = "balinese"}));

    // b5, 6 and b7 become 6, 9 and 10 above a major third at 4 and a fourth at 5.
    scales.push_back(makeScale({.displayOp = "Oriental",
                                .printOp = "proriental",
                                .entryText = "Oriental",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,3,4,b5,6,b7",
                                .title = "Oriental",
                                .pitchSet = {0, 1, 4, 5, 6, 9, 10},
                                .midiFolder = "exotic",
                                .midiStem = "oriental"}));

    // A six-note entry: b5 is 6 semitones, and no fifth (7) is present.
    scales.push_back(makeScale({.displayOp = "Prometheus",
                                .printOp = "prprometheus",
                                .entryText = "Prometheus",
                                .folder = "Exotic Scales",
                                .pattern = "1,2,3,b5,6,b7",
                                .title = "Prometheus",
                                .pitchSet = {0, 2, 4, 6, 9, 10},
                                .midiFolder = "exotic",
                                .midiStem = "prometheus"}));

    // The pattern label is kept as the scale has always shown it: six degrees, "3" for the minor third,
    // while the rows mark all seven notes.
    scales.push_back(makeScale({.displayOp = "Symmetrical",
                                .printOp = "prsymmetrical",
                                .entryText = "Symmetrical",
                                .folder = "Exotic Scales",
                                .pattern = "1,b2,3,4,#5,6",
                                .title = "Symmetrical",
                                .pitchSet = {0, 1, 3, 5, 8, 9, 10},
                                .midiFolder = "exotic",
                                .midiStem = "symmetrical"}));

    // A major third and fourth (4 and 5) sit under Locrian-style upper degrees b5, b6 and b7,
    // which become 6, 8 and 10.
    scales.push_back(makeScale({.displayOp = "MajorLocrian",
                                .printOp = "prmajorlocrian",
                                .entryText = "Major Locrian",
                                .folder = "Exotic Scales",
                                .pattern = "1,2,3,4,b5,b6,b7",
                                .title = "Major Locrian",
                                .pitchSet = {0, 2, 4, 5, 6, 8, 10},
                                .midiFolder = "exotic",
                                .midiStem = "majorlocrian"}));

    // Returned by value. catalogue() moves these entries into its static list, and the lookups
    // return pointers into that list, not into this vector.
    return scales;
}

} // namespace tonvista
