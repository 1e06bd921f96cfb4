#include "ui/screens/input_framework.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "platform/qt/qt_platform.h"
#include "ui/screens/design_conditions.h"
#include "ui/screens/dimensions.h"
#include "ui/screens/external_forces.h"
#include "ui/screens/factor_tables.h"
#include "ui/screens/fatigue_grid.h"
#include "ui/screens/fatigue_screens.h"
#include "ui/screens/number_boxes.h"
#include "ui/screens/rebar_edit.h"

namespace screens {

namespace {

using plat::qt::ToQ;

// The groups, the captions of their pages and the page frame of each page
// ("" for a page whose frames its screen declares). Page 6 of ST1 holds two
// frames in the same place, F1(6) and F1(7); page 1 of ST3 holds the
// breakwater form F3(1) over the quay-wall form F3(4).
struct PageDef {
    const char* caption;
    std::vector<const char*> frames;
};
struct GroupDef {
    const char* name;
    std::vector<PageDef> pages;
};
const GroupDef kGroups[] = {
    {"ST1",
     {{"設計条件(1)", {"F1(0)"}},
      {"設計条件(2)", {"F1(1)"}},
      {"設計条件(3)", {"F1(2)"}},
      {"設計条件(4)", {"F1(3)"}},
      {"設計条件(5)", {"F1(4)"}},
      {"設計条件(6)", {"F1(5)"}},
      {"限界", {"F1(6)", "F1(7)"}}}},
    {"ST2", {{"堤体寸法（1）", {"F2(0)"}}, {"堤体寸法（2）", {"F2(1)"}}}},
    {"ST3",
     {{"揚圧力", {"F3(0)"}},
      {"底版反力", {"F3(4)", "F3(1)"}},
      {"波圧", {"F3(2)"}},
      {"土圧", {"F3(3)"}},
      {"載荷重", {"F3(5)"}},
      {"動水圧", {"F3(6)"}}}},
    {"ST4", {{"係数１", {}}, {"係数２", {}}, {"係数３", {}}}},
    {"ST5", {{"配筋編集(1)", {"fra_ts(0)"}}, {"配筋編集(2)", {"FrameRebarEdit2"}}}},
    {"ST6",
     {{"最大波高", {"FFF(25)"}},
      {"最大波高除く各波高", {"FFF(24)"}},
      {"最大波高－堤頭側", {"FFF(82)"}},
      {"最大波高以外－堤頭側", {"FFF(83)"}}}},
};

// The scroll bars of the input screens draw their handle darker than the
// groove. Some platform styles draw it lighter: on a page that only just
// overflows, the handle then fills most of the groove and the bit of
// groove left over looks like the handle, at the wrong end, so the bar
// seems not to follow the page.
class PageScrollBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        QStyleOptionSlider rest(*bar);
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(cc, &rest, p, w);
        const bool vertical = bar->orientation == Qt::Vertical;
        const QRect handle = subControlRect(cc, bar, SC_ScrollBarSlider, w).adjusted(vertical ? 2 : 1, vertical ? 1 : 2,
                                                                                      vertical ? -2 : -1, vertical ? -1 : -2);
        const bool active = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & (State_MouseOver | State_Sunken));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(bar->palette.color(active ? QPalette::Dark : QPalette::Mid));
        p->drawRoundedRect(handle, 3, 3);
        p->restore();
    }
};

// A page scrolls the whole control the Tab key brings the focus to into
// view. The scroll area alone makes sure of a box's text cursor only: a
// number box entered at the page's edge showed its last digits and hid
// its first ones.
class PageScrollArea : public QScrollArea {
public:
    explicit PageScrollArea(QWidget* parent) : QScrollArea(parent) {}

protected:
    bool focusNextPrevChild(bool next) override {
        if (!QWidget::focusNextPrevChild(next)) return false;
        QWidget* f = focusWidget();
        if (f && widget() && widget()->isAncestorOf(f)) {
            constexpr int kMargin = 8;
            const QRect r(f->mapTo(widget(), QPoint(0, 0)), f->size());
            ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + kMargin, r.height() / 2 + kMargin);
        }
        return true;
    }
};

// The page frames that SSTab_Set makes borderless, by group.
void SetBorderless(ControlRegistry& reg, const char* name, int first, int last) {
    for (int i = first; i <= last; ++i) reg.Get<QFrame>(name, i).setFrameShape(QFrame::NoFrame);
}

// The controls whose edits change no project data by themselves, by their
// names without an index: they choose what a page shows or hold a value
// for a button of the page. A case switch of the pressure rows stores the
// rows and marks a change of its own; a grid cell counts when the edit box
// commits into it; a factor label when its button 変更 changes it; the
// rebar-edit tab's bars are marked edited when 反映 sets them.
const char* const kNotProjectInput[] = {"O_tD", "O_th", "txtEdit", "T係係", "T防係", "Cmb主", "Cmb副", "chkBai"};

bool IsProjectInput(const std::string& name) {
    const std::string base = name.substr(0, name.find('('));
    for (const char* n : kNotProjectInput) {
        if (base == n) return false;
    }
    return true;
}

// The item a list held when the engineer began to act on it (a click that
// opens it, a key, the wheel), so that choosing the same item again is no
// change.
class ListChoice : public QObject {
public:
    ListChoice(QComboBox* list, InputScreens& screens) : QObject(list), list_(list), screens_(screens) {
        list->installEventFilter(this);
        QObject::connect(list, &QComboBox::activated, this, [this](int index) {
            if (index != before_) screens_.MarkEdited();
            before_ = index;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::KeyPress || t == QEvent::Wheel)
            before_ = list_->currentIndex();
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* list_;
    InputScreens& screens_;
    int before_ = -1;
};

// An option or check box counts when a click (or the key that clicks it)
// has changed its state: a click on the option already chosen is none.
void WatchButton(QAbstractButton* button, InputScreens& screens) {
    auto checkedBefore = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, button,
                     [button, checkedBefore] { *checkedBefore = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::clicked, button, [button, checkedBefore, &screens] {
        if (button->isChecked() != *checkedBefore) screens.MarkEdited();
    });
}

}  // namespace

InputScreens::InputScreens(QWidget* window, QStatusBar* statusBar)
    : window_(window), statusBar_(statusBar), focus_(std::make_unique<FocusRules>(window)) {
    area_ = new QWidget(window);
    area_->setObjectName("InputArea");
    BuildGroups();
    BuildDesignConditionPages(*this);
    BuildDimensionPages(*this);
    BuildExternalForcePages(*this);
    BuildFactorPages(*this);
    BuildRebarEditPages(*this);
    BuildFatiguePages(*this);
    // The widths the pages chose give way where a number would be cut.
    FitNumberBoxes(registry_);
    // Every scroll bar of the pages and of the grids on them.
    auto* barStyle = new PageScrollBarStyle();
    barStyle->setParent(area_);
    for (QScrollBar* bar : area_->findChildren<QScrollBar*>()) bar->setStyle(barStyle);
    ConnectTabClicks();
    WatchEdits();
}

// The tab groups may still change pages while the window deletes them.
InputScreens::~InputScreens() {
    for (const auto& c : tabClicks_) QObject::disconnect(c);
}

QTabWidget* InputScreens::Group(int n) const {
    return n >= 1 && n <= 6 ? groups_[n] : nullptr;
}

QWidget* InputScreens::Page(int n, int p) const {
    QTabWidget* g = Group(n);
    if (!g || p < 0 || p >= g->count()) return nullptr;
    auto* scroll = qobject_cast<QScrollArea*>(g->widget(p));
    return scroll ? scroll->widget() : nullptr;
}

void InputScreens::BuildGroups() {
    auto* layout = new QVBoxLayout(area_);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 6; ++n) {
        const GroupDef& g = kGroups[n - 1];
        auto* tabs = new QTabWidget(area_);
        registry_.Add(g.name, tabs);
        tabs->tabBar()->setExpanding(false);
        tabs->tabBar()->setUsesScrollButtons(false);
        for (const PageDef& pd : g.pages) {
            // A page keeps the size its controls need: on a small screen
            // it scrolls instead of squeezing its rows onto each other.
            auto* scroll = new PageScrollArea(tabs);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            auto* page = new QWidget(scroll);
            page->setAutoFillBackground(true);
            auto* grid = new QGridLayout(page);
            grid->setContentsMargins(0, 0, 0, 0);
            for (const char* frame : pd.frames) AddPageFrame(page, frame);
            scroll->setWidget(page);
            tabs->addTab(scroll, ToQ(pd.caption));
        }
        // The window keeps its size; a page larger than the area scrolls
        // rather than growing the window.
        tabs->setMinimumSize(1, 1);
        tabs->setVisible(n == 1);
        layout->addWidget(tabs);
        groups_[n] = tabs;
    }
}

// A page frame fills its page; the frames of one page lie on each other.
QFrame* InputScreens::AddPageFrame(QWidget* page, const std::string& name) {
    auto* frame = new QFrame(page);
    frame->setAutoFillBackground(true);  // the upper frame hides the lower one
    registry_.Add(name, frame);
    auto* grid = new QGridLayout(frame);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    static_cast<QGridLayout*>(page->layout())->addWidget(frame, 0, 0);
    return frame;
}

void InputScreens::ConnectTabClicks() {
    for (int n = 1; n <= 6; ++n) {
        const auto clicked = [this, n](int tab) {
            const int previous = shownTab_[n];
            shownTab_[n] = tab;
            if (n == 1) ST1_Click(previous);
            if (n == 2) ST2_Click(previous);
            if (n == 3 && hooks_.ST3Click) hooks_.ST3Click(previous);
        };
        tabClicks_.push_back(
            QObject::connect(groups_[n], &QTabWidget::currentChanged, area_, clicked));
    }
}

// Only the signals that the engineer's own actions raise mark an edit:
// textEdited, a click, a list item chosen, a committed grid cell. The
// signals that code raises as well (textChanged, toggled,
// currentIndexChanged) would mark every project as changed that SetValue
// shows.
void InputScreens::WatchEdits() {
    for (const std::string& name : registry_.Names()) {
        if (!IsProjectInput(name)) continue;
        QWidget* w = &registry_.Widget(name);
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            QObject::connect(box, &QLineEdit::textEdited, area_, [this] { MarkEdited(); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            WatchButton(button, *this);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            new ListChoice(list, *this);
        } else if (auto* grid = qobject_cast<FlexGrid*>(w)) {
            grid->onCellEdited = [this](int, int) { MarkEdited(); };
        }
    }
}

void InputScreens::OfferPage(int n, int p, bool offered) {
    if (QTabWidget* g = Group(n); g && p >= 0 && p < g->count()) g->setTabVisible(p, offered);
}

bool InputScreens::IsPageOffered(int n, int p) const {
    QTabWidget* g = Group(n);
    return g && p >= 0 && p < g->count() && g->isTabVisible(p);
}

void InputScreens::SetFrameEnabled(const std::string& name, bool enabled) {
    registry_.Widget(name).setEnabled(enabled);
}

void InputScreens::SSTab_Set() {
    // 1. The first design-condition page.
    groups_[1]->setCurrentIndex(0);
    // 2. The groups share the rectangle of the input area between the tab
    // toolbar and the status bar: the window's layout gives it to them.
    // 3. The design-condition frames: borderless, only F1(0) enabled.
    SetBorderless(registry_, "F1", 0, 7);
    for (int i = 0; i <= 7; ++i) SetFrameEnabled(ElementName("F1", i), i == 0);
    // 4.-6. and 9.: the other groups hidden, their page frames borderless.
    SetBorderless(registry_, "F2", 0, 1);
    SetBorderless(registry_, "F3", 0, 6);
    for (int n = 2; n <= 6; ++n) groups_[n]->hide();
    // 7. The bar-size lists at the largest upper and the smallest lower
    // limit, the room counts at "3";
    // 8. (CurInputBtn) belongs to the main window.
    auto& upper = registry_.Get<QComboBox>("Combo1");
    upper.setCurrentIndex(upper.count() - 1);
    registry_.Get<QComboBox>("Combo2").setCurrentIndex(0);
    registry_.Get<QComboBox>("cbo_T1").setCurrentIndex(2);
    registry_.Get<QComboBox>("cbo_T2").setCurrentIndex(2);
}

void InputScreens::ShowGroup(int n) {
    if (n < 1 || n > 6) return;
    for (int i = 1; i <= 6; ++i) {
        if (i != n) groups_[i]->hide();
    }
    groups_[n]->show();
}

void InputScreens::mnuInput_Click(int index) {
    if (statusBar_) statusBar_->show();
    switch (index) {
        case 1:
            ShowGroup(1);  // ST1 keeps the page it showed last
            break;
        case 2:
            ShowGroup(2);
            groups_[2]->setCurrentIndex(0);
            ST2_Click(1);
            break;
        case 3:
            groups_[1]->hide();
            groups_[2]->hide();
            if (hooks_.ExternalForcePages) hooks_.ExternalForcePages();
            groups_[3]->show();
            for (int n = 4; n <= 6; ++n) groups_[n]->hide();
            if (hooks_.ExternalForceShown) hooks_.ExternalForceShown();
            break;
        case 5:
            ShowGroup(4);
            break;
        case 6:
            ShowGroup(6);
            if (hooks_.FatigueSetup) hooks_.FatigueSetup();
            // The fatigue group takes the status bar's place as well.
            if (statusBar_) statusBar_->hide();
            groups_[6]->setCurrentIndex(0);
            SetBorderless(registry_, "FFF", 25, 25);
            SetBorderless(registry_, "FFF", 82, 82);
            break;
        default:
            break;  // no group: only the status bar was shown
    }
}

void InputScreens::ST1_Click(int /*previousTab*/) {
    const int t = groups_[1]->currentIndex();
    if (t >= 0 && t <= 5) {
        for (int i = 0; i <= 7; ++i) SetFrameEnabled(ElementName("F1", i), i == t);
    } else if (t == 6) {
        for (int i = 0; i <= 5; ++i) SetFrameEnabled(ElementName("F1", i), false);
        const bool allowable = hooks_.AllowableStressSelected && hooks_.AllowableStressSelected();
        SetFrameEnabled("F1(6)", allowable);
        SetFrameEnabled("F1(7)", !allowable);
    }
}

void InputScreens::ST2_Click(int previousTab) {
    const int t = groups_[2]->currentIndex();
    SetFrameEnabled(ElementName("F2", t), true);
    if (previousTab != t && previousTab >= 0 && previousTab <= 1)
        SetFrameEnabled(ElementName("F2", previousTab), false);
    if (hooks_.ST2ClickSteps) hooks_.ST2ClickSteps(previousTab);
}

void InputScreens::ShowNote(const std::string& note, QWidget* at, const QRect& area) {
    if (!statusBar_ || statusBar_->isHidden()) {
        plat::qt::ShowNoteTip(at, ToQ(note), area);
        return;
    }
    if (!note.empty()) {
        note_ = ToQ(note);
        statusBar_->showMessage(note_);
    } else if (!note_.isEmpty() && statusBar_->currentMessage() == note_) {
        statusBar_->clearMessage();
        note_.clear();
    }
}

}  // namespace screens
