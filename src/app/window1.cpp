#include "window1.h"

#include "backdrop_canvas.h"
#include "catalogue.h"
#include "fretboard.h"
#include "info_window.h"
#include "player.h"
#include "resource_picture.h"
#include "single_window.h"
#include "tuner_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <functional>

namespace tonvista {

namespace {

// A fixed label of the main window: name, text, geometry in window coordinates, bold.
struct FixedLabel {
    const char *name;
    const char *text;
    int left, top, width, height;
    bool bold;
};

// Fret numerals, standing on the fretboard canvas.
constexpr FixedLabel kFretNumerals[] = {
    {"Label1", "III", 303, 195, 16, 20, true},   {"Label2", "V", 489, 195, 16, 20, true},
    {"Label9", "VII", 656, 195, 24, 20, true},   {"Label10", "IX", 809, 195, 20, 20, true},
    {"Label11", "XII", 1017, 195, 20, 20, true},
};

// String names beside the fretboard, low E first, and the captions of the three labels.
constexpr FixedLabel kWindowLabels[] = {
    {"Label3", "E", 15, 174, 16, 20, true},          {"Label4", "A", 15, 148, 16, 20, true},
    {"Label5", "D", 15, 124, 16, 20, true},          {"Label6", "G", 15, 98, 16, 20, true},
    {"Label7", "B", 15, 73, 16, 20, true},           {"Label8", "E", 15, 46, 16, 20, true},
    {"Label12", "Notes:", 738, 322, 57, 20, true},   {"Label14", "Scale:", 738, 278, 59, 20, true},
    {"Label15", "Pattern:", 738, 370, 68, 20, true},
};

constexpr QPoint kCanvasOrigin(43, 46);
constexpr QSize kClientSize(1087, 450);
// The catalogue list keeps these distances to the window's right and bottom edges.
constexpr int kListBox2Right = 554, kListBox2Bottom = 19;
constexpr QRect kListBox2Start(236, 238, 297, 193);

constexpr int kFolderTagRole = Qt::UserRole;

QLabel *makeLabel(const FixedLabel &fixed, QWidget *parent, QPoint origin = {})
{
    auto *label = new QLabel(QString::fromLatin1(fixed.text), parent);
    label->setObjectName(QString::fromLatin1(fixed.name));
    QFont font = label->font();
    font.setBold(fixed.bold);
    label->setFont(font);
    label->setGeometry(QRect(QPoint(fixed.left, fixed.top) - origin, QSize(fixed.width, fixed.height)));
    return label;
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Keeps the catalogue list stretched to the window as the window is resized.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QWidget *stretched = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (stretched) {
            stretched->setGeometry(kListBox2Start.left(), kListBox2Start.top(),
                                   width() - kListBox2Start.left() - kListBox2Right,
                                   height() - kListBox2Start.top() - kListBox2Bottom);
        }
    }
};

// Reports every choice made in a list with the mouse: a press on a row with any button, even the
// row already selected, and a selection moved by dragging with a button held. Qt's `clicked`
// misses right clicks and drags, which change the selection all the same.
class MouseChoiceWatcher : public QObject {
public:
    MouseChoiceWatcher(QAbstractItemView *list, std::function<void()> onChoice)
        : QObject(list), onChoice_(std::move(onChoice))
    {
        list->viewport()->installEventFilter(this);
        connect(list, &QAbstractItemView::pressed, this, [this] { onChoice_(); });
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
            if (buttonHeld_)
                onChoice_();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            buttonHeld_ = static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> onChoice_;
    bool buttonHeld_ = false;
};

} // namespace

Window1::Window1(PlayerLauncher &launcher, PrintDialogs &printDialogs, QWidget *parent)
    : QMainWindow(parent), launcher_(launcher), printDialogs_(printDialogs)
{
    setObjectName(QStringLiteral("Window1"));
    createMenus();
    createControls();
    // The client area below the menu bar has the window's size.
    const int menuHeight = menuBar()->sizeHint().height();
    setUpWindow(this, QStringLiteral("Tonvista"), kClientSize + QSize(0, menuHeight));
    if (const QScreen *screen = QApplication::primaryScreen())
        move(centredTopLeft(screen->availableGeometry(), size()));
}

void Window1::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction *quit = fileMenu->addAction(QStringLiteral("&Quit"), qApp, &QApplication::quit);
    quit->setObjectName(QStringLiteral("FileQuit"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::QuitRole);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("&Guitar tuner"), this, &Window1::ToolsGuitartuner_Action)
        ->setObjectName(QStringLiteral("ToolsGuitartuner"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(QStringLiteral("&Info"), this, &Window1::HelpInfo_Action)
        ->setObjectName(QStringLiteral("HelpInfo"));
    // About has no command; it is there and does nothing.
    help->addAction(QStringLiteral("&About"))->setObjectName(QStringLiteral("HelpAbout"));
}

void Window1::createControls()
{
    auto *client = new ClientArea(this);
    setCentralWidget(client);

    canvas1_ = new BackdropCanvas(client);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(QRect(kCanvasOrigin, QSize(1031, 169)));
    canvas1_->setBackdrop(yellowfretboard1());
    canvas1_->setFocusPolicy(Qt::NoFocus);
    canvas1_->setAccessibleName(QStringLiteral("Fretboard"));
    for (const auto &fixed : kFretNumerals)
        keepTextBlack(makeLabel(fixed, canvas1_, kCanvasOrigin));

    viewScaleBtn_ = new QPushButton(QStringLiteral("View scale"), client);
    viewScaleBtn_->setObjectName(QStringLiteral("ViewScaleBtn"));
    viewScaleBtn_->setGeometry(580, 238, 100, 27);
    viewScaleBtn_->setDefault(true);

    listbox1_ = new QListWidget(client);
    listbox1_->setObjectName(QStringLiteral("Listbox1"));
    listbox1_->setAccessibleName(QStringLiteral("Key"));
    listbox1_->setGeometry(85, 238, 80, 193);
    for (auto text : kKeyTexts)
        listbox1_->addItem(QString::fromLatin1(text.data(), static_cast<int>(text.size())));

    for (const auto &fixed : kWindowLabels)
        makeLabel(fixed, client);

    auto field = [client](const char *name, QRect geometry, QLabel *caption) {
        auto *label = new QLabel(client);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(geometry);
        // The caption names the label for screen readers; the label's own text is what they read.
        caption->setBuddy(label);
        return label;
    };
    notesField_ = field("NotesField", {809, 322, 258, 20}, client->findChild<QLabel *>(QStringLiteral("Label12")));
    scaleField_ = field("ScaleField", {809, 278, 258, 20}, client->findChild<QLabel *>(QStringLiteral("Label14")));
    patternfield_ = field("Patternfield", {809, 370, 232, 20}, client->findChild<QLabel *>(QStringLiteral("Label15")));

    listBox2_ = new QTreeWidget(client);
    listBox2_->setObjectName(QStringLiteral("ListBox2"));
    listBox2_->setAccessibleName(QStringLiteral("Scale"));
    listBox2_->setGeometry(kListBox2Start);
    listBox2_->setHeaderHidden(true);
    listBox2_->setColumnCount(1);
    client->stretched = listBox2_;

    playBtn_ = new QPushButton(QStringLiteral("Play scale"), client);
    playBtn_->setObjectName(QStringLiteral("PlayBtn"));
    playBtn_->setGeometry(580, 279, 100, 28);
    playBtn_->setEnabled(false);

    printBtn_ = new QPushButton(QStringLiteral("Print scale"), client);
    printBtn_->setObjectName(QStringLiteral("PrintBtn"));
    printBtn_->setGeometry(580, 322, 100, 28);
    printBtn_->setEnabled(false);

    QWidget::setTabOrder(viewScaleBtn_, listbox1_);
    QWidget::setTabOrder(listbox1_, listBox2_);
    QWidget::setTabOrder(listBox2_, playBtn_);
    QWidget::setTabOrder(playBtn_, printBtn_);

    connect(viewScaleBtn_, &QPushButton::clicked, this, &Window1::ViewScaleBtn_Action);
    connect(playBtn_, &QPushButton::clicked, this, &Window1::PlayBtn_Action);
    connect(printBtn_, &QPushButton::clicked, this, &Window1::PrintBtn_Action);
    new MouseChoiceWatcher(listbox1_, [this] { CellClick(); });
    new MouseChoiceWatcher(listBox2_, [this] { CellClick(); });
    connect(listBox2_, &QTreeWidget::itemExpanded, this, &Window1::ListBox2_ExpandRow);
    connect(listBox2_, &QTreeWidget::itemCollapsed, this, &Window1::ListBox2_CollapseRow);
    ListBox2_Open();
}

void Window1::keyPressEvent(QKeyEvent *event)
{
    // "View scale" is the default button: Return shows the scale wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        viewScaleBtn_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Window1::ListBox2_Open()
{
    for (const auto &folder : catalogueFolders()) {
        auto *row = new QTreeWidgetItem(listBox2_, {QString::fromLatin1(folder.text.data(), folder.text.size())});
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        QStringList entries;
        for (auto entry : folder.entries)
            entries << QString::fromLatin1(entry.data(), entry.size());
        row->setData(0, kFolderTagRole, entries.join(QLatin1Char(',')));
    }
}

void Window1::ListBox2_ExpandRow(QTreeWidgetItem *folder)
{
    // Only folder rows hold entries. The view's own keys (`*`, `+`, Right) expand whatever row is
    // current, and `*` expands every new row again: an entry that grew a row would never stop.
    if (folder->parent() || folder->childCount() > 0)
        return;
    const QStringList entries = folder->data(0, kFolderTagRole).toString().split(QLatin1Char(','));
    for (const QString &entry : entries) {
        if (entry.compare(QLatin1String("Empty Folder"), Qt::CaseInsensitive) == 0)
            continue;
        auto *row = new QTreeWidgetItem(folder, {entry});
        // No expand arrow, and the view will not try to open it.
        row->setFlags(row->flags() | Qt::ItemNeverHasChildren);
    }
}

void Window1::ListBox2_CollapseRow(QTreeWidgetItem *folder)
{
    // A folder's entries exist only while it is open.
    qDeleteAll(folder->takeChildren());
}

void Window1::CellClick()
{
    playBtn_->setEnabled(false);
    printBtn_->setEnabled(false);
}

void Window1::ToolsGuitartuner_Action()
{
    bringToFront(openWindow<TunerWindow>(launcher_));
}

void Window1::HelpInfo_Action()
{
    bringToFront(openWindow<InfoWindow>());
}

QString Window1::selectedKey() const
{
    const auto selected = listbox1_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString Window1::selectedEntry() const
{
    const auto selected = listBox2_->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

void Window1::ViewScaleBtn_Action()
{
    playBtn_->setEnabled(true);
    printBtn_->setEnabled(true);
    if (const ScaleEntry *scale = scaleToView(selectedEntry().toStdString()))
        display(*scale);
}

void Window1::display(const ScaleEntry &scale)
{
    patternfield_->setText(qs(scale.pattern));
    const ScaleKeyRow *row = rowForKey(scale.displayRows, selectedKey().toStdString());
    if (!row)
        return;
    canvas1_->erase();
    scaleField_->setText(qs(row->scaleLabel));
    if (row->notesLabel)
        notesField_->setText(qs(*row->notesLabel));
    if (row->midiPath)
        play_ = qs(*row->midiPath);
    for (const Marker &marker : row->markers)
        draw(marker);
    // The dots say nothing to a screen reader; the fretboard describes what it shows.
    canvas1_->setAccessibleDescription(scaleField_->text() + QStringLiteral(": ") + notesField_->text());
}

void Window1::draw(Marker marker)
{
    fretboard::paintMarker(marker,
                           [this](const QImage &dot, const QList<QPoint> &places) { canvas1_->stamp(dot, places); });
}

void Window1::PlayBtn_Action()
{
    playMidi(launcher_, play_);
}

} // namespace tonvista
