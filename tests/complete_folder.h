#pragma once
// Checks that a catalogue folder is complete: every entry it lists views and prints a scale of that folder.

#include "catalogue.h"

#include <QTest>

#include <algorithm>

namespace tonvista::testing {

inline void verifyCompleteFolder(std::string_view folderText)
{
    const auto &folders = catalogueFolders();
    const auto folder = std::find_if(folders.begin(), folders.end(),
                                     [&](const CatalogueFolder &f) { return f.text == folderText; });
    QVERIFY2(folder != folders.end(), std::string(folderText).c_str());
    for (auto entry : folder->entries) {
        const std::string where(entry);
        const ScaleEntry *scale = scaleToView(entry);
        QVERIFY2(scale, ("no display operation: " + where).c_str());
        QCOMPARE(scale->entryText, where);
        QCOMPARE(scale->folder, std::string(folderText));
        QVERIFY2(scaleToPrint(entry) == scale, ("no print operation: " + where).c_str());
        QCOMPARE(scale->displayRows.size(), std::size_t(kKeyCount));
        QCOMPARE(scale->printRows.size(), std::size_t(kKeyCount));
    }
}

} // namespace tonvista::testing
