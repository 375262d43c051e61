// How long showing a scale takes: every scale in every key through the main window.
// Run on demand: cmake --build build --target bench_view && build/bin/bench_view
#include "backdrop_canvas.h"
#include "catalogue.h"
#include "player.h"
#include "print_dialogs.h"
#include "window1.h"

#include <QListWidget>
#include <QTest>

using namespace tonvista;

namespace {

class NoPlayer : public PlayerLauncher {
public:
    void start(const QString &, const QStringList &, const QString &) override {}
};

class NoPrinting : public PrintDialogs {
public:
    void warnLandscape() override {}
    bool pageSetup(QPrinter &) override { return false; }
    bool printerDialog(QPrinter &) override { return false; }
};

} // namespace

class BenchView : public QObject {
    Q_OBJECT

private slots:
    void buildRows();
    void viewEveryScaleInEveryKey();
};

void BenchView::buildRows()
{
    QBENCHMARK {
        std::size_t rows = 0;
        for (const auto &scale : catalogue())
            rows += scale.displayRows.size() + scale.printRows.size();
        QVERIFY(rows > 0);
    }
}

void BenchView::viewEveryScaleInEveryKey()
{
    NoPlayer player;
    NoPrinting printing;
    Window1 window(player, printing);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QBENCHMARK {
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
