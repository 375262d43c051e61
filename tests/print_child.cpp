// Prints G Phrygian through the main window to the PDF file named on the command line, and writes
// the print dialogs' calls to standard output: a separate process, so a test can give it a file
// size limit that stands for a disk filling up.
#include "message_filter.h"
#include "print_window.h"
#include "recording_launcher.h"
#include "scripted_print_dialogs.h"
#include "single_window.h"
#include "window1.h"
#include "window1_driver.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>

using namespace tonvista;
using namespace tonvista::testing;

int main(int argc, char *argv[])
{
    installOffscreenMessageFilter();
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fputs("usage: print_child PDF-FILE\n", stderr);
        return 2;
    }
    RecordingLauncher launcher;
    ScriptedPrintDialogs dialogs;
    dialogs.pdfFile = application.arguments().at(1);
    {
        Window1 window(launcher, dialogs);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || !selectKey(window, QStringLiteral("G")) ||
            !selectEntry(window, QStringLiteral("Major Scale Modes"), QStringLiteral("Phrygian")))
            return 3;
        QTest::mouseClick(window.ViewScaleBtn(), Qt::LeftButton);
        QTest::mouseClick(window.PrintBtn(), Qt::LeftButton);
    }
    delete findWindow<PrintWindow>();
    std::printf("%s\n", qPrintable(dialogs.calls.join(QLatin1Char(' '))));
    return 0;
}
