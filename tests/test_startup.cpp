// Start and end of the program: the real binary without a display, and one run of what main runs,
// from the application object through a print, the tuner and Info to File > Quit.
#include "info_window.h"
#include "message_filter.h"
#include "print_window.h"
#include "recording_launcher.h"
#include "scripted_print_dialogs.h"
#include "single_window.h"
#include "startup.h"
#include "tuner_window.h"
#include "window1.h"
#include "window1_driver.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// A message that reached the handler in place while the application object was being made.
struct StartupMessage {
    QtMsgType type;
    QString category, text;
};
QList<StartupMessage> startupMessages;

void recordStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    startupMessages.append({type, QString::fromLatin1(context.category), text});
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installOffscreenMessageFilter(); }
    void applicationIsNamedAndVersioned();
    void startupMessagesArePassedOn();
    void noDisplayIsOneLineAndExitCodeOne_data();
    void noDisplayIsOneLineAndExitCodeOne();
    void quitEndsTheRunAndFreesEveryWindow();

private:
    void useEveryWindow(Window1 &window);

    RecordingLauncher launcher_;
    ScriptedPrintDialogs dialogs_;
    QTemporaryDir dir_;
    QList<QPointer<QWidget>> windows_;
};

void TestStartup::applicationIsNamedAndVersioned()
{
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Tonvista"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0"));
}

// Held while the application is made, Qt's messages of a good start reach the handler that was in
// place before, with their kind and category.
void TestStartup::startupMessagesArePassedOn()
{
    const auto platformChosen = [](const StartupMessage &message) {
        return message.type == QtDebugMsg && message.category == QLatin1String("qt.qpa.plugin") &&
               message.text.contains(QLatin1String("offscreen"));
    };
    QVERIFY(std::any_of(startupMessages.cbegin(), startupMessages.cend(), platformChosen));
}

void TestStartup::noDisplayIsOneLineAndExitCodeOne_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("line");
    QTest::newRow("unreachable X display") << QStringList{"DISPLAY=:999"} << "tonvista: no display could be opened (DISPLAY=:999)";
    QTest::newRow("nothing set") << QStringList{} << "tonvista: no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QTest::newRow("Wayland display only") << QStringList{"WAYLAND_DISPLAY=wayland-99"}
                                          << "tonvista: no display could be opened (DISPLAY not set, WAYLAND_DISPLAY=wayland-99)";
    QTest::newRow("platform not installed") << QStringList{"QT_QPA_PLATFORM=nonesuch", "DISPLAY=:999"}
                                            << "tonvista: no display could be opened (QT_QPA_PLATFORM=nonesuch)";
}

// The program itself, as a user starts it over plain ssh: no abort, no core, no advice to reinstall.
void TestStartup::noDisplayIsOneLineAndExitCodeOne()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, line);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TONVISTA_PROGRAM), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line + '\n');
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

// What a user does in one session before quitting; every window it opens must be gone afterwards.
void TestStartup::useEveryWindow(Window1 &window)
{
    windows_ << &window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(selectKey(window, "A"));
    QVERIFY(selectEntry(window, "Major Scale Modes", "Lydian"));
    QTest::mouseClick(window.ViewScaleBtn(), Qt::LeftButton);
    QCOMPARE(window.ScaleField()->text(), QStringLiteral("A Lydian"));

    QTest::mouseClick(window.PrintBtn(), Qt::LeftButton);
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup", "printer"}));
    QVERIFY(QFileInfo(dialogs_.pdfFile).size() > 0);
    auto *print = findWindow<PrintWindow>();
    QVERIFY(print);
    QVERIFY(!print->isVisible()); // hidden after printing, still there
    windows_ << print;

    window.menuBar()->findChild<QAction *>("ToolsGuitartuner")->trigger();
    window.menuBar()->findChild<QAction *>("HelpInfo")->trigger();
    auto *tuner = findWindow<TunerWindow>();
    auto *info = findWindow<InfoWindow>();
    QVERIFY(tuner && tuner->isVisible());
    QVERIFY(info && info->isVisible());
    windows_ << tuner << info;
}

void TestStartup::quitEndsTheRunAndFreesEveryWindow()
{
    QVERIFY(dir_.isValid());
    dialogs_.chosenOrientation = QPageLayout::Landscape;
    dialogs_.pdfFile = dir_.filePath("scale.pdf");
    bool quitTriggered = false;
    QPointer<QObject> doomedBeforeQuit, doomedWithTheWindows;
    QTimer::singleShot(0, this, [&] {
        Window1 *window = findWindow<Window1>();
        if (!window)
            return;
        useEveryWindow(*window);
        // Objects handed to deleteLater just before the quit, or while the windows go.
        doomedBeforeQuit = new QObject;
        doomedBeforeQuit->deleteLater();
        auto *doomed = new QObject;
        doomedWithTheWindows = doomed;
        connect(findWindow<TunerWindow>(), &QObject::destroyed, doomed, &QObject::deleteLater);
        window->menuBar()->findChild<QAction *>("FileQuit")->trigger();
        quitTriggered = true;
    });
    // Ends a loop that File > Quit left running, so the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(2); });
    watchdog.start(30000);

    const int exitCode = runMainWindow(launcher_, dialogs_);
    QVERIFY(quitTriggered);
    QCOMPARE(exitCode, 0);
    QCOMPARE(windows_.size(), 4);
    for (const QPointer<QWidget> &window : std::as_const(windows_))
        QVERIFY(window.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(doomedBeforeQuit.isNull());
    QVERIFY(doomedWithTheWindows.isNull());

    // Qt's event queue reuses its memory and keeps the addresses of past receivers in its spare
    // room, where LeakSanitizer takes them for live pointers. Empty the queue, fill that room with
    // events to a throwaway receiver and drop the test's own pointers, so that a window left
    // behind is reported as a leak at exit.
    windows_.clear();
    QCoreApplication::sendPostedEvents();
    QObject receiver;
    for (int i = 0; i < 10000; ++i)
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
}

// The application is made as main makes it, so that the name, the version and the start-up
// messages the tests see are the program's own.
int main(int argc, char **argv)
{
    // Qt logs which platform it starts, a message of every good start.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.plugin.debug=true"));
    qInstallMessageHandler(recordStartupMessage);
    const std::unique_ptr<QApplication> app = openApplication(argc, argv);
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules({});
    app->setAttribute(Qt::AA_Use96Dpi, true);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
