// How long showing a scale takes: every scale in every key through the main window.
// Run on demand: cmake --build build --target bench_view && build/bin/bench_view
#include "backdrop_canvas.h"
#include "catalogue.h"
#include "player.h"
#include "recording_launcher.h"
#include "scripted_print_dialogs.h"
#include "window1.h"

#include <QListWidget>
#include <QTest>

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

void BenchView::viewEveryScaleInEveryKey()
{
    testing::RecordingLauncher player;
    testing::ScriptedPrintDialogs printing;
    Window1 window(player, printing);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QBENCHMARK
    {
        for (int key = 0; key < kKeyCount; ++key) {
            window.Listbox1()->setCurrentRow(key);
            for (const auto &scale : catalogue())
                window.display(scale);
            window.Canvas1()->repaint();
        }
    }
}

QTEST_MAIN(BenchView)
#include "bench_view.moc"
