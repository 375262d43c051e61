#include "print_dialogs.h"

#include "print_window.h"
#include "single_window.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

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
    // Without a printer the dialog can only print to a PDF file; offer one named after the scale
    // rather than a bare folder, which the dialog would refuse.
    if (QPrinterInfo::availablePrinterNames().isEmpty() && printer.outputFileName().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        QString name = printer.docName().isEmpty() ? QStringLiteral("Scale") : printer.docName();
        name.replace(QLatin1Char('/'), QLatin1Char('-'));
        printer.setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    }
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::printFailed()
{
    QMessageBox::warning(nullptr, QStringLiteral("Tonvista"), QStringLiteral("The scale could not be printed."));
}

void printPrintWindow(PrintDialogs &dialogs)
{
    dialogs.warnLandscape();
    openWindow<PrintWindow>()->hide();

    // A fresh page setup each time: no choice of an earlier print carries over.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(openWindow<PrintWindow>()->scalefield()->text());
    if (!dialogs.pageSetup(printer))
        return;
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialogs.printerDialog(printer))
        return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs.printFailed();
        return;
    }
    // One window pixel is one point, from the printable area's top-left corner. Without
    // antialiasing Qt draws one-pixel pens as hairlines of the printer's finest dot.
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    painter.setRenderHint(QPainter::Antialiasing);
    openWindow<PrintWindow>()->paintContent(painter);
    painter.end();
}

} // namespace tonvista
