// The folder "Melodic Minor Modes".
#include "families.h"

namespace tonvista {

// Builds the seven modes of the melodic minor scale, each through makeScale with no departures, so
// every mode gets the rule's rows for all twelve default keys.
std::vector<ScaleEntry> melodicMinorModes()
{
    // Each makeScale call returns a complete entry, display and print rows included, before it is
    // pushed.
    std::vector<ScaleEntry> scales;

    // Offsets are semitones above the key, added to it by ruleRow: in C the notes label is
    // "C-D-D#-F-G-A-B-C", spelt with sharps only, and the MIDI path is
    // "midi/melodicminor/melodicminor-c.mid".
    scales.push_back(makeScale({.displayOp = "MelodicMinor",
                                .printOp = "prmelodicminor",
                                .entryText = "Melodic Minor",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,2,b3,4,5,6,7",
                                .title = "Melodic Minor",
                                .pitchSet = {0, 2, 3, 5, 7, 9, 11},
                                .midiFolder = "melodicminor",
                                .midiStem = "melodicminor"}));

    // Its offsets are the melodic minor set read from its second degree: from D, the notes D, D#,
    // F, G, A, B and C lie 0, 1, 3, 5, 7, 9 and 10 semitones up.
    scales.push_back(makeScale({.displayOp = "Phrygian6",
                                .printOp = "prphrygian6",
                                .entryText = "Phrygian #6",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,b2,b3,4,5,6,b7",
                                .title = "Phrygian #6",
                                .pitchSet = {0, 1, 3, 5, 7, 9, 10},
                                .midiFolder = "melodicminor",
                                .midiStem = "phrygian6"}));

    // With notesCloseOnRoot false, ruleRow cuts the label at its last dash, so in C it reads
    // "C-D-E-F#-G#-A-B" rather than ending on C again.
    scales.push_back(makeScale({.displayOp = "LydianAugmented",
                                .printOp = "prlydianaugmented",
                                .entryText = "Lydian Augmented",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,2,3,#4,#5,6,7",
                                .title = "Lydian Augmented",
                                .pitchSet = {0, 2, 4, 6, 8, 9, 11},
                                .midiFolder = "melodicminor",
                                .midiStem = "lydianaugmented",
                                .notesCloseOnRoot = false}));

    // This mode also ends its notes label before the returning root; in G the offsets give
    // "G-A-B-C#-D-E-F".
    scales.push_back(makeScale({.displayOp = "LydianDominant",
                                .printOp = "prlydiandominant",
                                .entryText = "Lydian Dominant",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,2,3,#4,5,6,b7",
                                .title = "Lydian Dominant",
                                .pitchSet = {0, 2, 4, 6, 7, 9, 10},
                                .midiFolder = "melodicminor",
                                .midiStem = "lydiandominant",
                                .notesCloseOnRoot = false}));

    // The MIDI stem drops the b of the title.
    scales.push_back(makeScale({.displayOp = "Mixolydianb6",
                                .printOp = "prmixolydianb6",
                                .entryText = "Mixolydian b6",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,2,3,4,5,b6,b7",
                                .title = "Mixolydian b6",
                                .pitchSet = {0, 2, 4, 5, 7, 8, 10},
                                .midiFolder = "melodicminor",
                                .midiStem = "mixolydian6",
                                .notesCloseOnRoot = false}));

    // This mode keeps the closing root: in A the label is "A-B-C-D-D#-F-G-A".
    scales.push_back(makeScale({.displayOp = "Locrian2",
                                .printOp = "prlocrian2",
                                .entryText = "Locrian #2",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,2,b3,4,b5,b6,b7",
                                .title = "Locrian #2",
                                .pitchSet = {0, 2, 3, 5, 6, 8, 10},
                                .midiFolder = "melodicminor",
                                .midiStem = "locrian2"}));

    // The catalogue list text is longer than the title, while scale labels use the title, so in E
    // the label reads "E Altered"; the pattern's b4 sits at offset 4.
    scales.push_back(makeScale({.displayOp = "Altered",
                                .printOp = "praltered",
                                .entryText = "Altered (Diminished Whole Tone)",
                                .folder = "Melodic Minor Modes",
                                .pattern = "1,b2,b3,b4,b5,b6,b7",
                                .title = "Altered",
                                .pitchSet = {0, 1, 3, 4, 6, 8, 10},
                                .midiFolder = "melodicminor",
                                .midiStem = "altered"}));

    // The modes are returned by value in push order.
    return scales;
}

} // namespace tonvista
