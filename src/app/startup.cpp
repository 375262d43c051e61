#include "startup.h"

#include "window1.h"

#include <QApplication>
#include <QList>
#include <QMessageLogContext>
#include <QPointer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace tonvista {

namespace {

// A message Qt logged while the application object was being made, kept to be passed on later.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// What the handler below needs; it exists only while the application object is being made, since
// a message handler is a plain function.
struct StartupLog {
    QString displayTried;
    std::mutex mutex;
    QList<HeldMessage> held;
};
StartupLog *startupLog = nullptr;

// Qt ends a failed platform start with a fatal message after several lines that blame the
// installation; the user needs only to know that there is no display.
void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tonvista: no display could be opened (%s)\n", qPrintable(startupLog->displayTried));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(startupLog->mutex);
    startupLog->held.append({type, context.file, context.function, context.category, context.line, text});
}

// "DISPLAY=:1", "-display :1" or "DISPLAY not set".
QString named(const QString &setting, const QString &value)
{
    if (value.isEmpty())
        return setting + QStringLiteral(" not set");
    return setting + QLatin1Char(setting.startsWith(QLatin1Char('-')) ? ' ' : '=') + value;
}

// The display Qt is about to try, in the words a user sets it with: a platform asked for on the
// command line or in QT_QPA_PLATFORM, else X11 (Debian's Qt default) or Wayland.
QString displayTried(int argc, char **argv)
{
    QString platformSetting = QStringLiteral("QT_QPA_PLATFORM");
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString xSetting = QStringLiteral("DISPLAY");
    QString xDisplay = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray option(argv[i]);
        if (option.startsWith("--"))
            option.remove(0, 1);
        if (option == "-platform") {
            platformSetting = QStringLiteral("-platform");
            platform = QString::fromLocal8Bit(argv[i + 1]);
        } else if (option == "-display") {
            xSetting = QStringLiteral("-display");
            xDisplay = QString::fromLocal8Bit(argv[i + 1]);
        }
    }

    QStringList parts;
    if (platform.isEmpty()) {
        if (xDisplay.isEmpty() && wayland.isEmpty())
            return QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        parts << named(xSetting, xDisplay);
        if (!wayland.isEmpty())
            parts << named(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    } else {
        parts << named(platformSetting, platform);
        if (platform.contains(QLatin1String("xcb")))
            parts << named(xSetting, xDisplay);
        if (platform.contains(QLatin1String("wayland")))
            parts << named(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

std::unique_ptr<QApplication> openApplication(int &argc, char **argv)
{
    StartupLog log;
    log.displayTried = displayTried(argc, argv);
    startupLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(holdStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    startupLog = nullptr;
    for (const HeldMessage &message : std::as_const(log.held)) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        previous(message.type, context, message.text);
    }
    QApplication::setApplicationName(QStringLiteral("Tonvista"));
    QApplication::setApplicationVersion(QStringLiteral(TONVISTA_VERSION));
    return app;
}

int runMainWindow(PlayerLauncher &launcher, PrintDialogs &printDialogs)
{
    auto *window = new Window1(launcher, printDialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const int exitCode = QApplication::exec();

    // Menus and dialogs with a parent go with their window; the parentless windows are all ours.
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    for (const QPointer<QWidget> &open : std::as_const(windows))
        delete open.data();
    // Objects handed to deleteLater just before the quit wait for a loop that no longer runs.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

} // namespace tonvista
