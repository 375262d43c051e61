#include "backdrop_canvas.h"

#include <QPainter>

namespace tonvista {

BackdropCanvas::BackdropCanvas(QWidget *parent) : QWidget(parent)
{
}

void BackdropCanvas::setBackdrop(const QPixmap &backdrop)
{
    backdrop_ = backdrop;
    update();
}

void BackdropCanvas::erase()
{
    marks_.fill(Qt::transparent);
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!backdrop_.isNull())
        painter.drawPixmap(0, 0, backdrop_);
    painter.drawImage(0, 0, marks_);
}

void BackdropCanvas::resizeEvent(QResizeEvent *)
{
    QImage resized(size(), QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    QPainter(&resized).drawImage(0, 0, marks_);
    marks_ = resized;
}

} // namespace tonvista
