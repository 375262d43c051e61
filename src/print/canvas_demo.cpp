#include "canvas_demo.h"

#include <QPainter>

#include <array>

namespace tonvista {

namespace {

constexpr QSize kPictureSize(800, 400);

// The grid: string lines at y = 60 + 30s, fret lines at x = 60 + 50k (x 60 is the nut).
constexpr int kGridLeft = 60, kGridRight = 660, kGridTop = 60, kGridBottom = 210;
constexpr int kStringStep = 30, kFretStep = 50;

// Open pitch class of each string, high E first, as the grid shows them top to bottom.
constexpr std::array<int, 6> kOpenPitch = {E, B, G, D, A, E};
constexpr int kMarkSize = 20;

QRect markBox(int string, int fret)
{
    const int left = fret == 0 ? 50 : 25 + 50 * fret;
    return {left, 50 + 30 * string, kMarkSize, kMarkSize};
}

} // namespace

CanvasDemo::CanvasDemo(QWidget *parent) : QWidget(parent), picture_(kPictureSize, QImage::Format_RGB32)
{
    picture_.fill(Qt::white);
}

void CanvasDemo::printdiagram()
{
    QPainter p(&picture_);
    p.setPen(Qt::black);
    for (int y = kGridTop; y <= kGridBottom; y += kStringStep)
        p.drawLine(kGridLeft, y, kGridRight, y);
    for (int x = kGridLeft; x <= kGridRight; x += kFretStep)
        p.drawLine(x, kGridTop, x, kGridBottom);
}

void CanvasDemo::print(Marker marker)
{
    QPainter p(&picture_);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    // Low E string first, as the marks are listed on paper.
    for (int string = 5; string >= 0; --string) {
        for (int fret = 0; fret <= 12; ++fret) {
            if (transpose(kOpenPitch[string], fret) != marker.pitch)
                continue;
            const QRect box = markBox(string, fret);
            if (marker.root) {
                p.fillRect(box, Qt::white);
                p.setBrush(Qt::NoBrush);
                p.drawRect(box.adjusted(0, 0, -1, -1));
                p.setBrush(Qt::black);
            } else {
                p.setPen(Qt::NoPen);
                p.drawEllipse(box);
                p.setPen(Qt::black);
            }
        }
    }
}

void CanvasDemo::clear()
{
    picture_.fill(Qt::white);
    update();
}

void CanvasDemo::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, picture_);
}

} // namespace tonvista
