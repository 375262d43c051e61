#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace tonvista {

// A canvas showing a backdrop picture with marks over it. A mark is a small picture stamped at a
// place; any repaint shows the marks again, and only erase() takes them away. Stamping and
// erasing repaint only the box around the marks they touch: what lies outside it, such as the
// widgets on the canvas, is not painted again.
class BackdropCanvas : public QWidget {
    Q_OBJECT

public:
    explicit BackdropCanvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &backdrop);
    const QPixmap &backdrop() const { return backdrop_; }

    // Removes every mark; the bare backdrop shows again where they were.
    void erase();

    // Puts `picture` with its top-left corner at each of `places`, over the backdrop and the
    // marks before it.
    void stamp(const QImage &picture, const QList<QPoint> &places);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Mark {
        QImage picture;
        QPoint place;
    };

    void updateOpacity();

    QPixmap backdrop_;
    std::vector<Mark> marks_; // in the order stamped, the last on top
};

} // namespace tonvista
