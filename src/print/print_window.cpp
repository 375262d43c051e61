#include "print_window.h"

#include "canvas_demo.h"
#include "single_window.h"

#include <QLabel>
#include <QPainter>

namespace tonvista {

namespace {

struct FixedLabel {
    const char *text;
    int left, top;
};

// String names beside the grid (low E first) and fret numerals under it; each 20 by 20.
constexpr FixedLabel kFixedLabels[] = {
    {"E", 35, 206},    {"A", 35, 176},  {"D", 35, 146},    {"G", 35, 116},   {"B", 35, 80},     {"E", 35, 50},
    {"III", 178, 230}, {"V", 280, 230}, {"VII", 378, 230}, {"IX", 480, 230}, {"XII", 629, 230},
};

QLabel *makeLabel(QWidget *parent, const QString &text, const QRect &geometry, bool bold, int pointSize = 0)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(bold);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

PrintWindow::PrintWindow(QWidget *parent) : QWidget(parent)
{
    setUpWindow(this, QStringLiteral("Untitled"), {800, 400});
    // The page is white whatever the desktop's colours, and so is its text black.
    keepTextBlack(this);
    canvasDemo1_ = new CanvasDemo(this);
    canvasDemo1_->setGeometry(0, 0, 800, 400);
    int n = 0;
    for (const auto &fixed : kFixedLabels) {
        auto *label = makeLabel(canvasDemo1_, QString::fromLatin1(fixed.text), {fixed.left, fixed.top, 20, 20}, true);
        label->setObjectName(QStringLiteral("Label%1").arg(++n));
    }
    scalefield_ = makeLabel(canvasDemo1_, {}, {59, 268, 318, 40}, true, 16);
    scalefield_->setObjectName(QStringLiteral("scalefield"));
    notesfield_ = makeLabel(canvasDemo1_, {}, {59, 320, 197, 20}, false);
    notesfield_->setObjectName(QStringLiteral("notesfield"));
}

void PrintWindow::paintContent(QPainter &painter) const
{
    painter.save();
    canvasDemo1_->paintPicture(painter);
    painter.setPen(Qt::black);
    for (const QLabel *label : canvasDemo1_->findChildren<QLabel *>()) {
        QFont font = label->font();
        // Pixel sizes keep the text at window proportions in a scaled painter.
        font.setPixelSize(QFontInfo(label->font()).pixelSize());
        painter.setFont(font);
        // Nothing is cut at the label's edge on paper: the notes label may hold ten names.
        painter.drawText(label->geometry(), int(label->alignment()) | Qt::TextDontClip, label->text());
    }
    painter.restore();
}

} // namespace tonvista
