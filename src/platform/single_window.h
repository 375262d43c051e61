#pragma once

#include <QApplication>
#include <QWidget>

#include <utility>

namespace tonvista {

// Each of the program's windows exists at most once: this returns the open one, shown or hidden,
// or makes a new one. Windows are deleted when closed, so a closed window is made anew next time.
template <typename W, typename... Args>
W *openWindow(Args &&...args)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<W *>(widget))
            return window;
    }
    auto *window = new W(std::forward<Args>(args)...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

} // namespace tonvista
