#pragma once

#include "scale_entry.h"

#include <span>
#include <string_view>
#include <vector>

namespace tonvista {

// A folder of the catalogue list and its entry texts, in display order.
struct CatalogueFolder {
    std::string_view text;
    std::vector<std::string_view> entries;
};

// The ten folders of the catalogue list.
const std::vector<CatalogueFolder> &catalogueFolders();

// A dispatch table row: the entry text tested and the operation it runs.
struct DispatchPair {
    std::string_view entryText;
    std::string_view operation;
};

// "View scale": entry text to display operation, in the order tested.
std::span<const DispatchPair> viewTable();
// "Print scale": entry text to print operation, in the order tested.
std::span<const DispatchPair> printTable();

// Every scale that the program has data for, family by family.
const std::vector<ScaleEntry> &catalogue();

const ScaleEntry *scaleByDisplayOp(std::string_view displayOp);
const ScaleEntry *scaleByPrintOp(std::string_view printOp);

// The scale that "View scale" / "Print scale" runs for a selected text, if any.
const ScaleEntry *scaleToView(std::string_view selectedText);
const ScaleEntry *scaleToPrint(std::string_view selectedText);

// The row of `rows` whose key text matches the selected key text, letter case ignored.
template <typename Row> const Row *rowForKey(const std::vector<Row> &rows, std::string_view selectedKey)
{
    for (const Row &row : rows) {
        if (equalsIgnoreCase(row.keyText, selectedKey))
            return &row;
    }
    return nullptr;
}

} // namespace tonvista
