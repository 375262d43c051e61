/*
 * Assembles the scale catalogue and resolves a text selected in the list to its scale. The ten
 * family factories are joined once into a static list, and two constant dispatch tables map each
 * entry text to a display operation or a print operation. scaleToView and scaleToPrint first find
 * the operation for the selected text, ignoring letter case, then search the list for the entry
 * whose displayOp or printOp equals it exactly. A text with no row, or an operation no entry
 * carries, gives null. The returned pointers and spans refer to static data that outlives every
 * caller.
 */
#include "catalogue.h"

#include "families.h"

#include <array>

namespace tonvista {

// Built on the first call and returned by reference. The folders follow the same order as
// catalogue()'s families. Every entry text here has a row in both dispatch tables; "Lydian Minor"
// reaches its "Lydian minor" rows only because the test ignores letter case.
const std::vector<CatalogueFolder> &catalogueFolders()
{
    // A function-local static is initialised once, and C++ makes that safe even with concurrent
    // first callers. The string_views point at string literals, so they never dangle.
    static const std::vector<CatalogueFolder> folders = {
        {"Major Scale Modes",
         {"Ionian (Major)", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian (Minor)", "Locrian"}},
        {"Melodic Minor Modes",
         {"Melodic Minor", "Phrygian #6", "Lydian Augmented", "Lydian Dominant", "Mixolydian b6", "Locrian #2",
          "Altered (Diminished Whole Tone)"}},
        {"Symmetric Scales", {"Whole Tone", "Diminished Whole Half", "Diminished Half Whole"}},
        {"Pentatonic Scales", {"Major Pentatonic", "Minor Pentatonic", "Suspended Pentatonic"}},
        {"Blues Scales", {"Blues", "Mixo Blues", "Major Blues"}},
        {"Bebop Scales", {"Bebop Major", "Bebop Minor", "Bebop Dominant", "Bebop Half Diminished"}},
        {"Harmonic Scales", {"Harmonic Major", "Harmonic Minor", "Double Harmonic Major"}},
        {"Japanese Scales",
         {"Japanese (In Sen)", "Iwato", "Yo", "Hirajoshi", "Ichikosucho", "Taishikicho", "Kumoi",
          "Hon Kumoi Shiouzhi"}},
        {"Exotic Scales",
         {"Hungarian Minor", "Hungarian Major", "Phrygian Dominant", "Neapolitan Minor", "Neapolitan Major",
          "Enigmatic", "Eight Tone Spanish", "Balinese", "Oriental", "Prometheus", "Symmetrical", "Major Locrian"}},
        {"Miscellaneous Scales", {"Chromatic", "Augmented", "Lydian Minor"}},
    };
    return folders;
}

namespace {

// The view dispatch's tests, in their order; "Lydian minor" matches "Lydian Minor" as case is ignored.
constexpr std::array<DispatchPair, 53> kViewTable = {{
    {"Ionian (Major)", "Ionian"},
    {"Dorian", "Dorian"},
    {"Lydian", "Lydian"},
    {"Phrygian", "Phrygian"},
    {"Mixolydian", "Mixolydian"},
    {"Aeolian (Minor)", "Aeolian"},
    {"Locrian", "Locrian"},
    {"Melodic Minor", "MelodicMinor"},
    {"Phrygian #6", "Phrygian6"},
    {"Lydian Augmented", "LydianAugmented"},
    {"Lydian Dominant", "LydianDominant"},
    {"Mixolydian b6", "Mixolydianb6"},
    {"Locrian #2", "Locrian2"},
    {"Altered (Diminished Whole Tone)", "Altered"},
    {"Whole Tone", "WholeTone"},
    {"Diminished Whole Half", "DiminishedWholeHalf"},
    {"Diminished Half Whole", "DiminishedHalfWhole"},
    {"Harmonic Major", "HarmonicMajor"},
    {"Harmonic Minor", "HarmonicMinor"},
    {"Double Harmonic Major", "DoubleHarmonicMajor"},
    {"Blues", "Blues"},
    {"Mixo Blues", "MixoBlues"},
    {"Major Blues", "MajorBlues"},
    {"Major Pentatonic", "MajorPentatonic"},
    {"Minor Pentatonic", "MinorPentatonic"},
    {"Suspended Pentatonic", "SuspendedPentatonic"},
    {"Japanese (In Sen)", "Japanese"},
    {"Bebop Major", "BebopMajor"},
    {"Bebop Minor", "BebopMinor"},
    {"Bebop Dominant", "BebopDominant"},
    {"Bebop Half Diminished", "BebopHalfDiminished"},
    {"Enigmatic", "Enigmatic"},
    {"Hungarian Major", "HungarianMajor"},
    {"Hungarian Minor", "HungarianMinor"},
    {"Phrygian Dominant", "PhrygianDominant"},
    {"Neapolitan Minor", "NeapolitanMinor"},
    {"Neapolitan Major", "NeapolitanMajor"},
    {"Eight Tone Spanish", "EightToneSpanish"},
    {"Balinese", "Balinese"},
    {"Oriental", "Oriental"},
    {"Iwato", "Iwato"},
    {"Yo", "Yo"},
    {"Prometheus", "Prometheus"},
    {"Major Locrian", "MajorLocrian"},
    {"Symmetrical", "Symmetrical"},
    {"Hon Kumoi Shiouzhi", "HonKumoiShiouzhi"},
    {"Taishikicho", "Taishikicho"},
    {"Ichikosucho", "Ichikosucho"},
    {"Hirajoshi", "Hirajoshi"},
    {"Kumoi", "Kumoi"},
    {"Chromatic", "Chromatic"},
    {"Augmented", "Augmented"},
    {"Lydian minor", "LydianMinor"},
}};

// The print dispatch's tests, in their order.
constexpr std::array<DispatchPair, 53> kPrintTable = {{
    {"Ionian (Major)", "prionian"},
    {"Dorian", "prdorian"},
    {"Lydian", "prlydian"},
    {"Phrygian", "prphrygian"},
    {"Mixolydian", "prmixolydian"},
    {"Aeolian (Minor)", "praeolian"},
    {"Locrian", "prlocrian"},
    {"Melodic Minor", "prmelodicminor"},
    {"Phrygian #6", "prphrygian6"},
    {"Lydian Augmented", "prlydianaugmented"},
    {"Mixolydian b6", "prmixolydianb6"},
    {"Lydian Dominant", "prlydiandominant"},
    {"Locrian #2", "prlocrian2"},
    {"Altered (Diminished Whole Tone)", "praltered"},
    {"Chromatic", "prchromatic"},
    {"Augmented", "praugmented"},
    {"Lydian minor", "prlydianminor"},
    {"Whole Tone", "prwholetone"},
    {"Diminished Whole Half", "prDiminishedWholeHalf"},
    {"Diminished Half Whole", "prDiminishedHalfWhole"},
    {"Harmonic Major", "prharmonicmajor"},
    {"Harmonic Minor", "prharmonicminor"},
    {"Double Harmonic Major", "prdoubleharmonicmajor"},
    {"Blues", "prblues"},
    {"Mixo Blues", "prmixoblues"},
    {"Major Blues", "prmajorblues"},
    {"Major Pentatonic", "prmajorpentatonic"},
    {"Minor Pentatonic", "prminorpentatonic"},
    {"Suspended Pentatonic", "prsuspendedpentatonic"},
    {"Japanese (In Sen)", "prjapanese"},
    {"Bebop Major", "prbebopmajor"},
    {"Bebop Minor", "prbebopminor"},
    {"Bebop Dominant", "prbebopdominant"},
    {"Bebop Half Diminished", "prbebophalfdiminished"},
    {"Enigmatic", "prenigmatic"},
    {"Hungarian Major", "prhungarianmajor"},
    {"Hungarian Minor", "prhungarianminor"},
    {"Phrygian Dominant", "prphrygiandominant"},
    {"Neapolitan Minor", "prneapolitanminor"},
    {"Neapolitan Major", "prneapolitanmajor"},
    {"Eight Tone Spanish", "preighttonespanish"},
    {"Balinese", "prbalinese"},
    {"Oriental", "proriental"},
    {"Iwato", "priwato"},
    {"Yo", "pryo"},
    {"Prometheus", "prprometheus"},
    {"Major Locrian", "prmajorlocrian"},
    {"Symmetrical", "prsymmetrical"},
    {"Hon Kumoi Shiouzhi", "prHonKumoiShiouzhi"},
    {"Taishikicho", "prTaishikicho"},
    {"Ichikosucho", "prIchikosucho"},
    {"Hirajoshi", "prhirajoshi"},
    {"Kumoi", "prkumoi"},
}};

// Scans the rows in table order and returns the operation of the first row whose entry text
// matches. An empty view means no row matched. The returned view refers to a string literal, so it
// stays valid after the call.
std::string_view operationFor(std::span<const DispatchPair> table, std::string_view selectedText)
{
    for (const auto &pair : table) {
        // This compares whole texts, not prefixes, so "Lydian" does not match the "Lydian
        // Augmented" row. Row order matters only if a text appears twice.
        if (equalsIgnoreCase(pair.entryText, selectedText))
            return pair.operation;
    }
    return {};
}

} // namespace

// Exposes the constexpr array as a read-only span over its 53 rows; the span stays valid for the
// whole run.
std::span<const DispatchPair> viewTable()
{
    return kViewTable;
}
std::span<const DispatchPair> printTable()
{
    return kPrintTable;
}

// The families are built only on the first call and the list is const afterwards, so the pointers
// the lookups below return stay valid.
const std::vector<ScaleEntry> &catalogue()
{
    // The immediately invoked lambda lets a const static be filled by a loop.
    static const std::vector<ScaleEntry> scales = [] {
        std::vector<ScaleEntry> all;
        // Each item is a function pointer. This order sets the order of the catalogue and so
        // decides which entry a lookup meets first when an operation is repeated.
        for (auto family : {majorModes, melodicMinorModes, symmetricScales, pentatonicScales, bluesScales, bebopScales,
                            harmonicScales, japaneseScales, exoticScales, miscellaneousScales}) {
            auto scales = family();
            // Appends the family's entries at the end through move iterators, because the
            // temporary vector is discarded after this step.
            all.insert(all.end(), std::make_move_iterator(scales.begin()), std::make_move_iterator(scales.end()));
        }
        return all;
    }();
    return scales;
}

// A linear scan with an exact, case-sensitive comparison; the first entry in catalogue order wins,
// and null means no entry carries that operation. For example, "MixoBlues" yields the second entry
// of bluesScales.
const ScaleEntry *scaleByDisplayOp(std::string_view displayOp)
{
    for (const auto &scale : catalogue()) {
        if (scale.displayOp == displayOp)
            return &scale;
    }
    return nullptr;
}

// The same scan as scaleByDisplayOp, but on printOp. Letter case matters, so the table's
// "prTaishikicho" only finds an entry spelled exactly that way.
const ScaleEntry *scaleByPrintOp(std::string_view printOp)
{
    // An empty operation returns null at once, without scanning.
    if (printOp.empty())
        return nullptr;
    for (const auto &scale : catalogue()) {
        if (scale.printOp == printOp)
            return &scale;
    }
    return nullptr;
}

// Works in two steps: the view table turns the selected text into a display operation, then the
// catalogue is searched for it. Trace: "mixo blues" matches the "Mixo Blues" row, which gives
// "MixoBlues" and so the Mixo Blues entry.
const ScaleEntry *scaleToView(std::string_view selectedText)
{
    const auto op = operationFor(viewTable(), selectedText);
    // The empty check keeps a text with no row from reaching the lookup.
    return op.empty() ? nullptr : scaleByDisplayOp(op);
}

// Takes the same two steps through the print table: "Blues" gives "prblues", which finds the first
// entry of bluesScales.
const ScaleEntry *scaleToPrint(std::string_view selectedText)
{
    const auto op = operationFor(printTable(), selectedText);
    return op.empty() ? nullptr : scaleByPrintOp(op);
}

} // namespace tonvista
