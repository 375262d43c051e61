/*
 * Turns a scale's stated fields into its per-key rows. ruleRow derives each display row from the
 * key and the pitch set, and makeScale overrides it cell by cell with any display departure for
 * that key. When the scale has a print operation, makeScale copies the result into a print row
 * without MIDI path and applies that key's print departure. Departure tables are checked against
 * the key list first, and marker names are parsed from blank-separated text, throwing on any
 * unknown name.
 */
#include "scale_entry.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tonvista {

namespace {

// "C-D-E-C" becomes "C-D-E".
std::string withoutClosingName(const std::string &notes)
{
    // With no dash, rfind gives npos, and substr then keeps the whole text.
    return notes.substr(0, notes.rfind('-'));
}

} // namespace

std::optional<std::string> Cell::apply(const std::optional<std::string> &ruleValue) const
{
    switch (kind_) {
    case Kind::Rule:
        return ruleValue;
    case Kind::None:
        return std::nullopt;
    case Kind::OpenNotes:
        // A rule without a notes label stays without one.
        return ruleValue ? std::optional(withoutClosingName(*ruleValue)) : std::nullopt;
    case Kind::Text:
        break;
    }
    return std::string(text_);
}

std::string Cell::applyRequired(const std::string &ruleValue) const
{
    // apply would yield no value here, and the dereference below needs one.
    if (kind_ == Kind::None)
        throw std::logic_error("a scale or key text cannot be none");
    return *apply(ruleValue);
}

std::vector<Marker> parseMarkers(const char *names)
{
    std::vector<Marker> markers;
    std::istringstream words(names);
    std::string word;
    // Stream extraction splits on any whitespace, so repeated blanks yield no empty names.
    while (words >> word) {
        const auto marker = parseMarker(word);
        if (!marker)
            throw std::invalid_argument("unknown marker operation: " + word);
        markers.push_back(*marker);
    }
    return markers;
}

ScaleKeyRow ruleRow(const ScaleFields &fields, int key)
{
    ScaleKeyRow row;
    row.keyText = KeyText(key);
    row.scaleLabel = std::string(NoteName(key)) + " " + fields.title;
    std::string notes;
    for (int offset : fields.pitchSet) {
        notes += NoteName(transpose(key, offset));
        notes += '-';
    }
    notes += NoteName(key);
    // For key G and offsets {0, 2, 4, 7, 9}, the loop builds "G-A-B-D-E-G"; the cut drops the
    // final "-G".
    row.notesLabel = fields.notesCloseOnRoot ? notes : withoutClosingName(notes);
    if (!fields.midiFolder.empty()) {
        row.midiPath = "midi/" + fields.midiFolder + "/" + fields.midiStem + "-" + std::string(KeySuffix(key)) + ".mid";
    }
    for (std::size_t i = 0; i < fields.pitchSet.size(); ++i)
        row.markers.push_back({transpose(key, fields.pitchSet[i]), i == 0});
    return row;
}

PrintKeyRow printRuleRow(const ScaleKeyRow &displayRow)
{
    PrintKeyRow row;
    // The base-class assignment copies the display fields and leaves the print-only fields at
    // their defaults.
    static_cast<ScaleKeyRow &>(row) = displayRow;
    row.midiPath.reset();
    return row;
}

namespace {

template <typename Departure> const Departure *departureFor(const std::vector<Departure> &departures, int key)
{
    const auto it =
        std::find_if(departures.begin(), departures.end(), [key](const Departure &d) { return d.key == key; });
    // If a key appears twice, the earlier departure wins.
    return it == departures.end() ? nullptr : &*it;
}

template <typename Departure>
void checkDepartures(const std::vector<Departure> &departures, const std::vector<int> &keys)
{
    for (const auto &d : departures) {
        if (std::find(keys.begin(), keys.end(), d.key) == keys.end())
            throw std::logic_error("a departing row names a key the scale has no row for");
    }
}

} // namespace

ScaleEntry makeScale(ScaleFields fields, const std::vector<RowDeparture> &display,
                     const std::vector<PrintDeparture> &print)
{
    checkDepartures(display, fields.keys);
    checkDepartures(print, fields.keys);
    ScaleEntry entry;
    // The fields are moved into the entry, so from here on rows are built from entry.
    static_cast<ScaleFields &>(entry) = std::move(fields);
    for (int key : entry.keys) {
        ScaleKeyRow row = ruleRow(entry, key);
        if (const auto *d = departureFor(display, key)) {
            row.keyText = d->keyText.applyRequired(row.keyText);
            row.scaleLabel = d->scaleLabel.applyRequired(row.scaleLabel);
            row.notesLabel = d->notesLabel.apply(row.notesLabel);
            row.midiPath = d->midiPath.apply(row.midiPath);
            if (d->markers)
                row.markers = parseMarkers(d->markers);
        }
        entry.displayRows.push_back(row);

        if (entry.printOp.empty())
            continue;
        // Starting from the display row after its departures means a display departure also
        // reaches the printed row, unless a print departure overrides that cell.
        PrintKeyRow printRow = printRuleRow(row);
        if (const auto *d = departureFor(print, key)) {
            printRow.scaleLabel = d->scaleLabel.applyRequired(printRow.scaleLabel);
            printRow.notesLabel = d->notesLabel.apply(printRow.notesLabel);
            printRow.midiPath = d->midiPath.apply(printRow.midiPath);
            if (d->markers)
                printRow.markers = parseMarkers(d->markers);
            printRow.canvas = d->canvas.value_or(printRow.canvas);
            printRow.labels = d->labels.value_or(printRow.labels);
            printRow.hide = d->hide.value_or(printRow.hide);
            printRow.print = d->print.value_or(printRow.print);
        }
        entry.printRows.push_back(printRow);
    }
    return entry;
}

} // namespace tonvista
