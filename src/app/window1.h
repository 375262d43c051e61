#pragma once

#include "scale_entry.h"

#include <QMainWindow>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QMenuBar;

namespace tonvista {

class BackdropCanvas;
class PlayerLauncher;
class PrintDialogs;

// The main window: the fretboard, the key list, the catalogue list, the labels and the buttons.
class Window1 : public QMainWindow {
    Q_OBJECT

public:
    Window1(PlayerLauncher &launcher, PrintDialogs &printDialogs, QWidget *parent = nullptr);

    // The controls, by the names the rest of the program knows them by.
    BackdropCanvas *Canvas1() const { return canvas1_; }
    QListWidget *Listbox1() const { return listbox1_; }
    QTreeWidget *ListBox2() const { return listBox2_; }
    QLabel *ScaleField() const { return scaleField_; }
    QLabel *NotesField() const { return notesField_; }
    QLabel *Patternfield() const { return patternfield_; }
    QPushButton *ViewScaleBtn() const { return viewScaleBtn_; }
    QPushButton *PlayBtn() const { return playBtn_; }
    QPushButton *PrintBtn() const { return printBtn_; }

    // The MIDI file of the scale last shown, relative to the data folder.
    const QString &play() const { return play_; }

    // A display operation (`Ionian`, `MelodicMinor`, ...) for the selected key.
    void display(const ScaleEntry &scale);
    // A print operation (`prionian`, ...) for the selected key.
    void printScaleRows(const ScaleEntry &scale);
    // Puts the print window on paper after the landscape warning and the two dialogs.
    void PrintScale();

    // Runs a marker operation (`drawcis`, `drawcisroot`, ...) on the fretboard.
    void draw(Marker marker);

    // The handlers of the buttons, also reached by keyboard.
    void ViewScaleBtn_Action();
    void PlayBtn_Action();
    void PrintBtn_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createMenus();
    void ListBox2_Open();
    void ListBox2_ExpandRow(QTreeWidgetItem *folder);
    void ListBox2_CollapseRow(QTreeWidgetItem *folder);
    void CellClick();
    void ToolsGuitartuner_Action();
    void HelpInfo_Action();
    QString selectedKey() const;
    QString selectedEntry() const;

    PlayerLauncher &launcher_;
    PrintDialogs &printDialogs_;
    QString play_;

    BackdropCanvas *canvas1_ = nullptr;
    QListWidget *listbox1_ = nullptr;
    QTreeWidget *listBox2_ = nullptr;
    QLabel *scaleField_ = nullptr;
    QLabel *notesField_ = nullptr;
    QLabel *patternfield_ = nullptr;
    QPushButton *viewScaleBtn_ = nullptr;
    QPushButton *playBtn_ = nullptr;
    QPushButton *printBtn_ = nullptr;
};

} // namespace tonvista
