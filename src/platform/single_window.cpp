#include "single_window.h"

#include <QAccessibleWidget>

namespace tonvista {

namespace {

constexpr Qt::WindowFlags kWindowWithoutMaximize = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                   Qt::WindowCloseButtonHint;
constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);

QAccessibleInterface *topLevelWidgetAsWindow(const QString &className, QObject *object)
{
    // Asked for each class from the most derived one up: answering at QWidget leaves every Qt
    // class with an interface of its own (menus, dialogs, main windows) to Qt.
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void setUpWindow(QWidget *window, const QString &title, QSize size)
{
    // Installing the factory again is no matter: Qt keeps each factory once.
    QAccessible::installFactory(topLevelWidgetAsWindow);
    window->setWindowFlags(kWindowWithoutMaximize);
    window->setWindowTitle(title);
    window->setMinimumSize(kMinimumSize);
    window->setMaximumSize(kMaximumSize);
    window->resize(size);
}

} // namespace tonvista
