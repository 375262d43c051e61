#include "player.h"
#include "print_dialogs.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> app = tonvista::openApplication(argc, argv);
    // Declared before the windows open, so they outlive every window that refers to them.
    tonvista::ProcessLauncher launcher;
    tonvista::QtPrintDialogs printDialogs;
    return tonvista::runMainWindow(launcher, printDialogs);
}
