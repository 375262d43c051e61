#include "backdrop_canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace tonvista {

BackdropCanvas::BackdropCanvas(QWidget *parent) : QWidget(parent)
{
}

void BackdropCanvas::setBackdrop(const QPixmap &backdrop)
{
    backdrop_ = backdrop;
    updateOpacity();
    update();
}

void BackdropCanvas::erase()
{
    QRect marked;
    for (const Mark &mark : marks_)
        marked |= QRect(mark.place, mark.picture.size());
    marks_.clear();
    update(marked);
}

void BackdropCanvas::stamp(const QImage &picture, const QList<QPoint> &places)
{
    // One box for all the places: a region of many small boxes makes Qt clip every drawing
    // operation line by line, which costs more than repainting the backdrop between the marks.
    QRect box;
    for (QPoint place : places) {
        marks_.push_back({picture, place});
        box |= QRect(place, picture.size());
    }
    update(box);
}

void BackdropCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!backdrop_.isNull()) {
        // Each damaged rectangle on its own: through a clip of many rectangles Qt draws line by
        // line, and spreads a large picture over threads, which costs more than the drawing itself.
        for (const QRect &part : event->region())
            painter.drawPixmap(part.topLeft(), backdrop_, part);
    }
    const QRect asked = event->rect();
    for (const Mark &mark : marks_) {
        if (asked.intersects(QRect(mark.place, mark.picture.size())))
            painter.drawImage(mark.place, mark.picture);
    }
}

void BackdropCanvas::resizeEvent(QResizeEvent *)
{
    updateOpacity();
}

// Where an opaque backdrop covers the whole canvas, Qt need not paint what lies beneath it.
void BackdropCanvas::updateOpacity()
{
    const bool covered = QRect(QPoint(), backdrop_.deviceIndependentSize().toSize()).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, covered && !backdrop_.hasAlphaChannel());
}

} // namespace tonvista
