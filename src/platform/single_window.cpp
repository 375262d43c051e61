#include "single_window.h"

#include <QAccessibleWidget>

namespace tonvista {

namespace {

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

void installWindowAccessibility()
{
    QAccessible::installFactory(topLevelWidgetAsWindow);
}

} // namespace tonvista
