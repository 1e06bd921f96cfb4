#include "ui/screens/number_boxes.h"

#include <QApplication>
#include <QPointer>

#include "core/format.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"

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

bool IsBlankText(const std::string& s) {
    return s.find_first_not_of(" \t\n") == std::string::npos;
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

std::string ReadAsNote(const std::string& typed, const std::string& mask) {
    bool whole = false;
    const double value = core::Val(typed, &whole);
    if (whole || IsBlankText(typed)) return "";
    return "「" + typed + "」を" + core::Format(value, mask) + "として読み取りました。";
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

void AttachNumberBox(FocusRules& focus, QLineEdit* box, const std::string& mask, NoteSink notes) {
    focus.OnGotFocus(box, [box] { SelectAllWhenFocused(box); });
    if (mask.empty()) return;
    focus.OnLostFocus(box, [box, mask, notes] {
        const std::string typed = FromQ(box->text());
        if (notes) notes(ReadAsNote(typed, mask));
        box->setText(ToQ(NumberBoxText(typed, mask)));
    });
}

}  // namespace screens
