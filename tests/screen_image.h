#pragma once
// Reading back what the screen shows of a widget.

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace tonvista::testing {

// What the screen shows of `widget` once Qt has painted what it was asked to, as RGB32; QWidget::grab()
// would repaint the widget itself and so hide a missing update.
inline QImage screenImage(QWidget *widget)
{
    QWidget *window = widget->window();
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const QPoint topLeft = widget->mapTo(window, QPoint());
    return window->screen()
        ->grabWindow(window->winId(), topLeft.x(), topLeft.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace tonvista::testing
