// Renders the main window showing a scale, for the README: make_screenshot <file.png>
#include "player.h"
#include "print_dialogs.h"
#include "window1.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    // Qt widgets require the QApplication to exist before any of them are created.
    QApplication app(argc, argv);
    // Only one argument, the output path, is accepted; anything else exits with code 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_screenshot <file.png>\n");
        return 2;
    }
    tonvista::ProcessLauncher launcher;
    tonvista::QtPrintDialogs dialogs;
    tonvista::Window1 window(launcher, dialogs);
    window.show();
    window.Listbox1()->setCurrentRow(tonvista::A);
    // The first top-level item is expanded so that its selected child, the fourth (index 3), is
    // visible in the capture.
    QTreeWidgetItem *folder = window.ListBox2()->topLevelItem(0);
    folder->setExpanded(true);
    window.ListBox2()->setCurrentItem(folder->child(3)); // Lydian
    // This takes the same path a user's click would to display the selected scale.
    window.ViewScaleBtn()->click();
    // Returns 0 when the image is saved and 1 when saving fails.
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
