#include "canvas_demo.h"

#include "fretboard.h"

#include <QPainter>

namespace tonvista {

namespace {

constexpr QSize kPictureSize(800, 400);

// The grid: string lines at y = 60 + 30s, fret lines at x = 60 + 50k (x 60 is the nut).
constexpr int kGridLeft = 60, kGridRight = 660, kGridTop = 60, kGridBottom = 210;
constexpr int kStringStep = 30, kFretStep = 50;

constexpr int kMarkSize = 20;

// A mark's box: centred on the nut at fret 0, else halfway between its fret lines.
QRect markBox(fretboard::Position position)
{
    const int left = position.fret == 0 ? 50 : 25 + 50 * position.fret;
    return {left, 50 + 30 * position.string, kMarkSize, kMarkSize};
}

void paintGrid(QPainter &p)
{
    p.setPen(Qt::black);
    for (int y = kGridTop; y <= kGridBottom; y += kStringStep)
        p.drawLine(kGridLeft, y, kGridRight, y);
    for (int x = kGridLeft; x <= kGridRight; x += kFretStep)
        p.drawLine(x, kGridTop, x, kGridBottom);
}

void paintMarker(QPainter &p, Marker marker)
{
    // The same positions as on the fretboard; marks never overlap, so their order shows nowhere.
    for (const fretboard::Position &position : fretboard::positionsOf(marker.pitch)) {
        const QRect box = markBox(position);
        if (marker.root) {
            p.fillRect(box, Qt::white);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(0, 0, -1, -1));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(box);
        }
    }
}

} // namespace

CanvasDemo::CanvasDemo(QWidget *parent) : QWidget(parent)
{
}

void CanvasDemo::printdiagram()
{
    drawn_.push_back({.grid = true});
}

void CanvasDemo::print(Marker marker)
{
    drawn_.push_back({.marker = marker});
}

void CanvasDemo::clear()
{
    drawn_.clear();
    update();
}

QImage CanvasDemo::picture() const
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPicture(painter);
    return image;
}

void CanvasDemo::paintPicture(QPainter &painter) const
{
    painter.save();
    for (const Drawing &drawing : drawn_) {
        if (drawing.grid)
            paintGrid(painter);
        else
            paintMarker(painter, drawing.marker);
    }
    painter.restore();
}

void CanvasDemo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), kPictureSize), Qt::white);
    paintPicture(painter);
}

} // namespace tonvista
