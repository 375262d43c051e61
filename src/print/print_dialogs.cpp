#include "print_dialogs.h"

#include "print_window.h"
#include "single_window.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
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

namespace {

// One window pixel is one point, from the printable area's top-left corner. Without antialiasing
// Qt draws one-pixel pens as hairlines of the printer's finest dot.
void paintPrintWindow(QPainter &painter, const QPaintDevice &page)
{
    painter.scale(page.logicalDpiX() / 72.0, page.logicalDpiY() / 72.0);
    painter.setRenderHint(QPainter::Antialiasing);
    openWindow<PrintWindow>()->paintContent(painter);
}

// Qt's PDF output keeps quiet when the disk fills: every call succeeds and a cut-off file is left,
// over the user's old one if there was one. So the page is made in memory and saved whole or not
// at all.
bool printToPdfFile(const QPrinter &printer)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        if (!printer.creator().isEmpty())
            writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintPrintWindow(painter, writer);
        if (!painter.end())
            return false;
    }
    QSaveFile file(printer.outputFileName());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() alone would put a file cut short by the last write or the flush in place.
    if (file.write(pdf.data()) != pdf.size() || !file.flush())
        file.cancelWriting();
    return file.commit();
}

} // namespace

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

    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (!printToPdfFile(printer))
            dialogs.printFailed();
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs.printFailed();
        return;
    }
    paintPrintWindow(painter, printer);
    painter.end();
}

} // namespace tonvista
