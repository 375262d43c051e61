// "Print scale": the grid, then the print rows of the selected scale for the selected key.
#include "window1.h"

#include "backdrop_canvas.h"
#include "canvas_demo.h"
#include "catalogue.h"
#include "print_dialogs.h"
#include "print_window.h"
#include "single_window.h"

#include <QLabel>

namespace tonvista {

void Window1::PrintBtn_Action()
{
    PrintWindow *printWindow = findWindow<PrintWindow>();
    if (!printWindow) {
        printWindow = openWindow<PrintWindow>();
        printWindow->show();
    }
    // Each print starts from a blank picture, or earlier prints' marks would come out again.
    printWindow->CanvasDemo1()->clear();
    printWindow->CanvasDemo1()->printdiagram();
    if (const ScaleEntry *scale = scaleToPrint(selectedEntry().toStdString()))
        printScaleRows(*scale);
}

void Window1::printScaleRows(const ScaleEntry &scale)
{
    if (scale.printPattern)
        patternfield_->setText(QString::fromStdString(scale.pattern));
    const PrintKeyRow *row = rowForKey(scale.printRows, selectedKey().toStdString());
    if (!row)
        return;
    PrintWindow *printWindow = openWindow<PrintWindow>();
    // A repaint keeps the fretboard's dots; only the next "View scale" takes them away.
    if (row->canvas == RepaintTarget::Fretboard)
        canvas1_->update();
    else
        printWindow->CanvasDemo1()->update();
    const bool onMain = row->labels == LabelWindow::Main;
    (onMain ? scaleField_ : printWindow->scalefield())->setText(QString::fromStdString(row->scaleLabel));
    if (row->notesLabel)
        (onMain ? notesField_ : printWindow->notesfield())->setText(QString::fromStdString(*row->notesLabel));
    if (row->midiPath)
        play_ = QString::fromStdString(*row->midiPath);
    for (const Marker &marker : row->markers)
        printWindow->CanvasDemo1()->print(marker);
    if (row->hide)
        printWindow->hide();
    if (row->print)
        PrintScale();
}

void Window1::PrintScale()
{
    printPrintWindow(printDialogs_);
}

} // namespace tonvista
