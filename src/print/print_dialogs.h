#pragma once

class QPrinter;

namespace tonvista {

// The message and dialogs of printing; tests answer them without a person.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // "Make sure you choose for Landscape printing!", returning when dismissed.
    virtual void warnLandscape() = 0;
    // The page-setup dialog for `printer`; false when cancelled.
    virtual bool pageSetup(QPrinter &printer) = 0;
    // The printer dialog for `printer`; false when cancelled.
    virtual bool printerDialog(QPrinter &printer) = 0;
    // The printer took no page (a file that cannot be written, a printer gone).
    virtual void printFailed() {}
};

// The real message box, QPageSetupDialog and QPrintDialog.
class QtPrintDialogs : public PrintDialogs {
public:
    void warnLandscape() override;
    bool pageSetup(QPrinter &printer) override;
    bool printerDialog(QPrinter &printer) override;
    void printFailed() override;
};

// Puts the one print window on a landscape page: the warning, the window hidden, a fresh page
// setup, the page-setup dialog, landscape forced, the printer dialog, then the page.
// Cancelling either dialog prints nothing.
void printPrintWindow(PrintDialogs &dialogs);

} // namespace tonvista
