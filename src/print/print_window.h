#pragma once

#include <QWidget>

class QLabel;
class QPainter;

namespace tonvista {

class CanvasDemo;

// The page layout of the printed diagram: the print canvas with the string names, fret numerals
// and the scale and notes labels over it. At most one exists (see openWindow).
class PrintWindow : public QWidget {
    Q_OBJECT

public:
    explicit PrintWindow(QWidget *parent = nullptr);

    CanvasDemo *CanvasDemo1() const { return canvasDemo1_; }
    QLabel *scalefield() const { return scalefield_; }
    QLabel *notesfield() const { return notesfield_; }

    // Draws the window's whole content with its top-left corner at the painter's origin,
    // one window pixel to one painter unit, as lines, shapes and text.
    void paintContent(QPainter &painter) const;

private:
    CanvasDemo *canvasDemo1_ = nullptr;
    QLabel *scalefield_ = nullptr;
    QLabel *notesfield_ = nullptr;
};

} // namespace tonvista
