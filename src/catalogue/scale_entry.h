#pragma once

#include "pitch.h"

#include <optional>
#include <string>
#include <vector>

namespace tonvista {

// What a scale shows for one key, in the order the display steps use it.
struct ScaleKeyRow {
    std::string keyText;
    std::string scaleLabel;
    std::optional<std::string> notesLabel; // absent: the label keeps its text
    std::optional<std::string> midiPath;   // absent: `play` keeps its value
    std::vector<Marker> markers;           // run in order; a pitch class may repeat
    friend bool operator==(const ScaleKeyRow &, const ScaleKeyRow &) = default;
};

enum class RepaintTarget { PrintCanvas, Fretboard };
enum class LabelWindow { Print, Main };

// A print operation's row: a display row plus where it draws and what it does afterwards.
struct PrintKeyRow : ScaleKeyRow {
    RepaintTarget canvas = RepaintTarget::PrintCanvas;
    LabelWindow labels = LabelWindow::Print;
    bool hide = true;
    bool print = true;
    friend bool operator==(const PrintKeyRow &, const PrintKeyRow &) = default;
};

// One cell of a departing row: the rule's value, no value at all, an exact text, or the rule's
// notes label without its closing root.
class Cell {
public:
    struct NoneTag {};
    struct OpenNotesTag {};
    constexpr Cell() = default;
    constexpr Cell(const char *text) : kind_(Kind::Text), text_(text) {}
    constexpr Cell(NoneTag) : kind_(Kind::None) {}
    constexpr Cell(OpenNotesTag) : kind_(Kind::OpenNotes) {}

    // The row's value given the rule's value.
    std::optional<std::string> apply(const std::optional<std::string> &ruleValue) const;
    std::string applyRequired(const std::string &ruleValue) const;

private:
    enum class Kind { Rule, None, Text, OpenNotes };
    Kind kind_ = Kind::Rule;
    const char *text_ = nullptr;
};

// Written `none` in a departure table: the row lacks the field.
inline constexpr Cell::NoneTag none{};
// A notes label that names each note once and stops before the root comes round again.
inline constexpr Cell::OpenNotesTag withoutClosingRoot{};

// A display row that departs from the rule; unnamed fields follow the rule.
// Markers are the marker operation names in call order ("drawcroot drawd ...").
struct RowDeparture {
    int key = C;
    Cell keyText;
    Cell scaleLabel;
    Cell notesLabel;
    Cell midiPath;
    const char *markers = nullptr;
};

// A print row that departs from the print rule (the display row of its key, printed).
struct PrintDeparture {
    int key = C;
    Cell scaleLabel;
    Cell notesLabel;
    Cell midiPath;
    const char *markers = nullptr;
    std::optional<RepaintTarget> canvas;
    std::optional<LabelWindow> labels;
    std::optional<bool> hide;
    std::optional<bool> print;
};

// The fields a scale's data file states; the rows come from them and the departures.
struct ScaleFields {
    std::string displayOp; // `Window1.Ionian`: "Ionian"
    std::string printOp;   // "prionian"; empty for a scale that cannot print
    std::string entryText; // its text in the catalogue list
    std::string folder;
    std::string pattern; // shown as given, whatever its separators
    std::string title;   // follows the root's name in the scale label
    std::vector<int> pitchSet;
    std::string midiFolder; // empty: the rows store no MIDI path
    std::string midiStem;
    bool printPattern = false;    // printing sets the main window's pattern label
    bool notesCloseOnRoot = true; // the rule's notes label ends on the root again
    std::vector<int> keys = {C, Cis, D, Dis, E, F, Fis, G, Gis, A, Ais, B}; // keys that have a row
};

// One catalogue scale with all of its rows in key order.
struct ScaleEntry : ScaleFields {
    std::vector<ScaleKeyRow> displayRows;
    std::vector<PrintKeyRow> printRows; // empty when printOp is
};

// The rule's display row of a scale at key index `key`.
ScaleKeyRow ruleRow(const ScaleFields &fields, int key);

// The print rule: the display row, printed on the print window, with no MIDI path.
PrintKeyRow printRuleRow(const ScaleKeyRow &displayRow);

// Builds a scale's rows: the rule everywhere, the departures where they are given.
ScaleEntry makeScale(ScaleFields fields, const std::vector<RowDeparture> &display = {},
                     const std::vector<PrintDeparture> &print = {});

// Marker operation names, blank separated, as a marker list.
std::vector<Marker> parseMarkers(const char *names);

} // namespace tonvista
