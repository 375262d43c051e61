#pragma once

#include <QApplication>
#include <QWidget>

#include <utility>

namespace tonvista {

// The program's windows: title bar with close and minimise boxes, no maximise box.
inline constexpr Qt::WindowFlags kWindowWithoutMaximize = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                          Qt::WindowCloseButtonHint;

// The open window of class W, shown or hidden, if there is one.
template <typename W> W *findWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(widget))
            return window;
    }
    return nullptr;
}

// Each of the program's windows exists at most once: this returns the open one, shown or hidden,
// or makes a new one. Windows are deleted when closed, so a closed window is made anew next time.
template <typename W, typename... Args> W *openWindow(Args &&...args)
{
    if (W *open = findWindow<W>())
        return open;
    auto *window = new W(std::forward<Args>(args)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

} // namespace tonvista
