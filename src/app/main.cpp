#include "player.h"
#include "print_dialogs.h"
#include "window1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    tonvista::ProcessLauncher launcher;
    tonvista::QtPrintDialogs printDialogs;
    auto *window = new tonvista::Window1(launcher, printDialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}
