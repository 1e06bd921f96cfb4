/*
 * Builds the external-force page group ST3 and reshapes it for the design options.
 * ExternalForcePages decides which tabs are offered for the quay wall or the breakwater, by method
 * and by the ChkK2007 box; ExternalForceShown sets the load-table headings and then runs
 * ST3_Click; ST3_Click enables only the frame of the current tab and recaptions that page. Each
 * handler reads the options and the tide and wall names off the screens into a Mode when it runs,
 * so nothing is carried between calls and every handler follows the options as they stand.
 * BuildExternalForcePages hangs these three on InputHooks for the other screens to call.
 */
#include "ui/screens/external_forces.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <span>
#include <string>

#include "core/format.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/external_forces_pages.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/pressure_profiles.h"

namespace screens {

namespace {

using plat::qt::FromQ;
using plat::qt::ToQ;

// What the pages depend on, read from the screen as it stands.
struct Mode {
    bool allowable;   // OS(0)
    bool breakwater;  // O係防(2)
    bool head;        // O函(1)
    bool calm;        // O静(1): calm sea checked
    std::string tide;                  // txtNName
    std::string sea, harbour;          // txtSName(4), (5)
    std::string headSide, trunkSide;   // txtSName(6), (7)
};

// The option at position index of the option group.
bool Selected(InputScreens& screens, const char* group, int index) {
    return screens.Controls().Get<QRadioButton>(group, index).isChecked();
}

std::string Text(InputScreens& screens, const std::string& name) {
    return FromQ(screens.Controls().Get<QLineEdit>(name).text());
}

Mode ReadMode(InputScreens& screens) {
    Mode m;
    // OS(0) is the allowable-stress method; ExternalForcePages tests OS(1) for the limit-state
    // method instead of negating this.
    m.allowable = Selected(screens, "OS", 0);
    m.breakwater = Selected(screens, "O係防", 2);
    m.head = Selected(screens, "O函", 1);
    m.calm = Selected(screens, "O静", 1);
    m.tide = Text(screens, "txtNName");
    m.sea = Text(screens, "txtSName(4)");
    m.harbour = Text(screens, "txtSName(5)");
    m.headSide = Text(screens, "txtSName(6)");
    m.trunkSide = Text(screens, "txtSName(7)");
    return m;
}

// The caption of a frame, label, option or check box.
void SetCaption(InputScreens& screens, const std::string& name, const std::string& caption) {
    QWidget& w = screens.Controls().Widget(name);
    const QString text = ToQ(caption);
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&w)) {
        frame->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        button->setText(text);
    }
}

void SetVisible(InputScreens& screens, const std::string& name, bool visible) {
    screens.Controls().Widget(name).setVisible(visible);
}

void SetCaptions(InputScreens& screens, const char* name, std::initializer_list<int> indexes,
                 const std::string& caption) {
    for (int i : indexes) SetCaption(screens, ElementName(name, i), caption);
}

// The arbitrary-tide rows: with a tide name the headings show it and the
// controls are shown; without one the headings are "" and the controls hidden.
void ArbitraryRows(InputScreens& screens, const Mode& m, const char* heading, std::initializer_list<int> headings,
                   std::initializer_list<const char*> arrays, std::initializer_list<int> rows,
                   std::initializer_list<int> labels = {}) {
    const bool named = !m.tide.empty();
    SetCaptions(screens, heading, headings, named ? m.tide : "");
    for (const char* array : arrays) {
        for (int r : rows) SetVisible(screens, ElementName(array, r), named);
    }
    for (int l : labels) SetVisible(screens, ElementName("Lbl", l), named);
}

// ---- Frame enabling -----------------------------------------------------------

// The page frame of tab t (page 1: the form of the facility).
int PageFrame(int tab, bool breakwater) {
    // Example: tab 0 enables F3(0), tab 4 F3(5), tab 5 F3(6); F3(4) is reached only through tab 1
    // for a quay wall.
    static const int kFrames[] = {0, 1, 2, 3, 5, 6};
    if (tab == 1) return breakwater ? 1 : 4;
    // A tab outside 0..5 gives -1, and every frame is then disabled.
    return tab >= 0 && tab <= 5 ? kFrames[tab] : -1;
}

void EnablePageFrame(InputScreens& screens, int tab, bool breakwater) {
    const int on = PageFrame(tab, breakwater);
    // All seven frames F3(0..6) are set on each call, so the frame of the tab left before ends
    // disabled.
    for (int i = 0; i <= 6; ++i) screens.Controls().Widget(ElementName("F3", i)).setEnabled(i == on);
}

// ---- Frames of the limit states and directions ------------------------------

enum State { Ultimate, Serviceability, Calm };
struct StateFrame {
    // The frame's registry name.
    const char* frame;
    State state;
    // True for the frames of the head direction, which only head caissons show.
    bool headDirection;
};
const StateFrame kUpliftFrames[] = {
    {"FG(1)", Ultimate, false},
    {"FG(2)", Serviceability, false},
    {"FG(13)", Ultimate, true},
    {"FG(14)", Serviceability, true},
};
const StateFrame kReactionFrames[] = {
    {"FG(4)", Ultimate, false}, {"FG(5)", Serviceability, false}, {"FG(6)", Calm, false},
    {"FG(10)", Ultimate, true}, {"FG(11)", Serviceability, true}, {"FG(12)", Calm, true},
};

// Shown: head-direction frames for head caissons, serviceability under the
// limit-state method, calm sea under the limit-state method or with the
// calm-sea check. Captioned by state, quantity and direction.
void ShowStateFrames(InputScreens& screens, const Mode& m, std::span<const StateFrame> frames, const char* what) {
    for (const StateFrame& f : frames) {
        // Example: allowable method, no head caisson, calm sea unchecked: FG(4) is shown and
        // FG(5), FG(6) and the three head-direction frames are hidden.
        bool shown = !f.headDirection || m.head;
        if (f.state == Serviceability) shown = shown && !m.allowable;
        if (f.state == Calm) shown = shown && (!m.allowable || m.calm);
        // Example: a head caisson under the limit-state method captions FG(10)
        // "終局時の底版反力(kN/m2)－堤頭方向"; under the allowable method without a head, FG(4) reads
        // "底版反力(kN/m2)".
        std::string caption = f.state == Serviceability ? "使用時の"
                              : f.state == Calm         ? "静穏時の"
                              : m.allowable             ? ""
                                                        : "終局時の";
        caption += what;
        if (m.head) caption += f.headDirection ? "－堤頭方向" : "－標準方向";
        SetCaption(screens, f.frame, caption);
        SetVisible(screens, f.frame, shown);
    }
}

// The breakwater's reaction frames stand two in a row. The calm-sea frames
// stand beside the ultimate (or only) ones when the method has no
// serviceability frames, in a row of their own under them otherwise.
void PlaceCalmFrames(InputScreens& screens, bool besideUltimate) {
    auto* grid = qobject_cast<QGridLayout*>(screens.Controls().Widget("F3(1)").layout());
    // Without a grid layout on F3(1) the frames stay where they are.
    if (!grid) return;
    const char* const calm[] = {"FG(6)", "FG(12)"};  // standard, head direction
    for (int k = 0; k < 2; ++k) {
        QWidget& frame = screens.Controls().Widget(calm[k]);
        // Each frame is taken out before it is added again, so repeated calls move it rather than
        // add it twice: beside at rows 0 and 1 of column 1, under at row 2, columns 0 and 1.
        grid->removeWidget(&frame);
        if (besideUltimate) {
            grid->addWidget(&frame, k, 1);
        } else {
            grid->addWidget(&frame, 2, k);
        }
    }
}

// ---- The pages ---------------------------------------------------------------

void UpliftPage(InputScreens& screens, const Mode& m) {
    SetCaptions(screens, "Lbl", {357, 359, 373, 375}, m.sea);
    SetCaptions(screens, "Lbl", {358, 372, 374, 376}, m.harbour);
    ShowStateFrames(screens, m, kUpliftFrames, "揚圧力(kN/m2)");
    // The headings lblNName(2, 3, 7, 8) and rows 3, 7, 11 and 15 of the four uplift arrays follow
    // the tide name.
    ArbitraryRows(screens, m, "lblNName", {2, 3, 7, 8}, {"T揚", "B揚", "T揚2", "B揚2"}, {3, 7, 11, 15});
    // Re-applies the enabling of the second uplift rows by the trapezoid box each time this page
    // is shaped.
    ChkYoDai_Click(screens);
}

void ReactionPage(InputScreens& screens, const Mode& m) {
    SetCaption(screens, "Lbl底版全体幅",
               SlabWidthCaption(m.head, TeiSi2(screens, 1), TeiSi2(screens, 0)));
    SetCaptions(screens, "Lbl", {91, 96, 99}, m.sea);
    SetCaptions(screens, "Lbl", {92, 73, 100}, m.harbour);
    if (!m.breakwater) return;  // the quay-wall form is shaped by the input menu command
    ShowStateFrames(screens, m, kReactionFrames, "底版反力(kN/m2)");
    // Passing the method flag works because only the allowable-stress method leaves out the
    // serviceability frames.
    PlaceCalmFrames(screens, m.allowable);
    const auto arrays = {"T反外", "T反内", "T反幅", "B反外", "B反内", "B反幅"};
    // Rows 3, 7 and 19 of the six reaction arrays, their four labels and headings follow the tide
    // name under both methods.
    ArbitraryRows(screens, m, "lblNName", {4, 6, 10, 12}, arrays, {3, 7, 19}, {50, 214, 230, 229});
    // Rows 11 and 15 and their labels are touched only under the limit-state method.
    if (!m.allowable) ArbitraryRows(screens, m, "lblNName", {5, 11}, arrays, {11, 15}, {220, 219, 243, 244});
}

// The case options of one direction (first option 1 or 9), captioned by
// method and tide name.
void WaveCaseOptions(InputScreens& screens, const Mode& m, int first) {
    // Starting at 1 the options are O_th(1..3) and O_th(5..7); starting at 9 they are O_th(9..11)
    // and O_th(13..15).
    const bool named = !m.tide.empty();
    struct Option {
        int offset;
        const char* allowable;  // nullptr: not offered under the allowable-stress method
        const char* limitState;
        bool arbitrary;
    };
    static const Option kOptions[] = {
        {0, "H.W.L", "終局H.W.L", false}, {1, "L.W.L", "終局L.W.L", false}, {2, "", "終局", true},
        {4, nullptr, "使用H.W.L", false}, {5, nullptr, "使用L.W.L", false}, {6, nullptr, "使用", true},
    };
    for (const Option& o : kOptions) {
        const char* prefix = m.allowable ? o.allowable : o.limitState;
        // Options without a caption for the method, and arbitrary-tide options without a tide
        // name, are skipped and so stay hidden by WavePage.
        if (!prefix || (o.arbitrary && !named)) continue;
        const std::string name = ElementName("O_th", first + o.offset);
        // Example: with the tide name "X" the allowable method captions O_th(3) "X", and the
        // limit-state method captions O_th(7) "使用X".
        SetCaption(screens, name, std::string(prefix) + (o.arbitrary ? m.tide : ""));
        SetVisible(screens, name, true);
    }
}

void WavePage(InputScreens& screens, const Mode& m) {
    SetCaption(screens, "L波高(0)", "法線直角方向" + (m.head ? m.headSide : std::string()));
    SetCaption(screens, "L波高(1)", "法線平行方向" + m.sea);
    SetCaption(screens, "L波高(2)", "法線平行方向" + m.harbour);
    SetCaption(screens, "L波高(3)", "法線直角方向" + m.trunkSide);
    SetVisible(screens, "L波高(3)", m.head);
    SetVisible(screens, "T波高(3)", m.head);
    // One value per wall under the allowable-stress method; the ultimate and
    // the serviceability column under the limit-state method (the trunk-side
    // row only for a head caisson).
    SetCaption(screens, "Lbl(342)", m.allowable ? "" : "終局");
    SetCaption(screens, "Lbl(343)", m.allowable ? "" : "使用");
    SetVisible(screens, "Lbl(342)", !m.allowable);
    SetVisible(screens, "Lbl(343)", !m.allowable);
    // Boxes 4..6 show under the limit-state method; box 7, the trunk-side row, also needs a head
    // caisson.
    for (int i = 4; i <= 7; ++i) SetVisible(screens, ElementName("T波高", i), !m.allowable && (i != 7 || m.head));
    SetVisible(screens, "FG(20)", false);
    // Every case option is hidden first, so WaveCaseOptions only has to show the ones that apply;
    // calling it before this would undo it.
    for (int i = 1; i <= 16; ++i) SetVisible(screens, ElementName("O_th", i), false);
    WaveCaseOptions(screens, m, 1);
    if (m.head) WaveCaseOptions(screens, m, 9);
    SetCaption(screens, "LblHKD(0)", m.head ? "標準方向" : "");
    SetCaption(screens, "LblHKD(1)", m.head ? "堤頭方向" : "");
}

void DynamicWaterWalls(InputScreens& screens, const Mode& m) {
    // ChkDoSw(3) is captioned only for a head caisson and hidden otherwise.
    SetCaption(screens, "ChkDoSw(0)", m.head ? "法線直角方向" + m.headSide + "側壁" : "法線直角方向側壁");
    SetCaption(screens, "ChkDoSw(1)", "法線平行方向" + m.sea + "側壁");
    SetCaption(screens, "ChkDoSw(2)", "法線平行方向" + m.harbour + "側壁");
    if (m.head) SetCaption(screens, "ChkDoSw(3)", "法線直角方向" + m.trunkSide + "側壁");
    SetVisible(screens, "ChkDoSw(3)", m.head);
}

// The caisson bottom elevation box of the dimension screens.
std::string CaissonBottomText(InputScreens& screens) {
    // "" when the dimension box T5 is not registered.
    return screens.Controls().Has("T5") ? Text(screens, "T5") : "";
}

}  // namespace

void BuildExternalForcePages(InputScreens& screens) {
    BuildExternalForceControls(screens);
    ConnectPressureProfiles(screens);
    // The screens' area is the context object of the connection.
    QObject::connect(&screens.Controls().Get<QCheckBox>("ChkYoDai"), &QCheckBox::toggled, screens.Area(),
                     [&screens] { ChkYoDai_Click(screens); });
    // Applies the check box's starting state once before any click.
    ChkYoDai_Click(screens);
    InputHooks& hooks = screens.Hooks();
    hooks.ExternalForcePages = [&screens] { ExternalForcePages(screens); };
    hooks.ExternalForceShown = [&screens] { ExternalForceShown(screens); };
    // ST3_Click ignores the previous tab it is given.
    hooks.ST3Click = [&screens](int previousTab) { ST3_Click(screens, previousTab); };
}

void ExternalForcePages(InputScreens& screens) {
    // Any selection other than O係防(1) takes the second branch here.
    const bool quay = Selected(screens, "O係防", 1);
    const bool limitState = Selected(screens, "OS", 1);
    const bool h19 = screens.Controls().Get<QCheckBox>("ChkK2007").isChecked();
    QTabWidget* st3 = screens.Group(3);
    if (quay) {
        // For the quay wall tab 0 is withdrawn, tab 2 offered and tab 1 made current.
        screens.OfferPage(3, 0, false);
        screens.OfferPage(3, 2, true);
        st3->setCurrentIndex(1);
        SetVisible(screens, "F3(3)", true);
        SetVisible(screens, "F3(1)", false);  // uncovers the quay-wall form F3(4)
        SetVisible(screens, "FG(8)", false);
        screens.OfferPage(3, 3, true);
        // Net effect: tab 3 is offered unless the limit-state method and ChkK2007 are both chosen.
        if (limitState && h19) screens.OfferPage(3, 3, false);
        screens.OfferPage(3, 4, true);
        // The seismic rows of the quay-wall reaction.
        SetCaption(screens, "Lbl(103)", limitState ? "L1地震時" : "地震時");
        SetCaption(screens, "Lbl(337)", limitState ? "L2地震時" : "");
        for (const char* name : {"T反外(23)", "T反内(23)", "T反幅(23)"}) SetVisible(screens, name, limitState);
        screens.OfferPage(3, 5, limitState);
        // Net effect: tab 5 is offered only under the limit-state method without ChkK2007; the
        // allowable method withdraws it.
        if (limitState && !h19) screens.OfferPage(3, 5, false);
    } else {
        // Tab 0 gets its title back on each breakwater run.
        st3->setTabText(0, ToQ("揚圧力"));
        for (int p = 0; p <= 2; ++p) screens.OfferPage(3, p, true);
        st3->setCurrentIndex(0);
        SetVisible(screens, "F3(1)", true);
        SetVisible(screens, "F3(3)", false);
        SetVisible(screens, "FG(8)", true);
        screens.OfferPage(3, 3, false);
        screens.OfferPage(3, 4, true);
        screens.OfferPage(3, 5, true);
        // For the breakwater tab 5 is offered only with ChkK2007, and tab 3 never.
        if (!h19) screens.OfferPage(3, 5, false);
    }
}

void ExternalForceShown(InputScreens& screens) {
    const bool quay = Selected(screens, "O係防", 1);
    const std::string tide = Text(screens, "txtNName");
    const char* const kQuay[] = {"陸側先端", "陸側付根", "海側付根", "海側先端"};
    const char* const kBreakwater[] = {"港内先端", "港内付根", "港外付根", "港外先端"};
    // Labels 121..124 name the four footing points, landward or harbour side first.
    for (int i = 0; i < 4; ++i) SetCaption(screens, ElementName("Lbl", 121 + i), quay ? kQuay[i] : kBreakwater[i]);
    // The L.W.L rows, and the arbitrary rows while the tide has a name,
    // belong to the breakwater.
    for (const char* name : {"Lbl(174)", "Lbl(175)", "Lbl(188)", "Lbl(190)", "T積載(11)"}) SetVisible(screens, name, !quay);
    // The L.W.L load boxes T積載(35..38) follow the same rule.
    for (int i = 35; i <= 38; ++i) SetVisible(screens, ElementName("T積載", i), !quay);
    const bool arbitrary = !quay && !tide.empty();
    // Captions change only when the rows show; otherwise the rows are hidden below, so an old
    // caption is never seen.
    if (arbitrary) SetCaptions(screens, "lblNName", {0, 1}, tide);
    for (const char* name : {"lblNName(0)", "lblNName(1)", "T積載(21)"}) SetVisible(screens, name, arbitrary);
    // The arbitrary-tide load boxes T積載(39..42).
    for (int i = 39; i <= 42; ++i) SetVisible(screens, ElementName("T積載", i), arbitrary);
    // Reshapes whichever tab is current with the new options; the tab number is ignored.
    ST3_Click(screens, 1);
}

void ST3_Click(InputScreens& screens, int /*previousTab*/) {
    // Read fresh on each call, as are the options.
    const int tab = screens.Group(3)->currentIndex();
    const Mode m = ReadMode(screens);
    if (tab == 5) DynamicWaterWalls(screens, m);
    EnablePageFrame(screens, tab, m.breakwater);
    switch (tab) {
        case 0: UpliftPage(screens, m); break;
        case 1: ReactionPage(screens, m); break;
        case 2: WavePage(screens, m); break;
        // The bottom-level caption is built from the text T5 shows.
        case 5: SetCaption(screens, "Lbl(340)", BottomLevelCaption(CaissonBottomText(screens))); break;
        default: break;  // pages 3 and 4: the frame enabling only
    }
}

void ChkYoDai_Click(InputScreens& screens) {
    const bool trapezoid = screens.Controls().Get<QCheckBox>("ChkYoDai").isChecked();
    for (const char* name : {"T揚2", "B揚2"}) {
        // Rows 1..16 of T揚2 and B揚2 take input only while the trapezoid box is checked.
        for (int i = 1; i <= 16; ++i) screens.Controls().Widget(ElementName(name, i)).setEnabled(trapezoid);
    }
}

std::string SlabWidthCaption(bool headCaisson, double perpendicular, double parallel) {
    // Example: no head caisson and 4.9 give "底版全体幅 4.900m".
    if (!headCaisson) return "底版全体幅 " + core::Format(perpendicular, "0.000") + "m";
    return "底版全体幅 [法直方向" + core::Format(perpendicular, "0.000") + "m]、[法平方向" +
           core::Format(parallel, "0.000") + "m]";
}

std::string BottomLevelCaption(const std::string& t5Text) {
    // Example: the text "-12.5" gives "ｹｰｿﾝ下端標高 -12.500(m)".
    return "ｹｰｿﾝ下端標高 " + core::Format(core::Val(t5Text), "0.000") + "(m)";
}

}  // namespace screens
