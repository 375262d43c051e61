// The folder "Pentatonic Scales".
#include "families.h"

namespace tonvista {

// Builds the three five-note scales of this folder, all by the rule with no departures, so each
// key row carries five markers.
std::vector<ScaleEntry> pentatonicScales()
{
    std::vector<ScaleEntry> scales;

    // In D the rule gives "D-E-F#-A-B-D" and the MIDI path
    // "midi/pentatonic/majorpentatonic-d.mid".
    scales.push_back(makeScale({.displayOp = "MajorPentatonic",
                                .printOp = "prmajorpentatonic",
                                .entryText = "Major Pentatonic",
                                .folder = "Pentatonic Scales",
                                .pattern = "1,2,3,5,6",
                                .title = "Major Pentatonic",
                                .pitchSet = {0, 2, 4, 7, 9},
                                .midiFolder = "pentatonic",
                                .midiStem = "majorpentatonic"}));

    // From A the offsets 0, 3, 5, 7 and 10 give "A-C-D-E-G-A", the same pitch classes as C major
    // pentatonic in another order.
    scales.push_back(makeScale({.displayOp = "MinorPentatonic",
                                .printOp = "prminorpentatonic",
                                .entryText = "Minor Pentatonic",
                                .folder = "Pentatonic Scales",
                                .pattern = "1,b3,4,5,b7",
                                .title = "Minor Pentatonic",
                                .pitchSet = {0, 3, 5, 7, 10},
                                .midiFolder = "pentatonic",
                                .midiStem = "minorpentatonic"}));

    // The pattern label keeps its trailing comma.
    scales.push_back(makeScale({.displayOp = "SuspendedPentatonic",
                                .printOp = "prsuspendedpentatonic",
                                .entryText = "Suspended Pentatonic",
                                .folder = "Pentatonic Scales",
                                .pattern = "1,2,4,5,#6,",
                                .title = "Suspended Pentatonic",
                                .pitchSet = {0, 2, 5, 7, 10},
                                .midiFolder = "pentatonic",
                                .midiStem = "suspendedpentatonic"}));

    // In Suspended Pentatonic, the markers and notes come from pitchSet and the pattern is only
    // label text, so its #6 and trailing comma change no drawn note.
    return scales;
}

} // namespace tonvista
