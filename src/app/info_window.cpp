/*
 * Builds the read-only information window: the lines of a fixed table, joined into one text, fill
 * a plain text area above a Close button, and both controls sit at fixed places in a window that
 * setUpWindow titles "Info" and sizes to kWindowSize.
 */
#include "info_window.h"

#include "single_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tonvista {

namespace {

// Both controls are centred in the 600-wide window: the text spans 20 to 580 and the button 260 to
// 340, with 25 pixels between the text's bottom at 327 and the button's top at 352.
constexpr QSize kWindowSize(600, 400);
constexpr QRect kTextGeometry(20, 22, 560, 305);
constexpr QRect kCloseGeometry(260, 352, 80, 28);

// The information text, one entry a line.
constexpr const char *kInfoLines[] = {
    "Tonvista 0.7",
    "==============",
    "",
    "Tonvista shows you the most used guitar scales. The red dot is the root of the scale and the rest "
    "of the notes a green.",
    "You can also play and print a scale.",
    "",
    "",
    "Requirements:",
    "Qt 6",
    "Timidity++ (for playing scales)",
};

// Each table entry becomes one line read as Latin-1, so an empty entry gives a blank line.
QString infoText()
{
    QStringList lines;
    for (const char *line : kInfoLines)
        lines << QString::fromLatin1(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

InfoWindow::InfoWindow()
{
    setUpWindow(this, QStringLiteral("Info"), kWindowSize);

    // Controls stand at fixed places, so resizing the window moves none of them.
    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("TextArea1"));
    text->setGeometry(kTextGeometry);
    text->setPlainText(infoText());
    text->setReadOnly(true);
    text->setTabChangesFocus(true);
    // Long lines wrap, so the text scrolls only downwards.
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pins a white background and black text, whatever colours the style would give.
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    text->setPalette(colours);

    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("PushButton1"));
    close->setGeometry(kCloseGeometry);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace tonvista
