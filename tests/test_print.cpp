// "Print scale" through the real main window: the print rows, the print window and the page.
#include "backdrop_canvas.h"
#include "canvas_demo.h"
#include "catalogue.h"
#include "player.h"
#include "print_window.h"
#include "scripted_print_dialogs.h"
#include "single_window.h"
#include "window1.h"
#include "window1_driver.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>

#include <signal.h>
#include <sys/resource.h>

using namespace tonvista;
using tonvista::testing::ScriptedPrintDialogs;
using Answer = ScriptedPrintDialogs::Answer;

namespace {

// A launcher that starts nothing, so the views and prints in these tests never run a player
// program.
class NoPlayer : public PlayerLauncher {
public:
    void start(const QString &, const QStringList &, const QString &) override {}
};

// Markers given as operation names in call order, "printcroot printd ...".
std::vector<Marker> markers(const QString &names)
{
    std::vector<Marker> out;
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(parseMarker(name.toStdString()).value());
    return out;
}

// The picture a print of these markers must leave: the grid and the marks, nothing of before.
QImage expectedPicture(const QString &names)
{
    // A fresh demo canvas gets the diagram and then each marker in order. The picture holds no
    // marks from any earlier print, and a later marker is painted over an earlier one at the same
    // place.
    CanvasDemo canvas;
    canvas.printdiagram();
    for (const Marker &m : markers(names))
        canvas.print(m);
    return canvas.picture();
}

// Null when no PrintWindow is open.
PrintWindow *printWindow() { return findWindow<PrintWindow>(); }

// Notes the print window each time it is shown.
class ShowWatcher : public QObject {
public:
    // What the window held at the moment of its Show event, copied because the labels may change
    // right after.
    struct Shown {
        QString title;
        QSize size;
        QString scale, notes;
    };
    QList<Shown> shown;

protected:
    // Installed on the application, the filter sees the Show events of every object. Only those of
    // a PrintWindow are noted, and returning false lets every event go on to its receiver.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<PrintWindow *>(object))
                shown.append({window->windowTitle(), window->size(), window->scalefield()->text(),
                              window->notesfield()->text()});
        }
        return false;
    }
};

// How much a print in the child process may write before the disk is full.
enum class Room { Unlimited, ThirdOfThePage, AllButTheLastByte };

} // namespace

// Registers Room with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Room)

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. No print window may be left from before,
    // the scripted dialogs are reset to a default-constructed state, and a new main window is
    // shown.
    void init();
    void cleanup();
    void printRows_data();
    void printRows();
    void nothingButTheGridWithoutARow_data();
    void nothingButTheGridWithoutARow();
    void firstPressShowsThePrintWindowUntilTheRowHidesIt();
    void closedPrintWindowIsMadeAnew();
    void pageShowsTheDiagramInLandscape();
    void secondPageShowsOnlyTheSecondScale();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void wholeNotesLabelOnThePage();
    void unwritableFileIsReported();
    void fullDiskLeavesNoBrokenFile_data();
    void fullDiskLeavesNoBrokenFile();

private:
    void select(const QString &key, const QString &folder, const QString &entry);
    void viewThenPrint(const QString &key, const QString &folder, const QString &entry);
    QImage rasterise(const QString &pdf);
    QString pageText(const QString &pdf);
    void verifyPageMarks(const QImage &page, const QString &names);
    void printInChild(const QString &pdf, qint64 limit, QString &calls);

    NoPlayer player_;
    // Reset in init. Tests set answers on it before pressing Print, then read back the dialog
    // calls and page layouts it noted.
    ScriptedPrintDialogs dialogs_;
    Window1 *window_ = nullptr;
    // Lives as long as the test object, so the PDF files of all test functions share it under
    // distinct names.
    QTemporaryDir dir_;
    // Measured once by the first full-disk row with no limit, then used by later rows to set their
    // limits.
    qint64 goodPageSize_ = 0;
};

void TestPrint::init()
{
    QVERIFY(dir_.isValid());
    QVERIFY(!printWindow());
    dialogs_ = ScriptedPrintDialogs();
    window_ = new Window1(player_, dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestPrint::cleanup()
{
    delete window_;
    window_ = nullptr;
    // Runs after each row. Deleting a null pointer does nothing, so this also holds when no print
    // window was made.
    delete printWindow();
}

void TestPrint::select(const QString &key, const QString &folder, const QString &entry)
{
    // An empty key or folder clears that list's selection instead, which gives the cases where
    // only part of a scale, or nothing, is chosen.
    if (key.isEmpty())
        window_->Listbox1()->clearSelection();
    else
        QVERIFY(testing::selectKey(*window_, key));
    if (folder.isEmpty())
        window_->ListBox2()->clearSelection();
    else
        QVERIFY(testing::selectEntry(*window_, folder, entry));
}

void TestPrint::viewThenPrint(const QString &key, const QString &folder, const QString &entry)
{
    select(key, folder, entry);
    // The test expects viewing first to enable Print, which is then pressed with a real click.
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QVERIFY(window_->PrintBtn()->isEnabled());
    QTest::mouseClick(window_->PrintBtn(), Qt::LeftButton);
}

QImage TestPrint::rasterise(const QString &pdf)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    QTemporaryDir out;
    QProcess process;
    // At 72 dots per inch one pixel is one point, the unit of the page layout's paint rectangle,
    // so positions in points index the image directly.
    process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf,
                             out.filePath(QStringLiteral("page"))});
    // A missing tool, a run over 20 seconds, a failing exit or any page count but one gives a null
    // image, which the callers reject.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    const QStringList pages = QDir(out.path()).entryList({QStringLiteral("page*.png")});
    if (pages.size() != 1) {
        qWarning() << "pages:" << pages;
        return {};
    }
    return QImage(out.filePath(pages.first())).convertToFormat(QImage::Format_RGB32);
}

QString TestPrint::pageText(const QString &pdf)
{
    QProcess process;
    // With - as the output file, the text goes to standard output. A run that cannot start gives
    // an empty string, which fails the callers' contains checks.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints G Phrygian to `pdf` in a child process whose files cannot grow past `limit` bytes (no
// limit when 0), as on a disk that fills up while the page is written.
void TestPrint::printInChild(const QString &pdf, qint64 limit, QString &calls)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child draw without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    if (limit > 0) {
        // The modifier runs in the child between fork and exec, so the limit binds only the
        // printing program. The soft and hard limits are both set.
        child.setChildProcessModifier([limit] {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &size);
            // A write past the limit then fails with EFBIG, as on a full disk, instead of ending the process.
            signal(SIGXFSZ, SIG_IGN);
        });
    }
    // The child is the program named by TONVISTA_PRINT_CHILD. It gets the PDF path, and its
    // standard output is read back as the dialog calls, separated by spaces.
    child.start(QStringLiteral(TONVISTA_PRINT_CHILD), {pdf});
    // After 60 seconds the child is killed and waited for so that no process outlives the test,
    // and the test then fails.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the printing child did not finish");
    }
    const QByteArray errors = child.readAllStandardError();
    // The child must end normally with code 0 even when the disk fills: a failed save is to be
    // reported, not crash the child. Its standard error is shown otherwise.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, errors.constData());
    calls = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

// Checks every position of the page against the markers: an empty square for a root, a disc for
// a scale note, bare grid elsewhere. One window pixel is one point from the printable area.
void TestPrint::verifyPageMarks(const QImage &page, const QString &names)
{
    QVERIFY(!dialogs_.layoutsPrinted.isEmpty());
    // Offsets in window pixels are added to the top left of the last printed layout's paint
    // rectangle, which is in points and so also in page pixels here.
    const QPointF origin = dialogs_.layoutsPrinted.last().paintRect(QPageLayout::Point).topLeft();
    std::map<int, bool> expected; // pitch class to root flag; a later marker wins
    for (const Marker &m : markers(names))
        expected[m.pitch] = m.root;
    // Open strings from the top row down: string 0 lies at y 60 and string 5 at y 210. Fret 0 sits
    // at x 60 and fret n at 35 + 50n, so fret 1 is at 85 and fret 12 at 635.
    constexpr int kOpen[] = {E, B, G, D, A, E};
    auto grey = [&](qreal x, qreal y) { return qGray(page.pixel(qRound(origin.x() + x), qRound(origin.y() + y))); };
    for (int string = 0; string < 6; ++string) {
        for (int fret = 0; fret <= 12; ++fret) {
            const qreal cx = fret == 0 ? 60 : 35 + 50 * fret, cy = 60 + 30 * string;
            const QString where = QStringLiteral("string %1 fret %2").arg(string).arg(fret);
            // transpose gives the pitch class at that fret. For example, string 2 at fret 0 is G;
            // for G Phrygian that is the root, so (60,120) must show an empty square.
            const auto it = expected.find(transpose(kOpen[string], fret));
            if (it == expected.end()) {
                // Grey above 200 counts as paper. A bare place needs a light spot 4 right of and 6
                // above the centre, and a dark pixel among the three on the string line.
                QVERIFY2(grey(cx + 4, cy - 6) > 200, qPrintable(where)); // paper above the string line, off the nut
                QVERIFY2(std::min({grey(cx + 3, cy - 1), grey(cx + 3, cy), grey(cx + 3, cy + 1)}) < 200,
                         qPrintable(where)); // the line itself
            } else if (it->second) {
                // A root is an outline erased inside: three inner points must be light, and one of
                // three points 9 to 11 left of the centre must be darker than 128.
                QVERIFY2(grey(cx, cy - 6) > 200 && grey(cx + 3, cy) > 200 && grey(cx - 3, cy) > 200,
                         qPrintable(where)); // erased inside
                QVERIFY2(std::min({grey(cx - 10, cy - 6), grey(cx - 11, cy - 6), grey(cx - 9, cy - 6)}) < 128,
                         qPrintable(where)); // the outline's left side
            } else {
                // A scale note is a filled disc: the centre, a point above it and one down to the
                // right must all be darker than 64.
                QVERIFY2(grey(cx, cy - 6) < 64 && grey(cx, cy) < 64 && grey(cx + 5, cy + 4) < 64, qPrintable(where));
            }
        }
    }
}

void TestPrint::printRows_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("play");    // after the print; "midi/major/lydian-c.mid" was viewed before
    QTest::addColumn<QString>("pattern"); // after the print; "1,2,3,#4,5,6,7" was viewed before
    QTest::addColumn<bool>("shownAtWarning");

    const QString major = QStringLiteral("Major Scale Modes");
    const QString viewed = QStringLiteral("midi/major/lydian-c.mid");
    const QString lydianPattern = QStringLiteral("1,2,3,#4,5,6,7");
    // Only the Ionian rows for D, E, G and B change the file to play, and only the Augmented and
    // Japanese rows change the pattern. Every other row leaves what the Lydian view set.
    QTest::newRow("Ionian C") << major << "Ionian (Major)" << "C" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C"
                              << "printcroot printd printe printf printg printa printb" << viewed << lydianPattern
                              << false;
    QTest::newRow("Ionian C#") << major << "Ionian (Major)" << "C#/Db" << "C# Major" << "C#-D#-F-F#-G#-A#-C-C#"
                               << "printcisroot printdis printf printfis printgis printais printc" << viewed
                               << lydianPattern << false;
    QTest::newRow("Ionian D") << major << "Ionian (Major)" << "D" << "D Major" << "D-E-F#-G-A-B-C#-D"
                              << "printdroot printe printfis printg printa printb printcis"
                              << "midi/major/ionian-d.mid" << lydianPattern << false;
    QTest::newRow("Ionian E") << major << "Ionian (Major)" << "E" << "E Major" << "E-F#-G#-A-B-C#-D#-E"
                              << "printeroot printfis printgis printa printb printcis printdis"
                              << "midi/major/ionian-e.mid" << lydianPattern << false;
    QTest::newRow("Ionian G") << major << "Ionian (Major)" << "G" << "G Major" << "G-A-B-C-D-E-F#"
                              << "printgroot printa printb printc printd printe printfis"
                              << "midi/major/ionian-g.mid" << lydianPattern << false;
    QTest::newRow("Ionian B") << major << "Ionian (Major)" << "B" << "B Major" << "B-C#-D#-E-F#-G#-A#"
                              << "printbroot printcis printdis printe printfis printgis printais"
                              << "midi/major/ionian-b.mid" << lydianPattern << false;
    QTest::newRow("Dorian C") << major << "Dorian" << "C" << "C Dorian" << "C-D-D#-F-G-A-A#-C"
                              << "printcroot printd printdis printf printg printa printais" << viewed << lydianPattern
                              << false;
    QTest::newRow("Dorian A") << major << "Dorian" << "A" << "A Dorian" << "A-B-C-D-E-F#-G"
                              << "printaroot printb printc printd printe printfis printg" << viewed << lydianPattern
                              << false;
    QTest::newRow("Dorian G#") << major << "Dorian" << "G#/Ab" << "G# Dorian" << "G#-A#-B-C#-D#-F-F#-G#"
                               << "printgisroot printais printb printcis printdis printf printfis" << viewed
                               << lydianPattern << false;
    QTest::newRow("Phrygian C#") << major << "Phrygian" << "C#/Db" << "C# Phrygian" << "C#-D-E-F#-G#-A-B"
                                 << "printcisroot printd printe printfis printgis printa printb" << viewed
                                 << lydianPattern << false;
    // Mended: printed as the display row shows D and G Phrygian.
    QTest::newRow("Phrygian D") << major << "Phrygian" << "D" << "D Phrygian" << "D-D#-F-G-A-A#-C-D"
                                << "printdroot printdis printf printg printa printais printc" << viewed
                                << lydianPattern << false;
    QTest::newRow("Phrygian G") << major << "Phrygian" << "G" << "G Phrygian" << "G-G#-A#-C-D-D#-F-G"
                                << "printgroot printgis printais printc printd printdis printf" << viewed
                                << lydianPattern << false;
    QTest::newRow("Phrygian A#") << major << "Phrygian" << "A#/Bb" << "A# Phrygian" << "A#-B-C#-D#-F-F#-G#-A#"
                                 << "printaisroot printb printcis printdis printf printfis printgis" << viewed
                                 << lydianPattern << false;
    QTest::newRow("Lydian C") << major << "Lydian" << "C" << "C Lydian" << "C-D-E-F#-G-A-B-C"
                              << "printcroot printd printe printfis printg printa printb" << viewed << lydianPattern
                              << false;
    // Mended: F, not F#, as the display row shows C# Lydian.
    QTest::newRow("Lydian C#") << major << "Lydian" << "C#/Db" << "C# Lydian" << "C#-D#-F-G-G#-A#-C-C#"
                               << "printcisroot printdis printf printg printgis printais printc" << viewed
                               << lydianPattern << false;
    QTest::newRow("Lydian D#") << major << "Lydian" << "D#/Eb" << "D# Lydian" << "D#-F-G-A-A#-C-D"
                               << "printdisroot printf printg printa printais printc printd" << viewed << lydianPattern
                               << false;
    // Augmented sets the pattern label; only its C row hides the window before the message.
    const QString misc = QStringLiteral("Miscellaneous Scales");
    QTest::newRow("Augmented C") << misc << "Augmented" << "C" << "C Augmented" << "C-D#-E-G-G#-B-C"
                                 << "printcroot printdis printe printg printgis printb" << viewed << "1,#2,3,5,#5,7"
                                 << false;
    QTest::newRow("Augmented C#") << misc << "Augmented" << "C#/Db" << "C# Augmented" << "C#-E-F-G#-A-C-C#"
                                  << "printcisroot printe printf printgis printa printc" << viewed << "1,#2,3,5,#5,7"
                                  << true;
    QTest::newRow("Japanese E") << "Japanese Scales" << "Japanese (In Sen)" << "E" << "E Japanese (In Sen)"
                                << "E-F-A-B-D-E" << "printeroot printf printa printb printd" << viewed << "1,b2,4,5,b7"
                                << false;
}

void TestPrint::printRows()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(QString, scale);
    QFETCH(QString, notes);
    QFETCH(QString, marks);
    QFETCH(QString, play);
    QFETCH(QString, pattern);
    QFETCH(bool, shownAtWarning);

    // C Lydian is viewed first so the main window shows something the print must leave alone. Its
    // canvas is grabbed for the last check.
    select(QStringLiteral("C"), QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    const QImage fretboard = window_->Canvas1()->grab().toImage();

    // Cancelling at page setup ends the print before the printer dialog, so only the filling of
    // the print window is tested.
    dialogs_.pageSetupAnswer = Answer::Cancel;
    bool shown = false;
    // Runs inside the warning dialog and records whether the print window was on screen at that
    // moment.
    dialogs_.whileWarning = [&shown] { shown = printWindow() && printWindow()->isVisible(); };
    select(key, folder, entry);
    // The slot is called directly, with the row selected but not viewed.
    window_->PrintBtn_Action();

    PrintWindow *print = printWindow();
    QVERIFY(print);
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup"}));
    QCOMPARE(shown, shownAtWarning);
    // After the cancel the print window is hidden but keeps its labels and picture.
    QVERIFY(!print->isVisible());
    QCOMPARE(print->scalefield()->text(), scale);
    QCOMPARE(print->notesfield()->text(), notes);
    // The picture must equal a fresh diagram with only this row's markers, so the marks of the C
    // Lydian view are absent.
    QCOMPARE(print->CanvasDemo1()->picture(), expectedPicture(marks));
    QCOMPARE(window_->play(), play);
    QCOMPARE(window_->Patternfield()->text(), pattern);
    // The main window keeps what it showed.
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("C Lydian"));
    QCOMPARE(window_->NotesField()->text(), QStringLiteral("C-D-E-F#-G-A-B-C"));
    QCOMPARE(window_->Canvas1()->grab().toImage(), fretboard);
}

void TestPrint::nothingButTheGridWithoutARow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("no key") << "" << "Major Scale Modes" << "Dorian" << "";
    QTest::newRow("no key, pattern flag") << "" << "Japanese Scales" << "Japanese (In Sen)" << "1,b2,4,5,b7";
    QTest::newRow("folder") << "D" << "Harmonic Scales" << "" << "";
    QTest::newRow("no entry") << "D" << "" << "" << "";
}

void TestPrint::nothingButTheGridWithoutARow()
{
    QFETCH(QString, key);
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, pattern);

    // A print before, so the picture has marks that must not come back.
    dialogs_.pageSetupAnswer = Answer::Cancel;
    select(QStringLiteral("C"), QStringLiteral("Major Scale Modes"), QStringLiteral("Ionian (Major)"));
    window_->PrintBtn_Action();
    QCOMPARE(dialogs_.calls.size(), 2);
    dialogs_.calls.clear();

    select(key, folder, entry);
    window_->PrintBtn_Action();
    // Without a full row no dialog is shown at all, and the picture drops back to the bare grid.
    // The labels still read the C Ionian of the print before.
    QVERIFY(dialogs_.calls.isEmpty());
    PrintWindow *print = printWindow();
    QCOMPARE(print->CanvasDemo1()->picture(), expectedPicture({}));
    QCOMPARE(print->scalefield()->text(), QStringLiteral("C Ionian (Major)"));
    QCOMPARE(print->notesfield()->text(), QStringLiteral("C-D-E-F-G-A-B-C"));
    QVERIFY(!print->isVisible());
    // A Japanese folder sets its pattern even without a key; the other rows leave the pattern
    // empty.
    QCOMPARE(window_->Patternfield()->text(), pattern);
    // Neither print sets a file to play, so play stays empty.
    QVERIFY(window_->play().isEmpty());
}

void TestPrint::firstPressShowsThePrintWindowUntilTheRowHidesIt()
{
    ShowWatcher watcher;
    // Installed on the application so that it sees the Show events of a print window made inside
    // PrintBtn_Action.
    qApp->installEventFilter(&watcher);
    dialogs_.pageSetupAnswer = Answer::Cancel;

    // Nothing to print: the new window stays on the screen with the grid alone.
    select(QStringLiteral("E"), QStringLiteral("Blues Scales"), {});
    window_->PrintBtn_Action();
    // The Blues folder alone is no row. The window is made, shown once at 800 by 400 titled
    // Untitled, and left on screen with empty labels.
    QCOMPARE(watcher.shown.size(), 1);
    QCOMPARE(watcher.shown[0].title, QStringLiteral("Untitled"));
    QCOMPARE(watcher.shown[0].size, QSize(800, 400));
    QVERIFY(printWindow()->isVisible());
    QVERIFY(printWindow()->scalefield()->text().isEmpty());
    QVERIFY(printWindow()->notesfield()->text().isEmpty());
    // Deleted so that the next press must make a new window and show it again.
    delete printWindow();

    // A print: shown first, then hidden by the row, and not shown again by the next print.
    select(QStringLiteral("E"), QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    window_->PrintBtn_Action();
    QCOMPARE(watcher.shown.size(), 2);
    QCOMPARE(watcher.shown[1].title, QStringLiteral("Untitled"));
    QCOMPARE(watcher.shown[1].size, QSize(800, 400));
    // The scale label was still empty when the window was shown: the window appears before the row
    // fills it, and the row then hides it.
    QVERIFY(watcher.shown[1].scale.isEmpty());
    QVERIFY(!printWindow()->isVisible());
    QPointer<PrintWindow> first = printWindow();
    // A second print reuses the hidden window and does not show it again. The watcher still holds
    // two entries, and the guarded pointer still points at the same window.
    window_->PrintBtn_Action();
    QCOMPARE(watcher.shown.size(), 2);
    QCOMPARE(printWindow(), first.data());
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup", "warn", "pageSetup"}));
    qApp->removeEventFilter(&watcher);
}

void TestPrint::closedPrintWindowIsMadeAnew()
{
    dialogs_.pageSetupAnswer = Answer::Cancel;
    select(QStringLiteral("A"), QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    window_->PrintBtn_Action();
    QPointer<PrintWindow> old = printWindow();
    QCOMPARE(old->scalefield()->text(), QStringLiteral("A Lydian"));
    // close must succeed. The window then goes through a deferred delete, which sendPostedEvents
    // processes at once instead of waiting for the event loop.
    QVERIFY(old->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(!printWindow());

    // A key and folder with no entry leave nothing to print. The new window stays visible with
    // empty labels and a bare grid, and nothing of A Lydian is carried over.
    select(QStringLiteral("A"), QStringLiteral("Major Scale Modes"), {});
    window_->PrintBtn_Action();
    PrintWindow *fresh = printWindow();
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    QVERIFY(fresh->scalefield()->text().isEmpty());
    QVERIFY(fresh->notesfield()->text().isEmpty());
    QCOMPARE(fresh->CanvasDemo1()->picture(), expectedPicture({}));
}

void TestPrint::pageShowsTheDiagramInLandscape()
{
    const QString pdf = dir_.filePath(QStringLiteral("phrygian-g.pdf"));
    dialogs_.pdfFile = pdf;
    // The scripted user picks portrait, yet the page must be printed in landscape.
    dialogs_.chosenOrientation = QPageLayout::Portrait;
    viewThenPrint(QStringLiteral("G"), QStringLiteral("Major Scale Modes"), QStringLiteral("Phrygian"));
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup", "printer"}));
    QCOMPARE(dialogs_.layoutsPrinted.last().orientation(), QPageLayout::Landscape);

    QVERIFY(QFileInfo::exists(pdf));
    const qint64 size = QFileInfo(pdf).size();
    // A page of lines and text must stay under 100 KB.
    QVERIFY2(size < 100 * 1024, qPrintable(QString::number(size)));
    const QImage page = rasterise(pdf);
    QVERIFY2(!page.isNull(), "one page, rasterised");
    QVERIFY2(page.width() > page.height(), "landscape");
    verifyPageMarks(page, QStringLiteral("printgroot printgis printais printc printd printdis printf"));

    // The labels and the fret numerals III, VII and XII must be real text that pdftotext can read
    // back.
    const QString text = pageText(pdf);
    for (const char *expected : {"G Phrygian", "G-G#-A#-C-D-D#-F-G", "III", "VII", "XII"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);

    // Lines, shapes and text: not one picture of the page. The list has only its two header lines.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(20000));
    QCOMPARE(images.exitCode(), 0);
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    QVERIFY2(list.count(QLatin1Char('\n')) == 2, qPrintable(list));
}

void TestPrint::secondPageShowsOnlyTheSecondScale()
{
    const QString first = dir_.filePath(QStringLiteral("first.pdf"));
    const QString second = dir_.filePath(QStringLiteral("second.pdf"));
    dialogs_.pdfFile = first;
    viewThenPrint(QStringLiteral("C"), QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    dialogs_.pdfFile = second;
    viewThenPrint(QStringLiteral("C#/Db"), QStringLiteral("Japanese Scales"), QStringLiteral("Japanese (In Sen)"));
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup", "printer", "warn", "pageSetup", "printer"}));
    // Each print starts from a fresh page setup, not the landscape one of the print before.
    QCOMPARE(dialogs_.layoutsAtPageSetup.size(), 2);
    QCOMPARE(dialogs_.layoutsAtPageSetup[1].orientation(), QPageLayout::Portrait);

    const QImage firstPage = rasterise(first);
    QVERIFY(!firstPage.isNull());
    verifyPageMarks(firstPage, QStringLiteral("printcroot printd printe printfis printg printa printb"));
    const QImage secondPage = rasterise(second);
    QVERIFY(!secondPage.isNull());
    // C# with the In Sen pattern 1,b2,4,5,b7 gives C#, D, F#, G# and B, the five marks checked
    // here.
    verifyPageMarks(secondPage, QStringLiteral("printcisroot printd printfis printgis printb"));
    QVERIFY(pageText(second).contains(QLatin1String("C# Japanese (In Sen)")));
}

void TestPrint::cancelPrintsNothing_data()
{
    QTest::addColumn<bool>("inPageSetup"); // else in the printer dialog
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("page setup") << true << QStringList{"warn", "pageSetup"};
    QTest::newRow("printer") << false << QStringList{"warn", "pageSetup", "printer"};
}

void TestPrint::cancelPrintsNothing()
{
    QFETCH(bool, inPageSetup);
    QFETCH(QStringList, calls);
    const QString pdf = dir_.filePath(QStringLiteral("cancelled.pdf"));
    dialogs_.pdfFile = pdf;
    (inPageSetup ? dialogs_.pageSetupAnswer : dialogs_.printerAnswer) = Answer::Cancel;
    viewThenPrint(QStringLiteral("F"), QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    QCOMPARE(dialogs_.calls, calls);
    // No file may be written when either dialog is cancelled.
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!printWindow()->isVisible());
    // Though nothing is printed, the hidden print window already holds F Dorian, so it is filled
    // before the dialogs run.
    QCOMPARE(printWindow()->scalefield()->text(), QStringLiteral("F Dorian"));
    QCOMPARE(printWindow()->CanvasDemo1()->picture(),
             expectedPicture(QStringLiteral("printfroot printg printgis printais printc printd printdis")));
}

void TestPrint::wholeNotesLabelOnThePage()
{
    const QString pdf = dir_.filePath(QStringLiteral("taishikicho.pdf"));
    dialogs_.pdfFile = pdf;
    viewThenPrint(QStringLiteral("F#/Gb"), QStringLiteral("Japanese Scales"), QStringLiteral("Taishikicho"));
    const QString notes = printWindow()->notesfield()->text();
    // Ten note names make the longest label here, and pdftotext must read it back whole.
    QCOMPARE(notes, QStringLiteral("F#-G#-A#-B-C-C#-D#-E-F-F#"));
    QVERIFY(pageText(pdf).contains(notes));

    // The ink of the label reaches as far as its whole text does.
    const QImage page = rasterise(pdf);
    QVERIFY(!page.isNull());
    const QPoint origin = dialogs_.layoutsPrinted.last().paintRect(QPageLayout::Point).topLeft().toPoint();
    QFont font = printWindow()->notesfield()->font();
    // The pixel size is taken from QFontInfo, the size the label actually uses, so the advance is
    // measured in the same pixels that become points on the page.
    font.setPixelSize(QFontInfo(printWindow()->notesfield()->font()).pixelSize());
    const int advance = QFontMetrics(font).horizontalAdvance(notes);
    int rightmost = -1;
    // The band from 320 to 340 below the origin, starting at x 59, is where the label is looked
    // for; grey under 160 counts as ink.
    for (int y = origin.y() + 320; y < origin.y() + 340; ++y) {
        for (int x = origin.x() + 59; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 160)
                rightmost = std::max(rightmost, x - origin.x());
        }
    }
    // The ink must reach to within 6 points of 59 plus the text's advance, so a cut label fails.
    QVERIFY2(rightmost >= 59 + advance - 6, qPrintable(QStringLiteral("%1 < %2").arg(rightmost).arg(59 + advance)));
}

void TestPrint::unwritableFileIsReported()
{
    // The folder is never made, so the file cannot be opened. The dialogs must note a failure, and
    // printing must not create the folder.
    const QString folder = dir_.filePath(QStringLiteral("no-such-folder"));
    dialogs_.pdfFile = folder + QStringLiteral("/page.pdf");
    viewThenPrint(QStringLiteral("B"), QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    QCOMPARE(dialogs_.calls, (QStringList{"warn", "pageSetup", "printer", "failed"}));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPrint::fullDiskLeavesNoBrokenFile_data()
{
    QTest::addColumn<bool>("existing"); // a file of the same name was there before
    QTest::addColumn<Room>("room");
    // Room for a third of the page makes the writing fail long before the end.
    QTest::newRow("new file, room for a third") << false << Room::ThirdOfThePage;
    // Only the last write comes out short: what a file closed without checking lets through.
    QTest::newRow("new file, room for all but the last byte") << false << Room::AllButTheLastByte;
    QTest::newRow("old file, room for a third") << true << Room::ThirdOfThePage;
    QTest::newRow("old file, room for all but the last byte") << true << Room::AllButTheLastByte;
    QTest::newRow("old file, room enough") << true << Room::Unlimited;
}

// The page is saved whole or not at all, and a failure is said once.
void TestPrint::fullDiskLeavesNoBrokenFile()
{
    QFETCH(bool, existing);
    QFETCH(Room, room);
    const QStringList printed{"warn", "pageSetup", "printer"};

    // The full size of this page is measured once, without a limit, in a folder of its own, and
    // later rows reuse it. For a 9000-byte page, the limits would be 3000 and 8999.
    if (goodPageSize_ == 0) {
        QTemporaryDir measure;
        const QString pdf = measure.filePath(QStringLiteral("scale.pdf"));
        QString calls;
        printInChild(pdf, 0, calls);
        QCOMPARE(calls, printed.join(' '));
        goodPageSize_ = QFileInfo(pdf).size();
        QVERIFY(goodPageSize_ > 1000);
    }

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("scale.pdf"));
    QByteArray old;
    if (existing) {
        // 400 lines of "old page N" make an old file whose bytes must survive a failed save
        // unchanged.
        for (int i = 0; i < 400; ++i)
            old += "old page " + QByteArray::number(i) + '\n';
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }

    const qint64 limit = room == Room::Unlimited        ? 0
                         : room == Room::ThirdOfThePage ? goodPageSize_ / 3
                                                        : goodPageSize_ - 1;
    QString calls;
    printInChild(pdf, limit, calls);
    // A QFAIL or QVERIFY inside printInChild returns only from that helper, so its failure is
    // checked here before calls is used.
    if (QTest::currentTestFailed())
        return;

    // Hidden files are listed too, so any partial or temporary file left beside the page would
    // show up.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    if (room != Room::Unlimited) {
        // Under a limit, the child must report one failure and leave the folder as it was: the old
        // file alone, or nothing.
        QCOMPARE(calls, (printed + QStringList{"failed"}).join(' '));
        QCOMPARE(left, existing ? QStringList{"scale.pdf"} : QStringList{});
        if (existing) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == old, "the old file changed");
        }
    } else {
        QCOMPARE(calls, printed.join(' '));
        QCOMPARE(left, QStringList{"scale.pdf"});
        // With room enough, the new page replaces the old file, has exactly the measured size, and
        // is one page according to pdfinfo.
        QCOMPARE(QFileInfo(pdf).size(), goodPageSize_);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(20000));
        QCOMPARE(info.exitCode(), 0);
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression onePage("^Pages: +1$", QRegularExpression::MultilineOption);
        QVERIFY2(text.contains(onePage), qPrintable(text));
    }
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
