// The main window through its real widgets: start-up, the lists, viewing scales on the fretboard.
#include "backdrop_canvas.h"
#include "catalogue.h"
#include "dark_palette.h"
#include "fretboard.h"
#include "info_window.h"
#include "message_filter.h"
#include "player.h"
#include "recording_launcher.h"
#include "screen_image.h"
#include "scripted_print_dialogs.h"
#include "single_window.h"
#include "tuner_window.h"
#include "window1.h"
#include "window1_driver.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

using namespace tonvista;
using namespace tonvista::testing;

namespace {

// The dot colours as the user sees them, written out rather than taken from the drawing code.
const QColor kRootRed(255, 0, 0);
const QColor kScaleNoteGreen(0, 153, 0);

// Every check of a dot or of the bare picture goes through here, so a difference of one step in
// any colour channel fails the comparison.
QColor colourAt(const QImage &image, QPoint place)
{
    return QColor(image.pixel(place)); // alpha dropped: the screen is opaque
}

} // namespace

// Each test gets a fresh main window from init, built with the recording player and the scripted
// print dialogs. Cleanup deletes it and any tuner or info window left behind, so no test sees
// another's state.
class TestWindow1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installOffscreenMessageFilter(); }
    void init();
    void cleanup();
    void startsEmpty();
    void menus();
    void foldersExpandIntoTheirEntries();
    void viewKeysOpenOnlyFolders_data();
    void viewKeysOpenOnlyFolders();
    void clicksDisableAndViewEnablesPlayAndPrint_data();
    void clicksDisableAndViewEnablesPlayAndPrint();
    void mouseChoicesDisablePlayAndPrint_data();
    void mouseChoicesDisablePlayAndPrint();
    void viewShowsLabelsAndPlay_data();
    void viewShowsLabelsAndPlay();
    void dotsMatchTheRowAtEveryPosition_data();
    void dotsMatchTheRowAtEveryPosition();
    void cMajorDotsStandAtTheirPlaces_data();
    void cMajorDotsStandAtTheirPlaces();
    void anotherKeyLeavesNoDotOfTheFirst();
    void dotsSurviveARepaint();
    void nothingButThePatternChangesWithoutAKey();
    void folderOrNothingSelectedChangesNothing();
    void returnKeyViews();
    void catalogueListStretchesWithTheWindow();
    void playStartsTheLastShownScale();
    void playWithNothingShownStartsNothing();
    void menusOpenOneTunerAndOneInfoWindow_data();
    void menusOpenOneTunerAndOneInfoWindow();
    void menusBringTheirWindowForward_data();
    void menusBringTheirWindowForward();
    void valueLabelsReadWhatTheyShow();
    void fretNumeralsStayBlackUnderADarkPalette();
    void windowStaysReachableOnASmallScreen();

private:
    void selectKey(const QString &key);
    void selectEntry(const QString &folder, const QString &entry);
    QTreeWidgetItem *folderItem(const QString &folder) const;
    QImage fretboardImage() const;

    // Records each player start instead of running a player; tests read its starts to see what
    // Play or the tuner would have launched.
    RecordingLauncher player_;
    ScriptedPrintDialogs printing_; // printing is tested in test_print
    // Owned by the fixture from init to cleanup, and null outside a test function.
    Window1 *window_ = nullptr;
};

void TestWindow1::init()
{
    // The launcher is a member that lives through every test function, so its record is emptied
    // before each new window.
    player_.starts.clear();
    window_ = new Window1(player_, printing_);
    window_->show();
    // Waits until the window is on screen, so geometry, focus and pixel reads see its real layout.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestWindow1::cleanup()
{
    delete window_;
    window_ = nullptr;
    // A failed check may leave a window open that the next test would find.
    delete findWindow<TunerWindow>();
    // When findWindow finds no such window, delete receives null, which does nothing.
    delete findWindow<InfoWindow>();
}

QTreeWidgetItem *TestWindow1::folderItem(const QString &folder) const
{
    // findItems without a recursive flag matches only top-level rows in column 0. It therefore
    // finds folders and never scale entries, and an unknown name gives nullptr.
    const auto found = window_->ListBox2()->findItems(folder, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void TestWindow1::selectKey(const QString &key)
{
    // The shared helper reports success as a bool; wrapping it here fails the test with the key's
    // name in the message.
    QVERIFY2(testing::selectKey(*window_, key), qPrintable(key));
}

void TestWindow1::selectEntry(const QString &folder, const QString &entry)
{
    QVERIFY2(testing::selectEntry(*window_, folder, entry), qPrintable(folder + " " + entry));
}

QImage TestWindow1::fretboardImage() const
{
    // Takes the canvas as it stands on screen. anotherKeyLeavesNoDotOfTheFirst compares this with
    // grab(), which renders the widget anew, to catch leftover drawing.
    return screenImage(window_->Canvas1());
}

void TestWindow1::startsEmpty()
{
    const auto windows = QApplication::topLevelWidgets();
    // Exactly one Window1 is among the top-level widgets: init's window, with none left from an
    // earlier test.
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return qobject_cast<Window1 *>(w); }), 1);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tonvista"));
    // The central area is fixed at 1087 by 450, and the fretboard canvas has exactly its picture's
    // size, 1031 by 169.
    QCOMPARE(window_->centralWidget()->size(), QSize(1087, 450));
    QCOMPARE(window_->Canvas1()->geometry(), QRect(43, 46, 1031, 169));
    QVERIFY(!window_->Canvas1()->backdrop().isNull());
    QCOMPARE(window_->Canvas1()->backdrop().size(), QSize(1031, 169));

    QCOMPARE(window_->Listbox1()->count(), 12);
    // Keys appear in the order KeyText gives for 0 to 11, and no key is selected at start.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(window_->Listbox1()->item(k)->text().toStdString(), std::string(KeyText(k)));
    QVERIFY(window_->Listbox1()->selectedItems().isEmpty());

    QTreeWidget *tree = window_->ListBox2();
    QCOMPARE(tree->topLevelItemCount(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(tree->topLevelItem(i)->text(0).toStdString(), std::string(catalogueFolders()[i].text));
        QVERIFY(!tree->topLevelItem(i)->isExpanded());
        // Folders start closed and empty; entries are added only when a folder is expanded, as
        // foldersExpandIntoTheirEntries checks.
        QCOMPARE(tree->topLevelItem(i)->childCount(), 0);
    }
    QVERIFY(tree->selectedItems().isEmpty());

    QVERIFY(window_->ScaleField()->text().isEmpty());
    QVERIFY(window_->NotesField()->text().isEmpty());
    QVERIFY(window_->Patternfield()->text().isEmpty());
    QVERIFY(window_->ViewScaleBtn()->isEnabled());
    // View scale starts enabled, while Play and Print wait for a first view. play(), the file Play
    // would start, is empty until then.
    QVERIFY(!window_->PlayBtn()->isEnabled());
    QVERIFY(!window_->PrintBtn()->isEnabled());
    QVERIFY(window_->play().isEmpty());

    // Keyboard order: View scale, the key list, the catalogue list, Play scale, Print scale.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    window_->ViewScaleBtn()->setFocus();
    const QList<QWidget *> order = {window_->Listbox1(), window_->ListBox2(), window_->PlayBtn(), window_->PrintBtn()};
    window_->PlayBtn()->setEnabled(true); // disabled buttons take no focus
    window_->PrintBtn()->setEnabled(true);
    for (QWidget *next : order) {
        // Tab is sent to whatever has focus at each step, so a widget that swallows Tab or passes
        // focus elsewhere fails at that step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The canvas never takes keyboard focus, which keeps it out of the Tab order.
    QVERIFY(window_->Canvas1()->focusPolicy() == Qt::NoFocus);
}

void TestWindow1::menus()
{
    QMenuBar *bar = window_->menuBar();
    const auto menus = bar->actions();
    // There are three menus, and each one's items are compared in order, with the mnemonic
    // ampersand as it stands in the action text.
    QCOMPARE(menus.size(), 3);
    const QStringList menuTexts = {"&File", "&Tools", "&Help"};
    const QList<QStringList> items = {{"&Quit"}, {"&Guitar tuner"}, {"&Info", "&About"}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(menus[i]->text(), menuTexts[i]);
        QStringList texts;
        for (QAction *item : menus[i]->menu()->actions())
            texts << item->text();
        QCOMPARE(texts, items[i]);
    }
    auto *quit = bar->findChild<QAction *>(QStringLiteral("FileQuit"));
    QVERIFY(quit);
    // Quit must carry Ctrl+Q as its shortcut.
    QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    auto *about = bar->findChild<QAction *>(QStringLiteral("HelpAbout"));
    QVERIFY(about);
    // About does nothing: no window, modal or not, comes up.
    const auto before = QApplication::topLevelWidgets();
    about->trigger();
    // Events are processed once, so a window opened through a queued call would already be
    // counted.
    QApplication::processEvents();
    QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestWindow1::foldersExpandIntoTheirEntries()
{
    QTreeWidgetItem *exotic = folderItem(QStringLiteral("Exotic Scales"));
    QVERIFY(exotic);
    const QStringList expected = {"Hungarian Minor", "Hungarian Major", "Phrygian Dominant", "Neapolitan Minor",
                                  "Neapolitan Major", "Enigmatic", "Eight Tone Spanish", "Balinese",
                                  "Oriental", "Prometheus", "Symmetrical", "Major Locrian"};
    // Expanding twice shows the same twelve entries in the same order, with none doubled.
    // Collapsing removes the entries rather than hiding them, so a closed folder has no children.
    for (int round = 0; round < 2; ++round) {
        exotic->setExpanded(true);
        QStringList shown;
        for (int i = 0; i < exotic->childCount(); ++i)
            shown << exotic->child(i)->text(0);
        QCOMPARE(shown, expected);
        exotic->setExpanded(false);
        QCOMPARE(exotic->childCount(), 0);
    }
    QTreeWidgetItem *japanese = folderItem(QStringLiteral("Japanese Scales"));
    japanese->setExpanded(true);
    // Japanese Scales holds eight entries; the first and last are checked by name.
    QCOMPARE(japanese->childCount(), 8);
    QCOMPARE(japanese->child(0)->text(0), QStringLiteral("Japanese (In Sen)"));
    QCOMPARE(japanese->child(7)->text(0), QStringLiteral("Hon Kumoi Shiouzhi"));
}

void TestWindow1::viewKeysOpenOnlyFolders_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("current"); // the row the key acts on

    // Eight keys, each tried on a closed folder, an open folder and a scale row, give 24 data
    // rows.
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"*", Qt::Key_Asterisk, Qt::NoModifier},    {"keypad *", Qt::Key_Asterisk, Qt::KeypadModifier},
        {"+", Qt::Key_Plus, Qt::NoModifier},        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier},
        {"-", Qt::Key_Minus, Qt::NoModifier},       {"keypad -", Qt::Key_Minus, Qt::KeypadModifier},
        {"Right", Qt::Key_Right, Qt::NoModifier},   {"Left", Qt::Key_Left, Qt::NoModifier},
    };
    for (const auto &k : keys) {
        for (const char *current : {"closed folder", "open folder", "scale row"})
            QTest::addRow("%s on %s", k.name, current) << int(k.key) << k.modifiers << QString::fromLatin1(current);
    }
}

void TestWindow1::viewKeysOpenOnlyFolders()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, current);
    QTreeWidget *tree = window_->ListBox2();
    // `*` expands every row an expansion adds, inside one key press (entries included, though they
    // stay closed): an entry that grew rows would never return. Connected after the window's own
    // handler, this takes such rows away again so the press ends and the row fails by name.
    QStringList grown;
    QObject guard;
    connect(tree, &QTreeWidget::itemExpanded, &guard, [&grown](QTreeWidgetItem *item) {
        // Top-level folders are skipped, and so are entries with nothing under them; only an entry
        // that gained children is recorded.
        if (!item->parent() || item->childCount() == 0)
            return;
        grown << item->text(0);
        // takeChildren detaches the rows and qDeleteAll frees them, which ends the chain of
        // expansions within that key press.
        qDeleteAll(item->takeChildren());
    });
    QTreeWidgetItem *folder = folderItem(QStringLiteral("Major Scale Modes"));
    QVERIFY(folder);
    QTreeWidgetItem *row = folder;
    // In the scale row case the folder must be opened first, since child(1) exists only after
    // expansion.
    if (current != "closed folder")
        folder->setExpanded(true);
    if (current == "scale row")
        row = folder->child(1);
    tree->setFocus();
    // The tree gets focus and the chosen row becomes current, so the key press acts on that row.
    tree->setCurrentItem(row);

    // Each key is pressed twice. The second press acts on the state the first one left, and the
    // checks run after each press.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(tree, Qt::Key(key), modifiers);
        QVERIFY2(grown.isEmpty(), qPrintable(QStringLiteral("rows grew under ") + grown.join(QStringLiteral(", "))));
        QCOMPARE(tree->topLevelItemCount(), 10);
        for (int f = 0; f < tree->topLevelItemCount(); ++f) {
            QTreeWidgetItem *shown = tree->topLevelItem(f);
            const auto &entries = catalogueFolders()[f].entries;
            QCOMPARE(shown->text(0).toStdString(), std::string(catalogueFolders()[f].text));
            // A folder holds all of its entries while open and none while closed.
            QCOMPARE(shown->childCount(), shown->isExpanded() ? int(entries.size()) : 0);
            for (int e = 0; e < shown->childCount(); ++e) {
                QTreeWidgetItem *entry = shown->child(e);
                QCOMPARE(entry->text(0).toStdString(), std::string(entries[e]));
                QCOMPARE(entry->childCount(), 0);
                // ItemNeverHasChildren keeps the view from drawing an expand arrow on a scale row.
                QVERIFY2(entry->flags() & Qt::ItemNeverHasChildren, "a scale row shows no expand arrow");
                QVERIFY(!entry->isExpanded());
            }
        }
    }
}

void TestWindow1::clicksDisableAndViewEnablesPlayAndPrint_data()
{
    QTest::addColumn<QString>("clicked"); // a key, a folder or an entry
    QTest::newRow("key") << "key";
    QTest::newRow("folder") << "folder";
    QTest::newRow("entry") << "entry";
    // Choosing the entry already viewed still counts as a new choice and disables Play and Print.
    QTest::newRow("same entry again") << "same entry";
}

void TestWindow1::clicksDisableAndViewEnablesPlayAndPrint()
{
    QFETCH(QString, clicked);
    // Each row starts from a viewed D Dorian, so Play and Print begin enabled.
    selectKey(QStringLiteral("D"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QVERIFY(window_->PlayBtn()->isEnabled());
    QVERIFY(window_->PrintBtn()->isEnabled());

    // The last branch picks Dorian again, the entry already viewed.
    if (clicked == "key")
        selectKey(QStringLiteral("E"));
    else if (clicked == "folder")
        selectEntry(QStringLiteral("Blues Scales"), {});
    else if (clicked == "entry")
        selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    else
        selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    QVERIFY(!window_->PlayBtn()->isEnabled());
    QVERIFY(!window_->PrintBtn()->isEnabled());
    // The labels keep what the last view showed.
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("D Dorian"));
}

void TestWindow1::mouseChoicesDisablePlayAndPrint_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("viewedRow"); // the action ends on the row already viewed, not the next one
    QTest::addColumn<bool>("enabledAfter");
    for (const char *list : {"key list", "catalogue list"}) {
        QTest::addRow("left click in %s", list) << list << "left click" << false << false;
        QTest::addRow("right click in %s", list) << list << "right click" << false << false;
        // The selection stays as it was, yet the user chose again.
        QTest::addRow("left click on viewed row in %s", list) << list << "left click" << true << false;
        QTest::addRow("right click on viewed row in %s", list) << list << "right click" << true << false;
        QTest::addRow("press-drag in %s", list) << list << "press-drag" << false << false;
        // The keyboard moves the selection without a click: what was viewed stays playable.
        QTest::addRow("Down arrow in %s", list) << list << "Down arrow" << false << true;
    }
    // Below the closed folders the list is empty: a drag from there onto a row chooses it too.
    QTest::addRow("drag from empty space in catalogue list")
        << "catalogue list" << "drag from empty space" << false << false;
}

void TestWindow1::mouseChoicesDisablePlayAndPrint()
{
    QFETCH(QString, list);
    QFETCH(QString, action);
    QFETCH(bool, viewedRow);
    QFETCH(bool, enabledAfter);
    selectKey(QStringLiteral("D"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QVERIFY(window_->PlayBtn()->isEnabled());

    // From the viewed row to the next one: "D" to "D#/Eb", "Dorian" to "Phrygian".
    QAbstractItemView *view = window_->Listbox1();
    // Rows 2 and 3 of the key list are the viewed key and the next one.
    QPoint from = window_->Listbox1()->visualItemRect(window_->Listbox1()->item(2)).center();
    QPoint to = window_->Listbox1()->visualItemRect(window_->Listbox1()->item(3)).center();
    std::function<QString()> chosen = [this] { return window_->Listbox1()->currentItem()->text(); };
    QString target = QStringLiteral("D#/Eb");
    if (list == "catalogue list") {
        QTreeWidget *tree = window_->ListBox2();
        QTreeWidgetItem *folder = folderItem(QStringLiteral("Major Scale Modes"));
        view = tree;
        // In the open Major Scale Modes folder, child 1 is Dorian and child 2 is Phrygian.
        from = tree->visualItemRect(folder->child(1)).center();
        to = tree->visualItemRect(folder->child(2)).center();
        chosen = [tree] { return tree->currentItem()->text(0); };
        target = QStringLiteral("Phrygian");
        if (action == "drag from empty space") {
            // Closing the folder leaves empty space below the ten folders. The drag starts 5
            // pixels above the viewport's bottom edge and ends on the centre of the Melodic Minor
            // Modes folder.
            folder->setExpanded(false);
            target = QStringLiteral("Melodic Minor Modes");
            from = QPoint(10, tree->viewport()->height() - 5);
            to = tree->visualItemRect(folderItem(target)).center();
            // The start point must lie on no row; otherwise this case would be an ordinary
            // press-drag.
            QVERIFY(!tree->indexAt(from).isValid());
        }
    }
    if (viewedRow) {
        // With viewedRow set, the action ends at the start point, on the row already viewed, and
        // the expected current row becomes D or Dorian.
        to = from;
        target = list == "key list" ? QStringLiteral("D") : QStringLiteral("Dorian");
    }
    QWidget *viewport = view->viewport();
    if (action == "left click") {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, to);
    } else if (action == "right click") {
        QTest::mouseClick(viewport, Qt::RightButton, {}, to);
    } else if (action == "Down arrow") {
        view->setFocus();
        // Down moves the current row by keyboard; per its data row, this keeps Play and Print
        // enabled.
        QTest::keyClick(view, Qt::Key_Down);
    } else {
        // The drag is a press, a move to the halfway point, a move to the target and then a
        // release, so it is not a click.
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, (from + to) / 2);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    }
    // Whatever the action, the current row must end on the target before the button states are
    // read.
    QCOMPARE(chosen(), target);
    QCOMPARE(window_->PlayBtn()->isEnabled(), enabledAfter);
    QCOMPARE(window_->PrintBtn()->isEnabled(), enabledAfter);
}

void TestWindow1::viewShowsLabelsAndPlay_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("play");
    // Labels and the play file are given per key, so the same entry reads "C Ionian (Major)" in C
    // but "D Major" in D. A key with two names, such as D#/Eb, appears as "D#" in the scale label.
    QTest::newRow("Ionian C") << "Ionian (Major)" << "C" << "1-2-3-4-5-6-7" << "C Ionian (Major)" << "C-D-E-F-G-A-B-C"
                              << "midi/major/ionian-c.mid";
    QTest::newRow("Ionian D") << "Ionian (Major)" << "D" << "1-2-3-4-5-6-7" << "D Major" << "D-E-F#-G-A-B-C#-D"
                              << "midi/major/ionian-d.mid";
    QTest::newRow("Dorian B") << "Dorian" << "B" << "1-2-b3-4-5-6-b7" << "B Dorian" << "B-C#-D-E-F#-G#-A"
                              << "midi/major/dorian-b.mid";
    QTest::newRow("Phrygian F") << "Phrygian" << "F" << "1,b2,b3,4,5,b6,b7" << "F Phrygian" << "F-F#-G#-A#-C-C#-D#-F"
                                << "midi/major/phrygian-f.mid";
    QTest::newRow("Lydian D#") << "Lydian" << "D#/Eb" << "1,2,3,#4,5,6,7" << "D# Lydian" << "D#-F-G-A-A#-C-D"
                               << "midi/major/lydian-dis.mid";
}

void TestWindow1::viewShowsLabelsAndPlay()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QFETCH(QString, pattern);
    QFETCH(QString, scale);
    QFETCH(QString, notes);
    QFETCH(QString, play);
    selectKey(key);
    selectEntry(QStringLiteral("Major Scale Modes"), entry);
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QCOMPARE(window_->Patternfield()->text(), pattern);
    QCOMPARE(window_->ScaleField()->text(), scale);
    QCOMPARE(window_->NotesField()->text(), notes);
    // play() is the data-relative file that a Play click would start.
    QCOMPARE(window_->play(), play);
}

void TestWindow1::dotsMatchTheRowAtEveryPosition_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    // One scale or more of every folder, through the real lists and button.
    QTest::newRow("Ionian G#") << "Ionian (Major)" << "G#/Ab";
    QTest::newRow("Dorian C") << "Dorian" << "C";
    QTest::newRow("Phrygian E") << "Phrygian" << "E";
    QTest::newRow("Lydian A#") << "Lydian" << "A#/Bb";
    QTest::newRow("Locrian B") << "Locrian" << "B";
    QTest::newRow("Altered F") << "Altered (Diminished Whole Tone)" << "F";
    QTest::newRow("Diminished Half Whole D") << "Diminished Half Whole" << "D";
    QTest::newRow("Suspended Pentatonic C#") << "Suspended Pentatonic" << "C#/Db";
    QTest::newRow("Mixo Blues G") << "Mixo Blues" << "G";
    QTest::newRow("Bebop Dominant A#") << "Bebop Dominant" << "A#/Bb";
    QTest::newRow("Double Harmonic Major C#") << "Double Harmonic Major" << "C#/Db";
    QTest::newRow("Hon Kumoi Shiouzhi E") << "Hon Kumoi Shiouzhi" << "E";
    QTest::newRow("Yo E") << "Yo" << "E";
    QTest::newRow("Symmetrical G#") << "Symmetrical" << "G#/Ab";
    QTest::newRow("Hungarian Minor A") << "Hungarian Minor" << "A";
    QTest::newRow("Chromatic D#") << "Chromatic" << "D#/Eb";
    QTest::newRow("Lydian Minor F#") << "Lydian Minor" << "F#/Gb";
}

void TestWindow1::dotsMatchTheRowAtEveryPosition()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    // scaleToView looks the entry up by name and gives its folder, pattern and display rows, or
    // nullptr for an unknown name.
    const ScaleEntry *scale = scaleToView(entry.toStdString());
    QVERIFY(scale);
    selectKey(key);
    selectEntry(QString::fromStdString(scale->folder), entry);
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);

    // rowForKey picks the display row for the chosen key, which holds the markers and labels shown
    // for that key.
    const ScaleKeyRow *row = rowForKey(scale->displayRows, key.toStdString());
    QVERIFY(row);
    std::map<int, bool> expected; // pitch class to root flag; the later marker wins
    for (const Marker &m : row->markers)
        expected[m.pitch] = m.root;

    const QImage shown = fretboardImage();
    const QImage backdrop = window_->Canvas1()->backdrop().toImage();
    int checked = 0;
    for (int string = 0; string < fretboard::kStrings; ++string) {
        for (int fret = 0; fret < fretboard::kFrets; ++fret) {
            // Each position has its dot box, and transposing the string's open pitch by the fret
            // number gives the pitch class sounded there.
            const QPoint centre = fretboard::dotBox({string, fret}).center();
            const int pitch = transpose(fretboard::kOpenPitch[string], fret);
            const QColor colour = colourAt(shown, centre);
            const auto it = expected.find(pitch);
            const QString where = QStringLiteral("string %1 fret %2").arg(string).arg(fret);
            // A pitch outside the row must show the bare picture. A pitch in the row must show red
            // if the row marks it as root, and green otherwise.
            if (it == expected.end())
                QVERIFY2(colour == colourAt(backdrop, centre), qPrintable(where));
            else
                QVERIFY2(colour == (it->second ? kRootRed : kScaleNoteGreen), qPrintable(where));
            ++checked;
        }
    }
    // 78 is the number of positions visited, kStrings times kFrets, so a loop that stopped early
    // would fail here.
    QCOMPARE(checked, 78);
    QCOMPARE(window_->ScaleField()->text().toStdString(), row->scaleLabel);
    // A row without a notes label must leave the notes field empty.
    QCOMPARE(window_->NotesField()->text().toStdString(), row->notesLabel.value_or(""));
    QCOMPARE(window_->Patternfield()->text().toStdString(), scale->pattern);
}

void TestWindow1::cMajorDotsStandAtTheirPlaces_data()
{
    QTest::addColumn<QPoint>("centre"); // on the fretboard canvas
    QTest::addColumn<QString>("shows"); // "root", "note" or "none"

    // C Ionian (Major) in C, string by string from the top, centres worked out by hand from the
    // fretboard picture's fret columns and string rows.
    const struct {
        const char *string;
        int fret;
        QPoint centre;
        const char *shows;
    } places[] = {
        {"high E", 0, {10, 10}, "note"},   {"high E", 1, {62, 10}, "note"},   {"high E", 2, {167, 10}, "none"},
        {"high E", 3, {265, 10}, "note"},  {"high E", 8, {697, 10}, "root"},  {"high E", 12, {980, 10}, "note"},
        {"B", 0, {10, 36}, "note"},        {"B", 1, {62, 36}, "root"},        {"B", 2, {167, 36}, "none"},
        {"B", 3, {265, 36}, "note"},       {"B", 12, {980, 36}, "note"},      {"G", 0, {10, 61}, "note"},
        {"G", 1, {62, 61}, "none"},        {"G", 2, {167, 61}, "note"},       {"G", 3, {265, 61}, "none"},
        {"G", 5, {452, 61}, "root"},       {"G", 12, {980, 61}, "note"},      {"D", 0, {10, 86}, "note"},
        {"D", 1, {62, 86}, "none"},        {"D", 2, {167, 86}, "note"},       {"D", 3, {265, 86}, "note"},
        {"D", 10, {842, 86}, "root"},      {"D", 12, {980, 86}, "note"},      {"A", 0, {10, 110}, "note"},
        {"A", 1, {62, 110}, "none"},       {"A", 2, {167, 110}, "note"},      {"A", 3, {265, 110}, "root"},
        {"A", 12, {980, 110}, "note"},     {"low E", 0, {10, 137}, "note"},   {"low E", 1, {62, 137}, "note"},
        {"low E", 2, {167, 137}, "none"},  {"low E", 3, {265, 137}, "note"},  {"low E", 8, {697, 137}, "root"},
        {"low E", 12, {980, 137}, "note"},
    };
    // Each place becomes one data row named after its string and fret, e.g. "B string fret 1".
    for (const auto &place : places)
        QTest::addRow("%s string fret %d", place.string, place.fret)
            << place.centre << QString::fromLatin1(place.shows);
}

void TestWindow1::cMajorDotsStandAtTheirPlaces()
{
    QFETCH(QPoint, centre);
    QFETCH(QString, shows);
    selectKey(QStringLiteral("C"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Ionian (Major)"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("C Ionian (Major)"));

    const QImage shown = fretboardImage();
    const QImage bare = window_->Canvas1()->backdrop().toImage();
    // A dot fills a 20 px circle: its centre and 6 px either way are its colour, while the corners
    // of its box lie outside the circle and show the bare picture.
    const QPoint inside[] = {{0, 0}, {-6, 0}, {6, 0}, {0, -6}, {0, 6}};
    const QPoint corners[] = {{-9, -9}, {8, -9}, {-9, 8}, {8, 8}};
    // A position outside the scale shows the picture beneath it, at its centre and at four points
    // 6 pixels out. None of those points may be a dot colour.
    if (shows == "none") {
        for (const QPoint &offset : inside) {
            const QColor seen = colourAt(shown, centre + offset);
            QCOMPARE(seen, colourAt(bare, centre + offset));
            QVERIFY(seen != kRootRed && seen != kScaleNoteGreen);
        }
        return;
    }
    // A root is red and any other scale note is green, at the centre and the four inner points
    // alike.
    const QColor dot = shows == "root" ? kRootRed : kScaleNoteGreen;
    for (const QPoint &offset : inside)
        QCOMPARE(colourAt(shown, centre + offset), dot);
    for (const QPoint &offset : corners)
        QCOMPARE(colourAt(shown, centre + offset), colourAt(bare, centre + offset));
}

void TestWindow1::anotherKeyLeavesNoDotOfTheFirst()
{
    selectKey(QStringLiteral("C"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Ionian (Major)"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    // Only the key changes and the entry stays Ionian, so the second view draws C# Major where C
    // Major was drawn.
    selectKey(QStringLiteral("C#/Db"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    // C Major and C# Major share only C and F; D, E, G, A, B positions must show the bare picture.
    const QImage shown = fretboardImage();
    // Nor is any edge of an old dot left over: the screen shows what a full repaint shows.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             window_->Canvas1()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    const QImage backdrop = window_->Canvas1()->backdrop().toImage();
    // These pitch classes are in C Major but not in C# Major, so every position of each must show
    // the bare picture.
    for (int pitch : {D, E, G, A, B}) {
        for (const auto &position : fretboard::positionsOf(pitch)) {
            const QPoint centre = fretboard::dotBox(position).center();
            QCOMPARE(shown.pixel(centre), backdrop.pixel(centre));
        }
    }
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("C# Major"));
}

void TestWindow1::dotsSurviveARepaint()
{
    selectKey(QStringLiteral("E"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Phrygian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    // Minimising, restoring, widening and a forced repaint all redraw the canvas, and the dots
    // must come back each time from the viewed scale.
    window_->showMinimized();
    window_->showNormal();
    window_->resize(window_->width() + 50, window_->height());
    window_->Canvas1()->repaint();
    const QImage shown = fretboardImage();
    // In E Phrygian, E is the root, drawn red, and F is a scale note, drawn green, at every one of
    // their positions.
    for (const auto &position : fretboard::positionsOf(E))
        QCOMPARE(colourAt(shown, fretboard::dotBox(position).center()), kRootRed);
    for (const auto &position : fretboard::positionsOf(F))
        QCOMPARE(colourAt(shown, fretboard::dotBox(position).center()), kScaleNoteGreen);
}

void TestWindow1::nothingButThePatternChangesWithoutAKey()
{
    selectKey(QStringLiteral("A"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Dorian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    const QImage before = fretboardImage();
    // With no key selected, viewing the next entry changes only the pattern. The scale and notes
    // labels, the play file and the dots stay those of A Dorian.
    window_->Listbox1()->clearSelection();
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QCOMPARE(window_->Patternfield()->text(), QStringLiteral("1,2,3,#4,5,6,7"));
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("A Dorian"));
    QCOMPARE(window_->NotesField()->text(), QStringLiteral("A-B-C-D-E-F#-G"));
    QCOMPARE(window_->play(), QStringLiteral("midi/major/dorian-a.mid"));
    QCOMPARE(fretboardImage(), before);
}

void TestWindow1::folderOrNothingSelectedChangesNothing()
{
    selectKey(QStringLiteral("G"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Ionian (Major)"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    const QImage before = fretboardImage();
    const QString pattern = window_->Patternfield()->text();

    // Selecting a folder alone and viewing leaves the labels, the play file, the dots and the
    // enabled Play and Print as they were.
    selectEntry(QStringLiteral("Harmonic Scales"), {});
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QVERIFY(window_->PlayBtn()->isEnabled());
    QVERIFY(window_->PrintBtn()->isEnabled());
    QCOMPARE(window_->Patternfield()->text(), pattern);
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("G Major"));
    QCOMPARE(window_->play(), QStringLiteral("midi/major/ionian-g.mid"));
    QCOMPARE(fretboardImage(), before);

    // With nothing selected in the catalogue list, viewing again still changes nothing.
    window_->ListBox2()->clearSelection();
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("G Major"));
    QCOMPARE(fretboardImage(), before);
}

void TestWindow1::returnKeyViews()
{
    selectKey(QStringLiteral("F"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    window_->ListBox2()->setFocus();
    // Return in the catalogue list views the selection just as the View scale button does.
    QTest::keyClick(window_->ListBox2(), Qt::Key_Return);
    QCOMPARE(window_->ScaleField()->text(), QStringLiteral("F Lydian"));
    QVERIFY(window_->PlayBtn()->isEnabled());
}

void TestWindow1::catalogueListStretchesWithTheWindow()
{
    const QRect list = window_->ListBox2()->geometry();
    const QRect button = window_->ViewScaleBtn()->geometry();
    window_->resize(window_->width() + 100, window_->height() + 100);
    // The catalogue list takes all of the window's growth in both directions, while the View scale
    // button keeps its place and size.
    QCOMPARE(window_->ListBox2()->geometry(), list.adjusted(0, 0, 100, 100));
    QCOMPARE(window_->ViewScaleBtn()->geometry(), button);
}

void TestWindow1::playStartsTheLastShownScale()
{
    selectKey(QStringLiteral("D"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Ionian (Major)"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QTest::mouseClick(window_->PlayBtn(), Qt::LeftButton);
    QTest::mouseClick(window_->PlayBtn(), Qt::LeftButton);
    // Two clicks start the player twice with the same file; each click starts a player, and a
    // second click does not stop the first.
    QCOMPARE(player_.starts.size(), 2);
    for (const auto &start : player_.starts) {
        QCOMPARE(start.program, QStringLiteral("timidity"));
        QCOMPARE(start.arguments, QStringList{QStringLiteral("midi/major/ionian-d.mid")});
        QCOMPARE(start.workingDirectory, dataDirectory());
        // The file must really exist under the data folder, where the player is started.
        QVERIFY(QFile::exists(start.workingDirectory + QStringLiteral("/midi/major/ionian-d.mid")));
    }
}

void TestWindow1::playWithNothingShownStartsNothing()
{
    // "View scale" with no entry enables Play, but there is nothing to play yet.
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    QVERIFY(window_->PlayBtn()->isEnabled());
    // Play, though enabled after an empty view, still starts nothing.
    QTest::mouseClick(window_->PlayBtn(), Qt::LeftButton);
    QVERIFY(player_.starts.isEmpty());
}

void TestWindow1::menusOpenOneTunerAndOneInfoWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Tools > Guitar tuner") << "ToolsGuitartuner";
    QTest::newRow("Help > Info") << "HelpInfo";
}

void TestWindow1::menusOpenOneTunerAndOneInfoWindow()
{
    QFETCH(QString, item);
    auto *action = window_->menuBar()->findChild<QAction *>(item);
    QVERIFY(action);
    // Picks the window type that this row's menu item opens.
    auto opened = [item]() -> QWidget * {
        if (item == "HelpInfo")
            return findWindow<InfoWindow>();
        return findWindow<TunerWindow>();
    };
    // Neither window exists before its menu item is used.
    QVERIFY(!opened());
    action->trigger();
    QPointer<QWidget> first = opened();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    action->trigger();
    // A second trigger while the window exists gives back the same window, not a second one.
    QCOMPARE(opened(), first.data());
    first->close();
    // Closing destroys the window; QTRY_VERIFY lets the deferred delete run.
    QTRY_VERIFY(first.isNull());
    // Once the old window is gone, the item opens a new, visible one. It is deleted here so that
    // cleanup finds none.
    action->trigger();
    QVERIFY(opened());
    QVERIFY(opened()->isVisible());
    delete opened();
}

void TestWindow1::menusBringTheirWindowForward_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("minimised"); // or else covered by the main window
    for (const char *item : {"ToolsGuitartuner", "HelpInfo"}) {
        QTest::addRow("%s covered", item) << item << false;
        QTest::addRow("%s minimised", item) << item << true;
    }
}

void TestWindow1::menusBringTheirWindowForward()
{
    QFETCH(QString, item);
    QFETCH(bool, minimised);
    auto *action = window_->menuBar()->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    // The casts give both branches of the conditional one type.
    QPointer<QWidget> opened = item == "HelpInfo" ? static_cast<QWidget *>(findWindow<InfoWindow>())
                                                  : static_cast<QWidget *>(findWindow<TunerWindow>());
    QVERIFY(opened);
    // Activation is immediate here. Short waits, and no QTRY_ (which waits three times its timeout
    // before it fails), let a failing row end long before the program's time limit.
    constexpr int wait = 1000;
    // The new window must become active within a second.
    QVERIFY(QTest::qWaitForWindowActive(opened, wait));

    if (minimised) {
        opened->showMinimized();
        // qWaitFor polls until the window reports itself minimised or the second runs out.
        QVERIFY(QTest::qWaitFor([&opened] { return opened->isMinimized(); }, wait));
    }
    // The main window is activated over it, so the menu item has to bring it back from behind or
    // from the minimised state.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_, wait));

    action->trigger();
    // The trigger must make the existing window the active one again.
    QVERIFY2(QTest::qWaitFor([&opened] { return QApplication::activeWindow() == opened; }, wait),
             "the window did not become the active one");
    // The window is restored and shown, not left minimised.
    QVERIFY(!opened->isMinimized());
    QVERIFY(opened->isVisible());
    delete opened;
}

void TestWindow1::valueLabelsReadWhatTheyShow()
{
    selectKey(QStringLiteral("A"));
    selectEntry(QStringLiteral("Major Scale Modes"), QStringLiteral("Lydian"));
    QTest::mouseClick(window_->ViewScaleBtn(), Qt::LeftButton);
    const struct {
        QLabel *label;
        const char *caption;
        const char *shown;
    } fields[] = {
        {window_->ScaleField(), "Scale:", "A Lydian"},
        {window_->NotesField(), "Notes:", "A-B-C#-D#-E-F#-G#-A"},
        {window_->Patternfield(), "Pattern:", "1,2,3,#4,5,6,7"},
    };
    for (const auto &field : fields) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(field.label);
        QVERIFY(read);
        // Each value label's accessible name is the text it shows, e.g. "A Lydian".
        QCOMPARE(read->text(QAccessible::Name), QString::fromLatin1(field.shown));
        // The caption is related to the label as its label, the way Qt tells screen readers.
        const auto captions = read->relations(QAccessible::Label);
        // Each value label has exactly one labelling relation, and its name is the caption, e.g.
        // "Scale:".
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().first->text(QAccessible::Name), QString::fromLatin1(field.caption));
    }
    // The main window, too, reports the window role.
    QCOMPARE(QAccessible::queryAccessibleInterface(window_)->role(), QAccessible::Window);
}

void TestWindow1::fretNumeralsStayBlackUnderADarkPalette()
{
    // The dark palette object is made before the window, so the window is built while it exists.
    DarkPalette dark;
    // This second window is local to the test and stands beside init's window_.
    Window1 window(player_, printing_);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage bare = window.Canvas1()->backdrop().toImage();
    // The fret numerals are labels inside the canvas, found by object name.
    for (const char *numeral : {"Label1", "Label2", "Label9", "Label10", "Label11"}) {
        auto *label = window.Canvas1()->findChild<QLabel *>(QString::fromLatin1(numeral));
        QVERIFY2(label, numeral);
        // Their foreground colour stays black even though the palette is dark.
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(Qt::black));
        // Read where the user sees it, over the fretboard: its ink is what differs from the bare
        // picture, the picture shows around it, and black ink, blended into the picture at its
        // edges, is nowhere lighter than it.
        const QImage shown = screenImage(label);
        int ink = 0;
        int darkest = 255;
        int lighter = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor seen = colourAt(shown, {x, y});
                // The label's geometry is in canvas coordinates, so its top-left plus (x, y) is
                // the picture pixel beneath it.
                const QColor under = colourAt(bare, label->geometry().topLeft() + QPoint(x, y));
                if (seen == under)
                    continue;
                ++ink;
                darkest = std::min(darkest, qGray(seen.rgb()));
                // Counts inked pixels that are brighter than the picture beneath them; any such
                // pixel fails the check below.
                lighter += qGray(seen.rgb()) > qGray(under.rgb());
            }
        }
        const int area = shown.width() * shown.height();
        const QString read = QStringLiteral("%1: %2 of %3 pixels inked, darkest grey %4, %5 lighter than the picture")
                                 .arg(QString::fromLatin1(numeral))
                                 .arg(ink)
                                 .arg(area)
                                 .arg(darkest)
                                 .arg(lighter);
        // There must be enough ink to be a numeral, at least 30 pixels, yet less than half the
        // label's area, so it is not a filled block.
        QVERIFY2(ink >= 30 && ink < area / 2, qPrintable(read));
        // At least one ink pixel must be near black: grey below 40 on the 0 to 255 scale that
        // qGray gives.
        QVERIFY2(darkest < 40, qPrintable(read));
        QVERIFY2(lighter == 0, qPrintable(read));
    }
    // Captions on the window's own background follow the desktop's colours.
    auto *caption = window.findChild<QLabel *>(QStringLiteral("Label14"));
    // Label14, on the window's background, takes the dark theme's text colour, and so does the
    // scale field's window text.
    QCOMPARE(caption->palette().color(caption->foregroundRole()), kDarkThemeText);
    QCOMPARE(window.ScaleField()->palette().color(QPalette::WindowText), kDarkThemeText);
}

void TestWindow1::windowStaysReachableOnASmallScreen()
{
    // The test screen is smaller than the window: centring alone would put its left part off-screen.
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.width() < window_->width());
    // centredTopLeft works a position out from the available area and the window size, and the
    // window must stand exactly there.
    QCOMPARE(window_->pos(), centredTopLeft(available, window_->size()));
    // The frame's top-left corner, title bar included, must lie within the available screen area.
    QVERIFY(available.contains(window_->frameGeometry().topLeft()));
}

QTEST_MAIN(TestWindow1)
#include "test_window1.moc"
