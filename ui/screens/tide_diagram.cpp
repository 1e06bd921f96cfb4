/*
 * Builds the tide diagram Pic2 into the tide-level page and highlights a level while its box has
 * the focus. BuildTideDiagram creates one label and seven dash frames per level and registers them
 * by name. It then hangs focus handlers on TH1(10..15). The handlers map a box to its level mark
 * and recolour that level through Paint, which finds the controls only by those registered names.
 */
#include "ui/screens/tide_diagram.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"
#include "ui/screens/input_framework.h"

namespace screens {

namespace {

using plat::qt::ToQ;

constexpr int kWhite = 15;
constexpr int kYellow = 14;
constexpr int kLineCount = 7;

// The levels from top to bottom in the order of the rows: the mark of each
// tide-level box and the y of its level line in the picture (pixels).
struct Level {
    int mark;  // 200..204: Label200 and Line200, ...
    const char* caption;
    int y;
};
// Rows go by y, not by mark: 204, the inner water level, sits above 203, the draft.
const Level kLevels[] = {
    {200, "R.W.L", 24},
    {201, "設計", 56},
    {202, "L.W.L", 88},
    {204, "完成後の内部水位", 120},
    {203, "喫水", 152},
};
constexpr int kPicWidth = 260;
constexpr int kPicHeight = 176;
// The seven dashes of a level line.
constexpr int kLineLeft = 110;
// Dash k starts at x = 110 + 20k, so dash 6 spans 230..246, inside the 260-wide picture.
constexpr int kDash = 16;
constexpr int kGap = 4;

// The mark of tide-level box TH1(index); -1 for any other index.
int MarkOf(int index) {
    switch (index) {
        // Boxes 10 and 12 share level 200; the got-focus handler switches its caption between
        // R.W.L and H.W.L.
        case 10:
        case 12: return 200;
        case 11: return 201;
        case 13: return 202;
        case 14: return 204;
        case 15: return 203;
        default: return -1;
    }
}

void Paint(InputScreens& screens, int mark, int colour) {
    ControlRegistry& reg = screens.Controls();
    SetForeColor(&reg.Get<QLabel>("Label" + std::to_string(mark)), QBColor(colour));
    for (int k = 0; k < kLineCount; ++k)
        SetBackColor(&reg.Widget(ElementName("Line" + std::to_string(mark), k)), QBColor(colour));
}

}  // namespace

void BuildTideDiagram(InputScreens& screens) {
    ControlRegistry& reg = screens.Controls();
    auto* pic = new QFrame(&reg.Widget("F1(2)"));
    pic->setFrameShape(QFrame::Box);
    pic->setFixedSize(kPicWidth, kPicHeight);
    SetBackColor(pic, QBColor(0));
    reg.Add("Pic2", pic);
    static_cast<QGridLayout*>(reg.Widget("F1(2)").layout())->addWidget(pic, 0, 2, Qt::AlignTop);
    for (const Level& lv : kLevels) {
        auto* label = new QLabel(ToQ(lv.caption), pic);
        // The label is 18 high from y - 9, so it is centred on the level line, and it ends at x =
        // 106, 4 px before the first dash.
        label->setGeometry(4, lv.y - 9, kLineLeft - 8, 18);
        reg.Add("Label" + std::to_string(lv.mark), label);
        for (int k = 0; k < kLineCount; ++k) {
            auto* line = new QFrame(pic);
            line->setGeometry(kLineLeft + k * (kDash + kGap), lv.y, kDash, 2);
            reg.Add(ElementName("Line" + std::to_string(lv.mark), k), line);
        }
        Paint(screens, lv.mark, kWhite);
    }
    for (int i = 10; i <= 15; ++i) {
        QWidget* box = &reg.Widget(ElementName("TH1", i));
        // The handlers capture screens by reference, so it must outlive these boxes.
        screens.Focus().OnGotFocus(box, [&screens, i] { TH1_GotFocus(screens, i); });
        screens.Focus().OnLostFocus(box, [&screens, i] { TH1_LostFocus(screens, i); });
    }
}

void TH1_GotFocus(InputScreens& screens, int index) {
    const int mark = MarkOf(index);
    // Any index outside 10..15 does nothing.
    if (mark < 0) return;
    // The caption is not restored on leaving, so after box 12 loses the focus Label200 still reads
    // H.W.L until box 10 gets the focus.
    if (index == 10 || index == 12)
        screens.Controls().Get<QLabel>("Label200").setText(index == 10 ? "R.W.L" : "H.W.L");
    Paint(screens, mark, kYellow);
}

void TH1_LostFocus(InputScreens& screens, int index) {
    const int mark = MarkOf(index);
    if (mark >= 0) Paint(screens, mark, kWhite);
}

}  // namespace screens
