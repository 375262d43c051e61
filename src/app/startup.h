#pragma once

#include <memory>

class QApplication;

namespace tonvista {

class PlayerLauncher;
class PrintDialogs;

// Makes the application object, named and versioned. When no display can be opened it says so in
// one line on standard error, naming the display it tried, and ends the process with exit code 1.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

// Opens the main window and runs the event loop until File > Quit or the last window closes, then
// frees every window, shown or hidden; returns the loop's exit code. The windows refer to
// `launcher` and `printDialogs`, which therefore must outlive this call only.
int runMainWindow(PlayerLauncher &launcher, PrintDialogs &printDialogs);

} // namespace tonvista
