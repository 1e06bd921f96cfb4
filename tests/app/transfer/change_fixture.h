// The main window with a sample project opened through 開く, and the
// engineer's ways of changing a control: typing over a box, clicking an
// option or check box, choosing another list item with the arrow keys,
// typing into a grid cell and committing it with Enter. Each edit returns
// the code that puts the control back, so that a walk over many controls
// starts every row from the project as it was opened.
//
// Changed() is the test of the save question: whether the project holds
// work that no file holds.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/file_commands.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "support/sample_projects.h"
#include "support/tempdir.h"
#include "transfer_fixture.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/fatigue_screens.h"

namespace testsupport {

// Puts a control back as it was before an edit (by code, as SetValue would).
using Undo = std::function<void()>;

// The tab groups on the tab toolbar: button and tab group (the rebar-edit
// group, button 4, needs a calculation).
inline constexpr std::pair<int, int> kGroupButtons[] = {{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 6}};

// A control's name without its index: "T揚(4)" is "T揚".
inline std::string Base(const std::string& name) { return name.substr(0, name.find('(')); }

class ChangeTest : public TransferTest {
protected:
    // The sample `name` of tests/calc/projects copied into the engineer's
    // folder and opened through 開く.
    void OpenSample(const std::string& name) {
        namespace fs = std::filesystem;
        for (const char* ext : {".dov", ".dor"})
            fs::copy_file(kSampleProjectDir / (name + ext), work / (name + ext), fs::copy_options::overwrite_existing);
        os.QueueOpen(work / (name + ".dov"));
        w->findChild<QAction*>("open_data")->trigger();
        ASSERT_EQ(w->State().fileName, core::PathToUtf8(work / (name + ".dov")));
    }

    bool Changed() { return app::ProjectChanged(*w); }

    // After a row: the project unchanged again. The control was put back by
    // code; what its handlers did on the way is undone by showing the data
    // again. False when the project still counts as changed.
    bool Settle() {
        w->Screens().ClearEdited();
        core::D().State.ChangedSw = 0;
        core::D().State.EditFlg = 0;
        if (!Changed()) return true;
        w->SetValue();
        core::D().State.ChangedSw = 0;
        return !Changed();
    }

    // A click on `opener` shows a modal dialog; `inside` runs in it while it
    // is shown and closes it. False when no dialog came up.
    bool InModalDialog(QAbstractButton* opener, const std::function<void(QWidget&)>& inside) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            ran = true;
            inside(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << plat::qt::FromQ(dialog->objectName()) << " stayed open";
                if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
            }
        });
        QTest::mouseClick(opener, Qt::LeftButton);
        QApplication::processEvents();
        // The main window active again, so that focus moves on it.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return ran;
    }

    // Toolbar1 button `button` clicked; false when it is disabled.
    bool ChooseGroup(int button) {
        QAction* a = w->ToolbarButton(1, button);
        if (!a || !a->isEnabled()) return false;
        a->trigger();
        QApplication::processEvents();
        return true;
    }
    // The tab of page p of group n clicked; false when it is not offered.
    bool ClickTab(int n, int p) {
        if (!w->Screens().IsPageOffered(n, p)) return false;
        QTabBar* bar = w->Group(n)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(p).center());
        QApplication::processEvents();
        return w->Group(n)->currentIndex() == p;
    }

    // ---- The engineer's edits ------------------------------------------------

    // A number other than the one the text begins with.
    static std::string OtherNumber(const QString& text) { return text.trimmed().startsWith('7') ? "8" : "7"; }

    // A click into the box, all of its text selected with Ctrl+A and typed
    // over with `typed` (another number when empty).
    static Undo TypeOver(QLineEdit* e, std::string typed = "") {
        const QString old = e->text();
        if (typed.empty()) typed = OtherNumber(old);
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 4, e->height() / 2));
        QApplication::processEvents();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, plat::qt::ToQ(typed));
        QApplication::processEvents();
        return [e, old] { e->setText(old); };
    }

    // A mouse click on the button's indicator. Undo puts back the states of
    // the button and of the options it excludes.
    static Undo ClickButton(QAbstractButton* b) {
        std::vector<std::pair<QAbstractButton*, bool>> states;
        for (QAbstractButton* s : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (s->isCheckable()) states.emplace_back(s, s->isChecked());
        QStyleOptionButton opt;
        opt.initFrom(b);
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect r =
            b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, r.isValid() ? r.center() : b->rect().center());
        QApplication::processEvents();
        return [states] {
            for (const auto& [s, on] : states)
                if (on || !s->autoExclusive()) s->setChecked(on);
        };
    }

    // The next item chosen with the Down key (Up from the last item).
    static Undo ChooseOther(QComboBox* c) {
        const int old = c->currentIndex();
        c->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c, old + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        return [c, old] { c->setCurrentIndex(old); };
    }

    // Cell (row, col) clicked, `typed` typed on it (which opens the edit
    // box with the first character) and committed with Enter.
    Undo TypeIntoCell(screens::FlexGrid& grid, int row, int col, const std::string& typed) {
        const std::string old = grid.TextMatrix(row, col);
        QTableView* view = grid.View();
        view->scrollTo(view->model()->index(row, col));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(row, col)).center());
        QApplication::processEvents();
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(grid.Col(), col);
        QTest::keyClicks(view, plat::qt::ToQ(typed.substr(0, 1)));
        QWidget* box = QApplication::focusWidget();
        if (box != view && typed.size() > 1) QTest::keyClicks(box, plat::qt::ToQ(typed.substr(1)));
        QTest::keyClick(box ? box : view, Qt::Key_Return);
        QApplication::processEvents();
        return [&grid, row, col, old] { grid.SetTextMatrix(row, col, old); };
    }

    TempDir work;  // the engineer's project folder
};

}  // namespace testsupport
