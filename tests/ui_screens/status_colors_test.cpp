// The status colours on stand-in buttons of the rebar-edit screen, read
// back from each button's palette.
#include "ui/screens/status_colors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "rebar/rule_fixture.h"
#include "support/qt_app.h"

namespace {

using core::D;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kUntouched(10, 20, 30);

// Every button number of the screen, in a plain colour of its own.
class StatusColorTest : public ruletest::RuleTest {
protected:
    void SetUp() override {
        RuleTest::SetUp();
        core::DesignData& d = D();
        d.Inp.Fck = 24.0;
        d.Inp.Threshold = 0.9;
        for (auto& loc : d.Res.CrackWlim) loc = {0.02, 0.02};
        GiveEveryCellBars();
        for (int n = 0; n <= 122; ++n) {
            auto* b = new QPushButton(&screen);
            b->setObjectName(QString("cmd_TS(%1)").arg(n));
            QPalette pal = b->palette();
            pal.setColor(QPalette::Button, kUntouched);
            b->setPalette(pal);
        }
    }
    QColor Colour(int n) {
        return screen.findChild<QPushButton*>(QString("cmd_TS(%1)").arg(n))->palette().color(QPalette::Button);
    }
    static QColor Face() { return QApplication::palette().color(QPalette::Button); }

    QWidget screen;
};

}  // namespace

TEST_F(StatusColorTest, OneButtonTakesTheColourOfItsStatus) {
    QPushButton b;
    screens::SetStatusColor(1, b);
    EXPECT_EQ(b.palette().color(QPalette::Button), kRed);
    screens::SetStatusColor(2, b);
    EXPECT_EQ(b.palette().color(QPalette::Button), kGreen);
    screens::SetStatusColor(0, b);
    EXPECT_EQ(b.palette().color(QPalette::Button), Face());
}

// A standard caisson with one room each way and no footing: the buttons
// in use are coloured, button 0 and the head buttons keep their colour.
TEST_F(StatusColorTest, AStandardCaissonColoursItsButtonsOnly) {
    core::DesignData& d = D();
    d.Inp.RoomCnt[1] = 1;
    d.Inp.RoomCnt[2] = 1;
    d.Inp.Footing[0].Kind = 0;
    d.Res.MudRatio[2][1][0][1][0] = 1.5;      // footing, not in use
    d.Res.MudRatio[3][2][17][1][0] = 1.5;     // fails
    d.Res.MudRatio[1][2][52][1][0] = 0.95;    // near its limit
    d.Res.MudRatio[1][2][55][1][0] = 1.5;     // room 2 does not exist
    screens::SetAllStatusColor(screen);
    EXPECT_EQ(Colour(0), kUntouched);
    EXPECT_EQ(Colour(17), kRed);
    EXPECT_EQ(Colour(52), kGreen);
    for (int n : {1, 4, 9, 12, 18, 20, 51, 53, 54}) EXPECT_EQ(Colour(n), Face()) << n;
    for (int n : {5, 8, 13, 16, 21, 32, 43, 46, 55, 91, 95, 122}) EXPECT_EQ(Colour(n), kUntouched) << n;
}

// A head caisson colours buttons 91 and above from the head table.
TEST_F(StatusColorTest, AHeadCaissonColoursItsHeadButtonsFromTheHeadTable) {
    core::DesignData& d = D();
    d.Opt.HeadCaissonFlg = 1;
    d.Inp.RoomCnt[1] = 2;
    d.Inp.RoomCnt[2] = 1;
    d.Inp.Footing[0].Kind = 2;
    d.Res.MudRatio[1][1][53][1][1] = 1.5;
    d.Res.MudRatio[1][1][58][1][1] = 0.95;
    d.Res.MudRatio[1][1][0][1][0] = 0.95;
    screens::SetAllStatusColor(screen);
    EXPECT_EQ(Colour(0), kGreen);
    EXPECT_EQ(Colour(93), kRed);
    EXPECT_EQ(Colour(98), kGreen);
    EXPECT_EQ(Colour(53), Face());  // the standard table passes
    for (int n : {91, 92, 94, 97}) EXPECT_EQ(Colour(n), Face()) << n;
    for (int n : {99, 122, 55}) EXPECT_EQ(Colour(n), kUntouched) << n;
}

// A threshold applied anew recolours the buttons.
TEST_F(StatusColorTest, ANewThresholdRecolours) {
    D().Inp.RoomCnt[2] = 1;
    D().Res.MudRatio[1][2][52][1][0] = 0.85;
    screens::SetAllStatusColor(screen);
    EXPECT_EQ(Colour(52), Face());
    D().Inp.Threshold = 0.8;
    screens::SetAllStatusColor(screen);
    EXPECT_EQ(Colour(52), kGreen);
}
