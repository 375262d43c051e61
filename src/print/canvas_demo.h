#pragma once

#include "pitch.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QPainter;

namespace tonvista {

// The print canvas. What is drawn on it stays in its off-screen picture until clear(), so a
// diagram can be built while the print window is hidden and then put on paper. The picture is
// kept as the drawing operations themselves, so paper gets the same lines and shapes as the
// screen rather than a raster copy.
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

    // The picture as the canvas shows it, 800 by 400 on white.
    QImage picture() const;
    // Draws the picture's content with its top-left corner at the painter's origin, one picture
    // pixel to one painter unit, on whatever the painter already holds.
    void paintPicture(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One drawing operation since the picture was last blank: the grid, or a marker.
    struct Drawing {
        bool grid = false;
        Marker marker;
    };
    std::vector<Drawing> drawn_;
};

} // namespace tonvista
