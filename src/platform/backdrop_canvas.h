#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace tonvista {

// A canvas showing a backdrop picture with marks drawn over it. The marks live in an image of
// their own, so any repaint shows them again; only erase() takes them away.
class BackdropCanvas : public QWidget {
    Q_OBJECT

public:
    explicit BackdropCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &backdrop);
    const QPixmap &backdrop() const { return backdrop_; }

    // Removes every mark and repaints the bare backdrop.
    void erase();

    // Draws onto the marks with `draw(QPainter &)`; the canvas shows them at once.
    template <typename Draw> void drawMarks(Draw &&draw);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap backdrop_;
    QImage marks_;
};

template <typename Draw> void BackdropCanvas::drawMarks(Draw &&draw)
{
    {
        QPainter painter(&marks_);
        draw(painter);
    }
    update();
}

} // namespace tonvista
