#include "print_dialogs.h"

#include "print_window.h"
#include "single_window.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tonvista {

void QtPrintDialogs::warnLandscape()
{
    QMessageBox::information(nullptr, QStringLiteral("Tonvista"),
                             QStringLiteral("Make sure you choose for Landscape printing!"));
}

bool QtPrintDialogs::pageSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::printerDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void printPrintWindow(PrintDialogs &dialogs)
{
    dialogs.warnLandscape();
    openWindow<PrintWindow>()->hide();

    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs.pageSetup(printer))
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialogs.printerDialog(printer))
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // One window pixel is one point, from the printable area's top-left corner.
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    openWindow<PrintWindow>()->paintContent(painter);
}

} // namespace tonvista
