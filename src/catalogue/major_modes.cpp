// The folder "Major Scale Modes".
#include "families.h"

namespace tonvista {

// Builds the seven modes of the major scale in the folder's order, from Ionian to Locrian. Each
// later pitch set is the Ionian set started on another degree and shifted back to 0. For example,
// Dorian starts on 2: 2,4,5,7,9,11,12 minus 2 gives 0,2,3,5,7,9,10.
std::vector<ScaleEntry> majorModes()
{
    std::vector<ScaleEntry> scales;

    // Ionian is the only entry in this file with a third argument. Its title "Major" differs from
    // its entry text. The second argument gives key C a scaleLabel and Fis through B the
    // withoutClosingRoot label. The third lists a midiPath for the ten keys D to B, with none for
    // C or Cis. Each path follows midi/<midiFolder>/<midiStem>-<key>.mid, so Gis gives
    // midi/major/ionian-gis.mid.
    scales.push_back(makeScale({.displayOp = "Ionian",
                                .printOp = "prionian",
                                .entryText = "Ionian (Major)",
                                .folder = "Major Scale Modes",
                                .pattern = "1-2-3-4-5-6-7",
                                .title = "Major",
                                .pitchSet = {0, 2, 4, 5, 7, 9, 11},
                                .midiFolder = "major",
                                .midiStem = "ionian"},
                               {
                                   {.key = C, .scaleLabel = "C Ionian (Major)"},
                                   {.key = Fis, .notesLabel = withoutClosingRoot},
                                   {.key = G, .notesLabel = withoutClosingRoot},
                                   {.key = Gis, .notesLabel = withoutClosingRoot},
                                   {.key = A, .notesLabel = withoutClosingRoot},
                                   {.key = Ais, .notesLabel = withoutClosingRoot},
                                   {.key = B, .notesLabel = withoutClosingRoot},
                               },
                               {
                                   // Printing Ionian from D upwards also sets what "Play scale" plays.
                                   {.key = D, .midiPath = "midi/major/ionian-d.mid"},
                                   {.key = Dis, .midiPath = "midi/major/ionian-dis.mid"},
                                   {.key = E, .midiPath = "midi/major/ionian-e.mid"},
                                   {.key = F, .midiPath = "midi/major/ionian-f.mid"},
                                   {.key = Fis, .midiPath = "midi/major/ionian-fis.mid"},
                                   {.key = G, .midiPath = "midi/major/ionian-g.mid"},
                                   {.key = Gis, .midiPath = "midi/major/ionian-gis.mid"},
                                   {.key = A, .midiPath = "midi/major/ionian-a.mid"},
                                   {.key = Ais, .midiPath = "midi/major/ionian-ais.mid"},
                                   {.key = B, .midiPath = "midi/major/ionian-b.mid"},
                               }));

    // Six keys take withoutClosingRoot: Cis, Dis, Fis, A, Ais and B. The other six have no
    // override.
    scales.push_back(makeScale({.displayOp = "Dorian",
                                .printOp = "prdorian",
                                .entryText = "Dorian",
                                .folder = "Major Scale Modes",
                                .pattern = "1-2-b3-4-5-6-b7",
                                .title = "Dorian",
                                .pitchSet = {0, 2, 3, 5, 7, 9, 10},
                                .midiFolder = "major",
                                .midiStem = "dorian"},
                               {
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                                   {.key = Dis, .notesLabel = withoutClosingRoot},
                                   {.key = Fis, .notesLabel = withoutClosingRoot},
                                   {.key = A, .notesLabel = withoutClosingRoot},
                                   {.key = Ais, .notesLabel = withoutClosingRoot},
                                   {.key = B, .notesLabel = withoutClosingRoot},
                               }));

    // This is Ionian started on its third degree: 4,5,7,9,11,12,14 minus 4 gives 0,1,3,5,7,8,10.
    // Cis, Dis and Fis take the shorter notes label.
    scales.push_back(makeScale({.displayOp = "Phrygian",
                                .printOp = "prphrygian",
                                .entryText = "Phrygian",
                                .folder = "Major Scale Modes",
                                .pattern = "1,b2,b3,4,5,b6,b7",
                                .title = "Phrygian",
                                .pitchSet = {0, 1, 3, 5, 7, 8, 10},
                                .midiFolder = "major",
                                .midiStem = "phrygian"},
                               {
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                                   {.key = Dis, .notesLabel = withoutClosingRoot},
                                   {.key = Fis, .notesLabel = withoutClosingRoot},
                               }));

    // This is Ionian started on its fourth degree: 5,7,9,11,12,14,16 minus 5 gives 0,2,4,6,7,9,11.
    // Only Dis has an override.
    scales.push_back(makeScale({.displayOp = "Lydian",
                                .printOp = "prlydian",
                                .entryText = "Lydian",
                                .folder = "Major Scale Modes",
                                .pattern = "1,2,3,#4,5,6,7",
                                .title = "Lydian",
                                .pitchSet = {0, 2, 4, 6, 7, 9, 11},
                                .midiFolder = "major",
                                .midiStem = "lydian"},
                               {
                                   {.key = Dis, .notesLabel = withoutClosingRoot},
                               }));

    // This is Ionian started on its fifth degree: 7,9,11,12,14,16,17 minus 7 gives 0,2,4,5,7,9,10.
    // It differs from Ionian only at b7.
    scales.push_back(makeScale({.displayOp = "Mixolydian",
                                .printOp = "prmixolydian",
                                .entryText = "Mixolydian",
                                .folder = "Major Scale Modes",
                                .pattern = "1,2,3,4,5,6,b7",
                                .title = "Mixolydian",
                                .pitchSet = {0, 2, 4, 5, 7, 9, 10},
                                .midiFolder = "major",
                                .midiStem = "mixolydian"},
                               {
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                                   {.key = Dis, .notesLabel = withoutClosingRoot},
                                   {.key = Fis, .notesLabel = withoutClosingRoot},
                               }));

    // The title is "Aeolian", while the entry text is "Aeolian (Minor)"; the view table maps that
    // text to the displayOp "Aeolian". Only Cis and Fis have overrides.
    scales.push_back(makeScale({.displayOp = "Aeolian",
                                .printOp = "praeolian",
                                .entryText = "Aeolian (Minor)",
                                .folder = "Major Scale Modes",
                                .pattern = "1,2,b3,4,5,b6,b7",
                                .title = "Aeolian",
                                .pitchSet = {0, 2, 3, 5, 7, 8, 10},
                                .midiFolder = "major",
                                .midiStem = "aeolian"},
                               {
                                   {.key = Cis, .notesLabel = withoutClosingRoot},
                                   {.key = Fis, .notesLabel = withoutClosingRoot},
                               }));

    // This is Ionian started on its seventh degree: 11,12,14,16,17,19,21 minus 11 gives
    // 0,1,3,5,6,8,10. No override list is passed.
    scales.push_back(makeScale({.displayOp = "Locrian",
                                .printOp = "prlocrian",
                                .entryText = "Locrian",
                                .folder = "Major Scale Modes",
                                .pattern = "1,b2,b3,4,b5,b6,b7",
                                .title = "Locrian",
                                .pitchSet = {0, 1, 3, 5, 6, 8, 10},
                                .midiFolder = "major",
                                .midiStem = "locrian"}));

    return scales;
}

} // namespace tonvista
