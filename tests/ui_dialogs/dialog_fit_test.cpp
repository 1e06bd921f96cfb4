// Every detail dialog on the 800 × 600 screen the main window is made for:
// the whole dialog on the screen, and every caption, label and button with
// the room its text needs, so that nothing a person reads is cut.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <functional>

#include "dialog_fixture.h"
#include "ui/dialogs/check_point_dialog.h"
#include "ui/dialogs/chloride_dialog.h"
#include "ui/dialogs/fatigue_result_view.h"
#include "ui/dialogs/h19_dialog.h"
#include "ui/dialogs/outer_options_dialog.h"
#include "ui/dialogs/shear_rebar_dialog.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace {

using namespace dialogtest;

const QSize kScreen(800, 600);

class DialogFitTest : public DialogTest {
protected:
    // What `c` needs to show its text whole, at the width it was given for
    // a label that wraps.
    static QSize Needed(const QWidget& c) {
        if (auto* l = qobject_cast<const QLabel*>(&c); l && l->wordWrap())
            return {l->minimumSizeHint().width(), l->heightForWidth(l->width())};
        if (auto* f = qobject_cast<const QGroupBox*>(&c)) return f->minimumSizeHint();
        return c.sizeHint();
    }
};

TEST_F(DialogFitTest, EveryDialogFitsTheScreenWithEveryTextWhole) {
    UseBarSeries(0);
    core::D().Inp.RoomCnt[2] = 8;  // every room of Form2 shown
    const struct {
        const char* what;
        std::function<std::unique_ptr<QDialog>()> make;
    } dialogs[] = {
        {"frm2002", [] { return std::make_unique<ui::frm2002>(nullptr); }},
        {"frm2007", [] { return std::make_unique<ui::frm2007>(nullptr); }},
        {"frm枠外オプション", [] { return std::make_unique<ui::frm枠外オプション>(nullptr); }},
        {"Form2", [this] { return std::make_unique<ui::Form2>(nullptr, screen); }},
        {"frm検討点", [this] { return std::make_unique<ui::frm検討点>(nullptr, screen); }},
        {"Form3", [] { return std::make_unique<ui::Form3>(nullptr); }},
        {"Form4", [] { return std::make_unique<ui::Form4>(nullptr); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        auto w = d.make();
        w->show();
        QApplication::processEvents();
        EXPECT_LE(w->frameGeometry().width(), kScreen.width());
        EXPECT_LE(w->frameGeometry().height(), kScreen.height());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool reads = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) ||
                               qobject_cast<QGroupBox*>(c);
            if (!reads || !c->isVisibleTo(w.get())) continue;
            SCOPED_TRACE(FromQ(c->objectName()) + " " + c->metaObject()->className());
            const QSize need = Needed(*c);
            EXPECT_GE(c->width(), need.width());
            EXPECT_GE(c->height(), need.height());
            EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size())));
        }
        w->reject();
    }
}

}  // namespace
