// The number box, the option group and the storing at OK, on a bare dialog.
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>

#include "dialog_fixture.h"
#include "ui/dialogs/dialog_kit.h"

namespace {

using namespace dialogtest;

class DialogKitTest : public DialogTest {
protected:
    DialogKitTest() : dlg(nullptr, "frmTest", "試験"), group(&dlg) {
        auto* l = new QVBoxLayout(&dlg);
        box = new ui::NumberBox("txt(0)", "0.00", &dlg);
        other = new ui::NumberBox("txt(1)", "0.0", &dlg);
        plain = new ui::NumberBox("txtPlain", "0.00", &dlg, false);
        l->addWidget(box);
        l->addWidget(other);
        l->addWidget(plain);
        l->addWidget(group.Add("O", 1, "ＯＮ", &dlg));
        l->addWidget(group.Add("O", 2, "ＯＦＦ", &dlg));
    }
    ui::DetailDialog dlg;
    ui::OptionGroup group;
    ui::NumberBox* box;
    ui::NumberBox* other;
    ui::NumberBox* plain;
};

TEST_F(DialogKitTest, LeavingABoxShowsItsValueWithTheMaskAndRaisesItsChangeHandler) {
    Activate(dlg);
    struct Row { const char* typed; const char* shown; double value; };
    const Row rows[] = {
        {"1.234", "1.23", 1.23}, {"1.235", "1.24", 1.24}, {"abc", "0.00", 0},
        {"12abc", "12.00", 12}, {"-3", "-3.00", -3}, {" 2e2", "200.00", 200},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        QSignalSpy changed(box, &QLineEdit::textChanged);
        Type(dlg, "txt(0)", r.typed, "txt(1)");
        EXPECT_EQ(Text(dlg, "txt(0)"), r.shown);
        EXPECT_EQ(box->Value(), r.value);
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toString(), ToQ(r.shown));
    }
}

TEST_F(DialogKitTest, OkStoresTheValueAsShownEvenWhenTheFocusNeverLeftTheBox) {
    Activate(dlg);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "1.234");
    EXPECT_EQ(Text(dlg, "txt(0)"), "1.234");
    EXPECT_EQ(box->Value(), 1.23);
    // A box without focus handlers keeps its text and gives its value.
    plain->setFocus(Qt::TabFocusReason);
    plain->selectAll();
    QTest::keyClicks(plain, "1.234");
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Text(dlg, "txtPlain"), "1.234");
    EXPECT_EQ(plain->Value(), 1.234);
}

// A stored value is shown with the decimals it has, at least the mask's,
// and given back as it was while the box holds it untouched, also after
// the focus passed through the box.
TEST_F(DialogKitTest, AStoredValueShowsTheDecimalsItHasAndComesBackUntouched) {
    Activate(dlg);
    struct Row { double stored; const char* shown; };
    const Row rows[] = {
        {0.065, "0.065"}, {0.5, "0.50"}, {0, "0.00"}, {-12.3456, "-12.3456"}, {1e-5, "0.00001"},
        {0.1 + 0.2, "0.30"},                        // no binary rest
        {1.23456789012345, "1.2345678901"},         // ten decimals at most
        {123456.789, "123456.789"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.shown);
        box->ShowValue(r.stored);
        EXPECT_EQ(Text(dlg, "txt(0)"), r.shown);
        EXPECT_EQ(box->Value(), r.stored);
        box->setFocus(Qt::TabFocusReason);
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Text(dlg, "txt(0)"), r.shown);
        EXPECT_EQ(box->Value(), r.stored);
        plain->ShowValue(r.stored);
        EXPECT_EQ(Text(dlg, "txtPlain"), r.shown);
        EXPECT_EQ(plain->Value(), r.stored);
    }
    box->ShowPlain(2);
    EXPECT_EQ(Text(dlg, "txt(0)"), "2");
    EXPECT_EQ(box->Value(), 2);
}

// Once the engineer types, or the text is set anew, the box is read as any
// typed text is: even the very text it was loaded with is then rounded to
// the mask.
TEST_F(DialogKitTest, ATypedTextOverAStoredValueIsReadWithTheMask) {
    Activate(dlg);
    struct Row { const char* typed; const char* shown; double value; };
    const Row rows[] = {{"0.065", "0.07", 0.07}, {"0.0651", "0.07", 0.07}, {"1", "1.00", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        box->ShowValue(0.065);
        Type(dlg, "txt(0)", r.typed, "txt(1)");
        EXPECT_EQ(Text(dlg, "txt(0)"), r.shown);
        EXPECT_EQ(box->Value(), r.value);
    }
    box->ShowValue(0.065);
    box->setText("0.5");
    EXPECT_EQ(box->Value(), 0.5);
    // A box without focus handlers reads what its text holds.
    plain->ShowValue(0.065);
    plain->setFocus(Qt::TabFocusReason);
    plain->selectAll();
    QTest::keyClicks(plain, "0.065");
    EXPECT_EQ(plain->Value(), 0.065);
}

// A dialog box reads the number its text begins with, leading blanks
// skipped, and the full-width forms of an input method as the boxes of the
// main window do; a blank inside ends the number.
TEST_F(DialogKitTest, ABoxReadsTheNumberItsTextBeginsWith) {
    Activate(dlg);
    struct Row { const char* text; const char* shown; double value; };
    const Row rows[] = {
        {"５．５", "5.50", 5.5}, {"－３．２", "-3.20", -3.2}, {"１２", "12.00", 12},
        {"1 2.5", "1.00", 1}, {"  12", "12.00", 12}, {"ａｂｃ", "0.00", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        plain->setText(ToQ(r.text));
        EXPECT_EQ(plain->Value(), r.value);
        box->setFocus(Qt::TabFocusReason);
        box->setText(ToQ(r.text));
        EXPECT_EQ(box->Value(), r.value);
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Text(dlg, "txt(0)"), r.shown);
    }
}

// Leaving a box whose text is read as a number it does not spell leaves a
// note under the box that quotes the text as it was typed.
TEST_F(DialogKitTest, ATextReadAsAnotherNumberLeavesANote) {
    Activate(dlg);
    struct Row { const char* typed; const char* note; };
    const Row rows[] = {
        {"1 2", "「1 2」を1.00として読み取りました。"},
        {"1,5", "「1,5」を1.00として読み取りました。"},
        {"abc", "「abc」を0.00として読み取りました。"},
        {"ｰ3", "「ｰ3」を0.00として読み取りました。"},
        {"１２ａ", "「１２ａ」を12.00として読み取りました。"},
        {"12", ""}, {" 1.5 ", ""}, {"－３", ""}, {"", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        QToolTip::hideText();
        box->clear();
        Type(dlg, "txt(0)", r.typed, "txt(1)");
        QApplication::processEvents();
        EXPECT_EQ(FromQ(QToolTip::text()), r.note);
    }
}

// A value wider than its box shows its first character, the sign included,
// once the focus has left the box: shown by the dialog, or typed as shown.
TEST_F(DialogKitTest, AnOverlongValueShowsItsSign) {
    Activate(dlg);
    other->setFocus(Qt::TabFocusReason);
    box->ShowValue(-123456789.5);
    EXPECT_EQ(box->cursorPosition(), 0);
    Type(dlg, "txt(0)", "-987654321.25", "txt(1)");
    EXPECT_EQ(Text(dlg, "txt(0)"), "-987654321.25");
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(DialogKitTest, EnteringABoxSelectsItsWholeTextAlsoByAMouseClick) {
    box->ShowValue(12.5);
    other->ShowValue(3);
    Activate(dlg);
    other->setFocus(Qt::TabFocusReason);
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->selectedText(), "12.50");
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->selectedText(), "");
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "12.50");
    // A second click in the box that has the focus places the cursor.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    EXPECT_EQ(box->selectedText(), "");
}

TEST_F(DialogKitTest, AFocusChangeToAMenuOrAnotherWindowIsNoLeaving) {
    Activate(dlg);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "1.234");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &popup);
    EXPECT_EQ(Text(dlg, "txt(0)"), "1.234");
    QFocusEvent window(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &window);
    EXPECT_EQ(Text(dlg, "txt(0)"), "1.234");
}

TEST_F(DialogKitTest, AnOptionGroupSelectsByStoredIndexAndNoneForACodeWithoutAButton) {
    const struct { int stored; int selected; } rows[] = {{1, 1}, {2, 2}, {0, -1}, {3, -1}, {1, 1}};
    for (const auto& r : rows) {
        group.Select(r.stored);
        EXPECT_EQ(group.Selected(), r.selected) << r.stored;
    }
}

// The storer tells whether a stored value differs (the opener marks the
// screens edited by it); it touches no state flag, least of all ChangedSw,
// which the save reads as "calculated without saving".
TEST_F(DialogKitTest, TheStorerTellsAChangeOnlyWhenAValueDiffersAndTouchesNoStateFlag) {
    double x = 1.5;
    std::int16_t flag = 1;
    for (const std::int16_t changedSw : {0, 1}) {
        SCOPED_TRACE(changedSw);
        core::D().State.ChangedSw = changedSw;
        {
            ui::Storer s;
            s.Store(x, 1.5);
            s.Store(flag, 1);
            group.Select(0);  // none selected: the flag stays
            s.Store(flag, group);
            EXPECT_EQ(flag, 1);
            EXPECT_FALSE(s.Changed());
        }
        {
            ui::Storer s;
            group.Select(2);
            s.Store(flag, group);
            s.Store(x, 2.5);
            EXPECT_EQ(flag, 2);
            EXPECT_EQ(x, 2.5);
            EXPECT_TRUE(s.Changed());
        }
        EXPECT_EQ(core::D().State.ChangedSw, changedSw);
        x = 1.5;
        flag = 1;
    }
}

TEST_F(DialogKitTest, TheDialogIsCentredOnTheScreen) {
    dlg.show();
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(dlg.x() - (s.x() + (s.width() - dlg.width()) / 2)), 1);
    EXPECT_LE(std::abs(dlg.y() - (s.y() + (s.height() - dlg.height()) / 2)), 1);
}

}  // namespace
