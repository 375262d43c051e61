// How long showing a scale takes: every scale in every key through the main window.
// Run on demand: cmake --build build --target bench_view && build/bin/bench_view
#include "backdrop_canvas.h"
#include "catalogue.h"
#include "player.h"
#include "recording_launcher.h"
#include "scripted_print_dialogs.h"
#include "window1.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tonvista;

class BenchView : public QObject {
    Q_OBJECT

private slots:
    void buildRows();
    void viewEveryScaleInEveryKey();
};

void BenchView::buildRows()
{
    QBENCHMARK
    {
        std::size_t rows = 0;
        for (const auto &scale : catalogue())
            rows += scale.displayRows.size() + scale.printRows.size();
        QVERIFY(rows > 0);
    }
}

namespace {

// Counts the paintings of a widget, to be sure that every timed View ends with the fretboard's.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// What Qt does with the posted events, the window's pending paint among them, on the return to
// the event loop.
void handlePostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

// One View as a user sees it: the press of "View scale", then the posted events it leaves, the
// painting of the window among them. Kept out of line so a profiler can pick it out.
Q_NEVER_INLINE void viewAndPaint(Window1 &window)
{
    QTest::mouseClick(window.ViewScaleBtn(), Qt::LeftButton);
    handlePostedEvents();
}

} // namespace

// Every scale in every key, one View at a time; the key changes with each View, so the dots do
// too. Choosing the entry and the key, and painting the lists for it, is not timed.
void BenchView::viewEveryScaleInEveryKey()
{
    testing::RecordingLauncher player;
    testing::ScriptedPrintDialogs printing;
    Window1 window(player, printing);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QTreeWidgetItem *> entries;
    QTreeWidget *tree = window.ListBox2();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *folder = tree->topLevelItem(i);
        folder->setExpanded(true);
        for (int j = 0; j < folder->childCount(); ++j)
            entries << folder->child(j);
    }
    QVERIFY(!entries.isEmpty());

    PaintCounter fretboard;
    window.Canvas1()->installEventFilter(&fretboard);
    int paintedViews = 0;
    auto tour = [&] {
        qint64 nanoseconds = 0;
        for (QTreeWidgetItem *entry : std::as_const(entries)) {
            tree->setCurrentItem(entry);
            for (int key = 0; key < kKeyCount; ++key) {
                window.Listbox1()->setCurrentRow(key);
                handlePostedEvents();
                const int paints = fretboard.paints;
                QElapsedTimer timer;
                timer.start();
                viewAndPaint(window);
                nanoseconds += timer.nsecsElapsed();
                paintedViews += fretboard.paints > paints;
            }
        }
        return nanoseconds;
    };
    tour(); // the first paints fill Qt's caches
    constexpr int kTours = 5;
    qint64 nanoseconds = 0;
    for (int i = 0; i < kTours; ++i)
        nanoseconds += tour();
    QCOMPARE(paintedViews, (kTours + 1) * entries.size() * kKeyCount);
    QTest::setBenchmarkResult(qreal(nanoseconds) / (kTours * entries.size() * kKeyCount), QTest::WalltimeNanoseconds);
}

QTEST_MAIN(BenchView)
#include "bench_view.moc"
