#pragma once

#include "pitch.h"

#include <QImage>
#include <QWidget>

namespace tonvista {

// The print canvas: everything is drawn into an off-screen picture that the canvas paints,
// so a diagram can be built while the print window is hidden and then put on paper.
class CanvasDemo : public QWidget {
    Q_OBJECT

public:
    explicit CanvasDemo(QWidget *parent = nullptr);

    // The empty fretboard grid: 6 string lines and 13 fret lines within (60..660, 60..210).
    void printdiagram();
    // A print marker (`printcis`, `printcisroot`, ...): a black disc, or for a root an empty
    // square that first erases the grid inside it, at every position of the pitch class.
    void print(Marker marker);
    // Blanks the picture, so a new print does not carry the marks of the last one.
    void clear();

    const QImage &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};

} // namespace tonvista
