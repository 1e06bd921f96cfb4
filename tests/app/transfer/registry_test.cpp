// Every control that the screen transfer and the input check name exists
// on the screens with its kind and its index range, and every control that
// a step of GetValue or SetValue reaches is registered.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "support/qt_app.h"
#include "transfer_fixture.h"

namespace {

using screens::ElementName;

// The widget class each registered control must have; OfKind maps each value to one Qt class and
// tests it with qobject_cast.
enum class K { Text, Option, Check, Combo, Label };

// One run of controls that share a base name, from index first to last inclusive. A base name with
// gaps takes several Ranges: l_kk runs 0 to 12, then 14, 16, 18, 20 to 28, 30 and 32, so 13 and 15
// are never looked up. A name can also span screens: T反内 1 to 23 sits in ST3 and 24 to 29 in ST6.
struct Range {
    const char* name;
    // With first = last = -1 the test loop runs exactly once, with i = -1, and that value is what
    // reaches ElementName.
    int first;  // -1: a control without index
    // Inclusive; a single element has first == last, as with T積載 at 1, 11 and 21.
    int last;
    K kind;
};

// The screen label tags failure messages and names the test case; the first control in the list is
// the probe that stands for the whole screen.
struct Group {
    const char* screen;
    std::vector<Range> controls;
};

// The controls of the transfer, by tab group.
const std::vector<Group>& Groups() {
    // Built once on the first call and shared by the test body and the name generator; the
    // position of each group is the test parameter, 0 for ST1 through 5 for ST6.
    static const std::vector<Group> groups = {
        {"ST1",
         {{"Txt", 0, 1, K::Text},          {"Txt", 100, 101, K::Text},   {"TH1", 10, 15, K::Text},
          {"txtNName", -1, -1, K::Text},   {"T単重", 1, 10, K::Text},    {"txtSName", 0, 8, K::Text},
          {"TG", 0, 9, K::Text},           {"T許", 0, 2, K::Text},       {"OS", 0, 1, K::Option},
          {"O係防", 1, 2, K::Option},      {"O函", 0, 1, K::Option},     {"O堤方", 0, 1, K::Option},
          {"OKikaku", 0, 1, K::Option},    {"O幅", 1, 3, K::Option},     {"O壁換算", 1, 3, K::Option},
          {"O凸T", 1, 4, K::Option},       {"O凸F", 1, 4, K::Option},    {"O底換算", 0, 1, K::Option},
          {"O背面土圧Sw", 0, 1, K::Option}, {"OTH", 1, 2, K::Option},    {"O摩", 1, 2, K::Option},
          {"ONukeR", 1, 2, K::Option},     {"ONukeL2", 0, 1, K::Option}, {"ONukeP", 1, 2, K::Option},
          {"ONukeW", 0, 1, K::Option},     {"O側M", 1, 2, K::Option},    {"Oλ", 1, 2, K::Option},
          {"O四辺", 1, 5, K::Option},      {"OFSSw", 1, 3, K::Option},   {"O荷重比較S", 1, 3, K::Option},
          {"O荷重比較T", 1, 3, K::Option}, {"O丸め", 1, 2, K::Option},   {"OKetaK", 2, 3, K::Option},
          {"OKetaM", 2, 3, K::Option},     {"O補正", 1, 2, K::Option},   {"O補正2", 1, 2, K::Option},
          {"OLWL", 1, 2, K::Option},       {"O※", 0, 2, K::Option},      {"OC", 1, 2, K::Option},
          {"O交", 1, 2, K::Option},        {"Oφ", 1, 3, K::Option},      {"O波荷重", 1, 2, K::Option},
          {"Oふた", 1, 2, K::Option},      {"OZo", 1, 2, K::Option},     {"OMoji", 1, 2, K::Option},
          {"OYoko", 0, 1, K::Option},      {"O内部水圧", 0, 1, K::Option}, {"O陸側載荷重", 0, 1, K::Option},
          {"OLySel", 0, 1, K::Option},     {"O底版全出力", 0, 1, K::Option}, {"Oせん断", 0, 2, K::Option},
          {"oM", 1, 2, K::Option},         {"opt_p1", 1, 3, K::Option},  {"O据付", 1, 2, K::Option},
          {"O対称", 1, 2, K::Option},      {"O静", 1, 2, K::Option},     {"O鉄", 1, 2, K::Option},
          {"O示方", 1, 2, K::Option},      {"ChkK2007", -1, -1, K::Check}, {"Chk堤頭側底版省略", -1, -1, K::Check},
          {"ChkH", 0, 19, K::Check},       {"Chk検討潮位", 1, 8, K::Check}, {"Chk検討潮位Tei", 1, 8, K::Check},
          {"Combo1", -1, -1, K::Combo},    {"Combo2", -1, -1, K::Combo}, {"cbo_Extra自重", 0, 1, K::Combo}}},
        {"ST2",
         {{"Txt", 2, 2, K::Text},     {"T4", -1, -1, K::Text},  {"T5", -1, -1, K::Text},  {"T6", -1, -1, K::Text},
          {"T7", -1, -1, K::Text},    {"T8", -1, -1, K::Text},  {"T9", -1, -1, K::Text},  {"T10", -1, -1, K::Text},
          {"T11", 0, 2, K::Text},     {"T12", -1, -1, K::Text}, {"T13", -1, -1, K::Text}, {"T14", -1, -1, K::Text},
          {"T15", -1, -1, K::Text},   {"T16", -1, -1, K::Text}, {"T17", -1, -1, K::Text}, {"Tか", 0, 5, K::Text},
          {"T70", -1, -1, K::Text},   {"T71", -1, -1, K::Text}, {"T72", -1, -1, K::Text}, {"T73", -1, -1, K::Text},
          {"T74", -1, -1, K::Text},   {"cbo_T1", -1, -1, K::Combo}, {"cbo_T2", -1, -1, K::Combo},
          {"Cbo_F", -1, -1, K::Combo}}},
        {"ST3",
         {{"OYo", 0, 1, K::Option},   {"ChkYoDai", -1, -1, K::Check}, {"ChkDoSw", 0, 3, K::Check},
          {"T揚", 1, 16, K::Text},    {"B揚", 1, 16, K::Text},   {"T揚2", 1, 16, K::Text},  {"B揚2", 1, 16, K::Text},
          {"T反内", 1, 23, K::Text},  {"T反外", 1, 23, K::Text}, {"T反幅", 1, 23, K::Text},
          {"B反内", 1, 20, K::Text},  {"B反外", 1, 20, K::Text}, {"B反幅", 1, 20, K::Text},
          {"TH2", 1, 10, K::Text},    {"TP2", 1, 10, K::Text},   {"TDI", 1, 10, K::Text},   {"TDP", 1, 10, K::Text},
          {"T波高", 0, 31, K::Text},  {"T積載", 1, 1, K::Text},  {"T積載", 11, 11, K::Text},
          {"T積載", 21, 21, K::Text}, {"T積載", 31, 42, K::Text}, {"txtDo", 0, 1, K::Text}}},
        {"ST4", {{"l_bk", 0, 42, K::Label}, {"l_kk", 0, 12, K::Label}, {"l_kk", 14, 14, K::Label},
                 {"l_kk", 16, 16, K::Label}, {"l_kk", 18, 18, K::Label}, {"l_kk", 20, 28, K::Label},
                 {"l_kk", 30, 30, K::Label}, {"l_kk", 32, 32, K::Label}, {"txt_ks1", 0, 17, K::Text}}},
        {"ST5", {{"txtしきい値", -1, -1, K::Text}}},
        {"ST6", {{"OHirou", 1, 2, K::Option}, {"HiT", 0, 0, K::Text}, {"HiT", 32, 32, K::Text},
                 {"T反内", 24, 29, K::Text}, {"T反外", 24, 29, K::Text}, {"T反幅", 24, 29, K::Text}}},
    };
    return groups;
}

// Checks the widget's dynamic class against the expected kind; qobject_cast also accepts
// subclasses, so a subclass of QLineEdit still counts as Text.
bool OfKind(QWidget& c, K kind) {
    switch (kind) {
        case K::Text: return qobject_cast<QLineEdit*>(&c) != nullptr;
        case K::Option: return qobject_cast<QRadioButton*>(&c) != nullptr;
        case K::Check: return qobject_cast<QCheckBox*>(&c) != nullptr;
        case K::Combo: return qobject_cast<QComboBox*>(&c) != nullptr;
        case K::Label: return qobject_cast<QLabel*>(&c) != nullptr;
    }
    // Reached only for a value outside the five enumerators.
    return false;
}

// The parameter is an index into Groups().
class TransferRegistryTest : public testsupport::TransferTest, public ::testing::WithParamInterface<int> {};

TEST_P(TransferRegistryTest, EveryControlOfTheGroupExistsWithItsKind) {
    const Group& g = Groups()[GetParam()];
    // The probe is the first Range; its first element decides whether the screen is built at all.
    const Range& probe = g.controls.front();
    // A missing screen fails here with one message listing the missing probe, not one failure per
    // control.
    NEED_CONTROLS(ElementName(probe.name, probe.first));
    for (const Range& r : g.controls) {
        // For txtNName (-1, -1) this runs once; for TH1 (10, 15) it checks six names.
        for (int i = r.first; i <= r.last; ++i) {
            const std::string name = ElementName(r.name, i);
            // ASSERT stops at the first missing name, because Ctl on the next line needs the
            // control; a wrong kind is only an EXPECT, so checking continues.
            ASSERT_TRUE(Has(name)) << g.screen << ": " << name;
            EXPECT_TRUE(OfKind(Ctl(name), r.kind)) << g.screen << ": " << name;
        }
    }
}

// Range(0, 6) yields 0 to 5, one case for each of the six groups; the cases are named ST1 to ST6.
// A new group needs the upper bound raised.
INSTANTIATE_TEST_SUITE_P(Groups, TransferRegistryTest, ::testing::Range(0, 6),
                         [](const auto& info) { return std::string(Groups()[info.param].screen); });

// The screens each step needs, by a control of each.
struct StepNeeds {
    // The step number passed to GetValueControls or SetValueControls.
    int step;
    // One registered name per screen that the step reaches; each is checked with NEED_CONTROLS
    // before the step's own list, so a missing screen is reported as such. An empty list checks no
    // screen first.
    std::vector<std::string> probes;
};

// EXPECT rather than ASSERT, so every unregistered name of the step is reported, each tagged with
// the step number.
void ExpectRegistered(testsupport::TransferTest& t, const std::vector<std::string>& names, int step) {
    for (const std::string& n : names) EXPECT_TRUE(t.Has(n)) << "step " << step << ": " << n;
}

class GetStepControlsTest : public testsupport::TransferTest, public ::testing::WithParamInterface<StepNeeds> {};
class SetStepControlsTest : public testsupport::TransferTest, public ::testing::WithParamInterface<StepNeeds> {};

TEST_P(GetStepControlsTest, EveryControlIsRegistered) {
    for (const std::string& p : GetParam().probes) NEED_CONTROLS(p);
    ExpectRegistered(*this, app::GetValueControls(GetParam().step), GetParam().step);
}

TEST_P(SetStepControlsTest, EveryControlIsRegistered) {
    for (const std::string& p : GetParam().probes) NEED_CONTROLS(p);
    ExpectRegistered(*this, app::SetValueControls(GetParam().step), GetParam().step);
}

// One probe per screen ST2 to ST6, spelled as the registry holds them: indexed controls carry the
// index in parentheses, e.g. T揚(1) is the first of T揚 1 to 16 on ST3. ST1 has no probe.
const std::string kSt2 = "T4", kSt3 = "T揚(1)", kSt4 = "l_bk(0)", kSt5 = "txtしきい値", kSt6 = "HiT(0)";

// GetValue steps 1 to 15 and 17 are covered, not 16; step 4 needs both ST2 and ST3, so its case
// Get4 checks two probes.
INSTANTIATE_TEST_SUITE_P(
    Steps, GetStepControlsTest,
    ::testing::Values(StepNeeds{1, {kSt5}}, StepNeeds{2, {kSt3}}, StepNeeds{3, {kSt2}}, StepNeeds{4, {kSt2, kSt3}},
                      StepNeeds{5, {}}, StepNeeds{6, {}}, StepNeeds{7, {kSt3}}, StepNeeds{8, {kSt3}},
                      StepNeeds{9, {kSt3}}, StepNeeds{10, {kSt3}}, StepNeeds{11, {kSt3}}, StepNeeds{12, {kSt3}},
                      StepNeeds{13, {kSt3}}, StepNeeds{14, {}}, StepNeeds{15, {kSt4, kSt6}},
                      StepNeeds{17, {}}),
    [](const auto& info) { return "Get" + std::to_string(info.param.step); });

// SetValue steps 1 to 17 and 19 are covered, not 18; step 1 needs ST3 and ST5, and the cases are
// named Set1 to Set19.
INSTANTIATE_TEST_SUITE_P(
    Steps, SetStepControlsTest,
    ::testing::Values(StepNeeds{1, {kSt3, kSt5}}, StepNeeds{2, {kSt2}}, StepNeeds{3, {kSt3}}, StepNeeds{4, {}},
                      StepNeeds{5, {}}, StepNeeds{6, {kSt3}}, StepNeeds{7, {kSt3}}, StepNeeds{8, {kSt3}},
                      StepNeeds{9, {kSt3}}, StepNeeds{10, {kSt3}}, StepNeeds{11, {kSt3}}, StepNeeds{12, {kSt3}},
                      StepNeeds{13, {}}, StepNeeds{14, {}}, StepNeeds{15, {}}, StepNeeds{16, {kSt4}},
                      StepNeeds{17, {kSt6}}, StepNeeds{19, {}}),
    [](const auto& info) { return "Set" + std::to_string(info.param.step); });

}  // namespace
