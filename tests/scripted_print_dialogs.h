#pragma once
// Answers the landscape message and the two printing dialogs without a person, and records them.

#include "print_dialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <optional>

namespace tonvista::testing {

class ScriptedPrintDialogs : public PrintDialogs {
public:
    enum class Answer { Confirm, Cancel };

    // How each dialog is answered.
    Answer pageSetupAnswer = Answer::Confirm;
    Answer printerAnswer = Answer::Confirm;
    // The orientation "chosen" in the page-setup dialog, if any.
    std::optional<QPageLayout::Orientation> chosenOrientation;
    // Where a confirmed printer dialog sends the page, as a PDF file.
    QString pdfFile;
    // Runs while the message is up, before it is dismissed.
    std::function<void()> whileWarning;

    // "warn", "pageSetup", "printer" and "failed", in the order they came.
    QStringList calls;
    // The page layout as each page-setup dialog opened, and as each printer dialog closed.
    QList<QPageLayout> layoutsAtPageSetup;
    QList<QPageLayout> layoutsPrinted;

    void warnLandscape() override
    {
        calls << QStringLiteral("warn");
        if (whileWarning)
            whileWarning();
    }

    bool pageSetup(QPrinter &printer) override
    {
        calls << QStringLiteral("pageSetup");
        layoutsAtPageSetup << printer.pageLayout();
        if (pageSetupAnswer == Answer::Cancel)
            return false;
        if (chosenOrientation)
            printer.setPageOrientation(*chosenOrientation);
        return true;
    }

    bool printerDialog(QPrinter &printer) override
    {
        calls << QStringLiteral("printer");
        if (printerAnswer == Answer::Cancel)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        layoutsPrinted << printer.pageLayout();
        return true;
    }

    void printFailed() override { calls << QStringLiteral("failed"); }
};

} // namespace tonvista::testing
