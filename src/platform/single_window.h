#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace tonvista {

// Makes `window` one of the program's windows, `size` large: a title bar with close and minimise
// boxes but no maximise box, no smaller than 64 by 64, and reported to assistive technology as a
// window (a frame), as the main window is; left to Qt, a top-level plain QWidget is reported as a
// mere filler.
void setUpWindow(QWidget *window, const QString &title, QSize size);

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

// Where a window of `size` stands centred in `available`; a window larger than that area keeps its
// top-left corner inside it, so its title bar and left side stay within reach on a small screen.
inline QPoint centredTopLeft(const QRect &available, const QSize &size)
{
    const QPoint centred = available.center() - QRect(QPoint(), size).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

// Shows the window and brings it to the front, restored if it was minimised: asking for a window
// that is already open must show it to the user, not leave it behind another or in the task bar.
inline void bringToFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Text that stands on one of our own pictures or on paper-white rather than on the desktop's
// background stays black under any palette, a dark desktop theme included.
inline void keepTextBlack(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

} // namespace tonvista
