// The input area of the main window: the six tab groups ST1 to ST6, their
// pages and page frames, and the rules that show a group and enable the
// frame of the page on show.
//
//   ST1  design conditions    pages 0..6, page frames F1(0)..F1(7)
//   ST2  caisson dimensions   pages 0..1, page frames F2(0), F2(1)
//   ST3  external forces      pages 0..5, page frames F3(0)..F3(6)
//   ST4  factors              pages 0..2
//   ST5  rebar editing        pages 0..1, page frames fra_ts(0), FrameRebarEdit2
//   ST6  fatigue limit        pages 0..3, page frames FFF(25), (24), (82), (83)
//
// Exactly one group is visible at a time; all six sit in the same
// rectangle between the tab toolbar and the status bar (the fatigue group
// also takes the status bar's place while the status bar is hidden).
//
// The main window keeps its menus, toolbars and status bar; it hands the
// status bar over and calls the commands below.
//
// The pages are filled by the screens of each group: a screen unit has one
// function Build...Pages(InputScreens&), called from the constructor after
// the groups exist, which declares its frames and controls in tables
// (controls.h) inside the page frames, hangs its handlers on the signals of
// its controls (found with Controls().Get) and on Focus(), and sets the
// hooks below that belong to it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/controls.h"
#include "ui/screens/focus_rules.h"

class QFrame;
class QStatusBar;
class QTabWidget;

namespace screens {

// Steps that the screens of the groups add to the commands of this unit.
struct InputHooks {
    // mnuInput_Click(3), after ST1 and ST2 were hidden and before ST3 is
    // shown: the external-force pages offered by facility, method and edition.
    std::function<void()> ExternalForcePages;
    // mnuInput_Click(3), after ST3 was shown and ST4 to ST6 hidden: the
    // seismic, footing and surcharge labels and rows, then ST3_Click(1).
    std::function<void()> ExternalForceShown;
    // mnuInput_Click(6), after ST6 was shown: the head-side pages, the side
    // names and the grid row titles.
    std::function<void()> FatigueSetup;
    // ST2_Click after its frames: the centre-room frame and the widths.
    std::function<void(int previousTab)> ST2ClickSteps;
    // ST3_Click: the page of the external-force group on show.
    std::function<void(int previousTab)> ST3Click;
    // Whether the allowable-stress method (OS(0)) is selected; ST1_Click
    // enables the frame of page 6 by it.
    std::function<bool()> AllowableStressSelected;
    // The rebar-edit set-up: whether an input screen differs from the shared
    // data (the screen transfer's comparing mode). Unset: nothing differs.
    std::function<bool()> ScreensDiffer;
    // cmd_TS_Click, after the hand-over fields are set: the rebar editor
    // Form1, shown modally.
    std::function<void()> OpenRebarEditor;
};

class InputScreens {
public:
    // Builds the six groups with their pages and page frames into a new
    // widget, the input area, which the window makes its central widget.
    // `window` is the main window (the focus rules watch its controls),
    // `statusBar` its status bar SB1.
    InputScreens(QWidget* window, QStatusBar* statusBar);
    ~InputScreens();
    InputScreens(const InputScreens&) = delete;
    InputScreens& operator=(const InputScreens&) = delete;

    QWidget* Area() const { return area_; }
    // The main window: its input menu items and Toolbar1 buttons follow
    // the design options.
    QWidget* Window() const { return window_; }
    QTabWidget* Group(int n) const;  // ST1..ST6 by n = 1..6; nullptr otherwise
    ControlRegistry& Controls() { return registry_; }
    FocusRules& Focus() { return *focus_; }
    InputHooks& Hooks() { return hooks_; }

    // The page widget of group n, page p: where its page frames sit.
    QWidget* Page(int n, int p) const;

    // A page offered (its tab shown) or not offered (its tab hidden; it
    // cannot be chosen and can be offered again).
    void OfferPage(int n, int p, bool offered);
    bool IsPageOffered(int n, int p) const;

    // Lays out and resets the groups: ST1 on page 0 with only F1(0)
    // enabled, ST2 to ST6 hidden, the page frames borderless. ST1 itself
    // is neither shown nor hidden.
    void SSTab_Set();

    // The input menu: shows the status bar, then the group of the item.
    // Index 1 ST1, 2 ST2 (page 0), 3 ST3, 5 ST4, 6 ST6; any other index
    // only shows the status bar.
    void mnuInput_Click(int index);

    // Shows group n and hides the others (the rebar-edit command shows ST5
    // this way).
    void ShowGroup(int n);

    void ST1_Click(int previousTab);
    void ST2_Click(int previousTab);

    // The note of a number box or grid cell `at` (its `area`, for a cell):
    // in the status bar, or, while the status bar is hidden (the fatigue
    // group takes its place), as a tip under the box. "" takes a note in
    // the status bar back.
    void ShowNote(const std::string& note, QWidget* at = nullptr, const QRect& area = QRect());

    // Whether the engineer has changed a control since the screens last
    // showed the shared data: typed into a box or a grid cell, clicked an
    // option or a check box to another state, chosen another list item, or
    // changed a factor label with its button. What code writes into the
    // controls (showing the data, a handler setting a dependent control)
    // never counts. The edits stored into the data before a save, which
    // comparing no longer sees, are marked here too: a detail dialog's OK
    // that changed a value, the rows of a pressure case left, the factors
    // of an edition, a changed threshold. The screen transfer clears it when
    // it shows the data (a save, New, Open).
    bool Edited() const { return edited_; }
    void MarkEdited() { edited_ = true; }
    void ClearEdited() { edited_ = false; }

private:
    void BuildGroups();
    QFrame* AddPageFrame(QWidget* page, const std::string& name);
    void SetFrameEnabled(const std::string& name, bool enabled);
    void ConnectTabClicks();
    void WatchEdits();

    QPointer<QWidget> window_;
    QPointer<QStatusBar> statusBar_;
    QWidget* area_ = nullptr;
    std::array<QTabWidget*, 7> groups_{};  // 1..6
    std::array<int, 7> shownTab_{};        // the page each group showed last
    std::vector<QMetaObject::Connection> tabClicks_;
    ControlRegistry registry_;
    std::unique_ptr<FocusRules> focus_;
    InputHooks hooks_;
    QString note_;  // the note shown by the number boxes
    bool edited_ = false;
};

}  // namespace screens
