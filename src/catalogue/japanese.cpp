// The folder "Japanese Scales".
#include "families.h"

namespace tonvista {

// Builds the eight Japanese entries in the folder's order, from In Sen to Hon Kumoi Shiouzhi. Two
// entries in this file set printPattern, and only Iwato passes a per-key override list.
std::vector<ScaleEntry> japaneseScales()
{
    std::vector<ScaleEntry> scales;

    // The displayOp "Japanese" is shorter than the entry text, so the view table maps "Japanese
    // (In Sen)" onto it. printPattern is set here and on Hon Kumoi Shiouzhi.
    scales.push_back(makeScale({.displayOp = "Japanese",
                                .printOp = "prjapanese",
                                .entryText = "Japanese (In Sen)",
                                .folder = "Japanese Scales",
                                .pattern = "1,b2,4,5,b7",
                                .title = "Japanese (In Sen)",
                                .pitchSet = {0, 1, 5, 7, 10},
                                .midiFolder = "japanese",
                                .midiStem = "insen",
                                .printPattern = true}));

    // Iwato's pattern uses hyphens. b2 and b5 become 1 and 6, and there is no fifth.
    scales.push_back(makeScale({.displayOp = "Iwato",
                                .printOp = "priwato",
                                .entryText = "Iwato",
                                .folder = "Japanese Scales",
                                .pattern = "1-b2-4-b5-b7",
                                .title = "Iwato",
                                .pitchSet = {0, 1, 5, 6, 10},
                                .midiFolder = "japanese",
                                .midiStem = "iwato"},
                               {
                                   // Ends on the minor seventh without the root, on screen and on paper alike.
                                   {.key = Gis, .notesLabel = withoutClosingRoot},
                               }));

    // Yo is the only entry in this file with no altered degree: 1-2-4-5-6 becomes 0,2,5,7,9.
    scales.push_back(makeScale({.displayOp = "Yo",
                                .printOp = "pryo",
                                .entryText = "Yo",
                                .folder = "Japanese Scales",
                                .pattern = "1-2-4-5-6",
                                .title = "Yo",
                                .pitchSet = {0, 2, 5, 7, 9},
                                .midiFolder = "japanese",
                                .midiStem = "yo"}));

    // Hirajoshi and Kumoi share 1,2,b3,5 and differ only in the last degree: b6 (8) here, 6 (9)
    // there.
    scales.push_back(makeScale({.displayOp = "Hirajoshi",
                                .printOp = "prhirajoshi",
                                .entryText = "Hirajoshi",
                                .folder = "Japanese Scales",
                                .pattern = "1,2,b3,5,b6",
                                .title = "Hirajoshi",
                                .pitchSet = {0, 2, 3, 7, 8},
                                .midiFolder = "japanese",
                                .midiStem = "hirajoshi"}));

    // Its print operation keeps a capital letter, prIchikosucho. scaleByPrintOp compares exactly,
    // so the print table has to spell it the same way.
    scales.push_back(makeScale({.displayOp = "Ichikosucho",
                                .printOp = "prIchikosucho",
                                .entryText = "Ichikosucho",
                                .folder = "Japanese Scales",
                                .pattern = "1,2,3,4,#4,5,6,7",
                                .title = "Ichikosucho",
                                .pitchSet = {0, 2, 4, 5, 6, 7, 9, 11},
                                .midiFolder = "japanese",
                                .midiStem = "ichikosucho"}));

    // The MIDI files carry the stem "taishichiko", not the title in lower case.
    scales.push_back(makeScale({.displayOp = "Taishikicho",
                                .printOp = "prTaishikicho",
                                .entryText = "Taishikicho",
                                .folder = "Japanese Scales",
                                .pattern = "1,2,3,4,#4,5,6,#6,7",
                                .title = "Taishikicho",
                                .pitchSet = {0, 2, 4, 5, 6, 7, 9, 10, 11},
                                .midiFolder = "japanese",
                                .midiStem = "taishichiko"}));

    // This matches Hirajoshi except for the last note, where 6 is 9 semitones.
    scales.push_back(makeScale({.displayOp = "Kumoi",
                                .printOp = "prkumoi",
                                .entryText = "Kumoi",
                                .folder = "Japanese Scales",
                                .pattern = "1,2,b3,5,6",
                                .title = "Kumoi",
                                .pitchSet = {0, 2, 3, 7, 9},
                                .midiFolder = "japanese",
                                .midiStem = "kumoi"}));

    // Hon Kumoi Shiouzhi and In Sen share 1,b2,4,5 and differ in the last degree: b6 (8) here, b7
    // (10) there. Its MIDI stem is shortened to "honkumoi".
    scales.push_back(makeScale({.displayOp = "HonKumoiShiouzhi",
                                .printOp = "prHonKumoiShiouzhi",
                                .entryText = "Hon Kumoi Shiouzhi",
                                .folder = "Japanese Scales",
                                .pattern = "1,b2,4,5,b6",
                                .title = "Hon Kumoi Shiouzhi",
                                .pitchSet = {0, 1, 5, 7, 8},
                                .midiFolder = "japanese",
                                .midiStem = "honkumoi",
                                .printPattern = true}));

    return scales;
}

} // namespace tonvista
