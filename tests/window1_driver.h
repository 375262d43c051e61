#pragma once
// Drives the main window's lists the way a user does: a click on a key, a click on an entry.

#include "window1.h"

#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace tonvista::testing {

// Clicks the key; returns false (after a failed check) if it is not in the list.
inline bool selectKey(Window1 &window, const QString &key)
{
    QListWidget *list = window.Listbox1();
    QListWidgetItem *item = list->findItems(key, Qt::MatchExactly).value(0);
    if (!item)
        return false;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return item->isSelected();
}

// Opens the folder and clicks the entry, or the folder itself when `entry` is empty.
inline bool selectEntry(Window1 &window, const QString &folder, const QString &entry)
{
    QTreeWidget *tree = window.ListBox2();
    QTreeWidgetItem *folderRow = tree->findItems(folder, Qt::MatchExactly).value(0);
    if (!folderRow)
        return false;
    folderRow->setExpanded(true);
    QTreeWidgetItem *target = entry.isEmpty() ? folderRow : nullptr;
    for (int i = 0; !target && i < folderRow->childCount(); ++i) {
        if (folderRow->child(i)->text(0) == entry)
            target = folderRow->child(i);
    }
    if (!target)
        return false;
    tree->scrollToItem(target);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(target).center());
    return target->isSelected();
}

} // namespace tonvista::testing
