#include "ui/screens/number_boxes.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/format.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"
#include "ui/screens/input_framework.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The generic number boxes and their masks. `Txt`(101) has no focus
// handling of its own in the old screens; it behaves like its twin
// `Txt`(100), since GetValue reads both texts the same way.
struct MaskRow {
    const char* name;
    int first;
    int last;
    const char* mask;
};
const MaskRow kMasks[] = {
    {"Txt", 1, 1, "0.00"},      {"Txt", 2, 2, "0.000"},     {"Txt", 100, 101, "0.000"},
    {"txtDo", 0, 1, "0.000"},   {"Tか", 0, 5, "0.0"},       {"T許", 0, 1, "0.0"},
    {"T許", 2, 2, "0.00"},      {"T単重", 1, 10, "0.00"},   {"T積載", 1, 1, "0.000"},
    {"T積載", 11, 11, "0.000"}, {"T積載", 21, 21, "0.000"}, {"T積載", 31, 42, "0.000"},
    {"T波高", 0, 31, "0.000"},  {"T反外", 1, 29, "0.000"},  {"T反内", 1, 29, "0.000"},
    {"T反幅", 1, 29, "0.000"},  {"B反外", 1, 20, "0.000"},  {"B反内", 1, 20, "0.000"},
    {"B反幅", 1, 20, "0.000"},  {"T揚", 1, 16, "0.000"},    {"B揚", 1, 16, "0.000"},
    {"T揚2", 1, 16, "0.000"},   {"B揚2", 1, 16, "0.000"},
};

// The quantities that do not take four integer digits and a sign, with the
// decimals they are written with (-1: those of the box's mask).
struct WidthRow {
    const char* name;
    int first;
    int last;
    int digits;
    bool sign;
    int decimals;
};
const WidthRow kWidths[] = {
    {"HiT", 0, 0, 6, false, 3},            // cycle counts n, in 1000 cycles
    {"HiT", 32, 32, 6, false, 3},
    {"TG", 2, 3, 1, true, -1},             // crack-width coefficients
    {"TG", 7, 9, 1, true, 8},              // strains, written by their own rule
    {"txtしきい値", -1, -1, 3, false, 0},  // a whole percentage
};
constexpr int kDigits = 4;
constexpr int kRuleDecimals = 3;  // the boxes that reformat by a rule of their own

// The text boxes of the screens that hold no number: the project title,
// the names, and the grid's floating edit box, which takes its cell's width.
struct NameRow {
    const char* name;
    int first;
    int last;
};
const NameRow kTextBoxes[] = {
    {"Txt", 0, 0}, {"txtSName", 0, 8}, {"txtNName", -1, -1}, {"txtEdit", 0, 1},
};

bool IsTextBox(const std::string& name, int index) {
    return std::any_of(std::begin(kTextBoxes), std::end(kTextBoxes), [&](const NameRow& r) {
        return name == r.name && index >= r.first && index <= r.last;
    });
}

// The property that holds the mask of a box under the number-box rule.
constexpr const char* kMaskProperty = "numberBoxMask";

// QLineEdit keeps two pixels free on either side of its text.
constexpr int kTextMargin = 2;

int MaskDecimals(const std::string& mask) {
    const size_t dot = mask.find('.');
    if (mask.empty()) return kRuleDecimals;
    return dot == std::string::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

// "T反外(21)" -> T反外 and 21; "T4" -> T4 and -1.
void SplitName(const std::string& element, std::string& name, int& index) {
    const size_t open = element.find('(');
    name = element.substr(0, open);
    index = open == std::string::npos ? -1 : std::atoi(element.c_str() + open + 1);
}

}  // namespace

std::string MaskOf(const std::string& name, int index) {
    for (const MaskRow& r : kMasks) {
        if (name == r.name && index >= r.first && index <= r.last) return r.mask;
    }
    return "";
}

std::string NumberBoxText(const std::string& typed, const std::string& mask) {
    return core::Format(core::Val(typed), mask);
}

std::string WidestNumberText(const std::string& name, int index, const std::string& mask) {
    int digits = kDigits;
    bool sign = true;
    int decimals = MaskDecimals(mask);
    for (const WidthRow& r : kWidths) {
        if (name != r.name || index < r.first || index > r.last) continue;
        digits = r.digits;
        sign = r.sign;
        if (r.decimals >= 0) decimals = r.decimals;
    }
    std::string text = sign ? "-" : "";
    text += std::string(digits, '9');
    if (decimals > 0) text += "." + std::string(decimals, '9');
    return text;
}

// What the box keeps back of its width, worked out as QLineEdit paints: the
// style's contents rectangle, the text margins and the free pixels beside
// the text; then the text and the cursor's pixel after it.
int NumberBoxWidth(const QLineEdit& box, const std::string& text) {
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = QRect(0, 0, 200, box.sizeHint().height());
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box).marginsRemoved(box.textMargins());
    const int kept = opt.rect.width() - (contents.width() - 2 * kTextMargin);
    const double advance = QFontMetricsF(box.font()).horizontalAdvance(ToQ(text));
    return static_cast<int>(std::ceil(advance)) + 1 + kept;
}

void FitNumberBox(QLineEdit& box, const std::string& widest) {
    const int need = NumberBoxWidth(box, widest);
    if (box.minimumWidth() < need) box.setMinimumWidth(need);
    if (box.maximumWidth() < need) box.setMaximumWidth(need);
    plat::qt::ShowStartWithoutFocus(&box);
}

void FitNumberBoxes(ControlRegistry& reg) {
    for (const std::string& element : reg.Names()) {
        auto* box = qobject_cast<QLineEdit*>(&reg.Widget(element));
        if (!box) continue;
        std::string name;
        int index = -1;
        SplitName(element, name, index);
        if (IsTextBox(name, index)) continue;
        FitNumberBox(*box, WidestNumberText(name, index, FromQ(box->property(kMaskProperty).toString())));
    }
}

void SelectAllWhenFocused(QLineEdit* box) {
    QPointer<QLineEdit> guard(box);
    QMetaObject::invokeMethod(
        box,
        [guard] {
            if (guard && QApplication::focusWidget() == guard) guard->selectAll();
        },
        Qt::QueuedConnection);
    box->selectAll();
}

void AttachNumberBox(InputScreens& screens, QLineEdit* box, const std::string& mask) {
    box->setProperty(kMaskProperty, ToQ(mask));
    screens.Focus().OnGotFocus(box, [box] { SelectAllWhenFocused(box); });
    if (mask.empty()) return;
    screens.Focus().OnLostFocus(
        box, [&screens, box, mask] { ShowLeftText(screens, *box, NumberBoxText(FromQ(box->text()), mask)); });
}

void ShowLeftText(InputScreens& screens, QLineEdit& box, const std::string& shown) {
    screens.ShowNote(core::ReadAsNote(FromQ(box.text()), core::NumberRule::Screen, shown), &box);
    box.setText(ToQ(shown));
}

}  // namespace screens
