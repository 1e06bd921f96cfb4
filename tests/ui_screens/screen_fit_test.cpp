// Every sample project opened as the Open command opens it, in the window as
// it starts (800 × 600), and every page a person can reach looked at, one
// window per sample:
//
//   - every number box shows its whole text and the widest value of its
//     format (the text's width at the box's font against the room the box
//     paints it in), and every cell of the fatigue grids its whole text;
//   - every control lies inside its frames and inside the page, the page's
//     scroll bars reach all of it, captions and labels are not cut (a
//     word-wrapped one has the room of all its lines and of its longest
//     word), a page needs no sideways scrolling unless it needed some before
//     the number boxes were widened (and then no more than it did), a scroll
//     bar's handle stands out from its groove, and the Tab key walking
//     through the page brings each control wholly into view with the scroll
//     bars saying where the page stands.
//
// With CAISSON_SCREEN_SHOTS naming a folder every page is also grabbed into
// a PNG there, at its start and scrolled to its end, for a look by eye.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "core/format.h"
#include "core/textfile.h"
#include "support/sample_projects.h"
#include "support/screen_window.h"
#include "ui/screens/fatigue_grid.h"

namespace {

namespace fs = std::filesystem;
using plat::qt::FromQ;
using plat::qt::ToQ;

const fs::path kProjects = testsupport::kSampleProjectDir;

// The sample projects, by file name: whatever the folder holds.
std::vector<std::string> Samples() {
    std::vector<std::string> names;
    for (const fs::path& p : testsupport::SampleProjects()) names.push_back(p.filename().string());
    return names;
}

// The width a line edit paints its text in: its contents rectangle less the
// text margins and the two pixels it keeps free on each side.
int TextRoom(const QLineEdit& box) {
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = box.rect();
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box);
    return r.marginsRemoved(box.textMargins()).width() - 2 * 2;
}

// A text shown whole: its width, rounded as the box lays it out, and the
// cursor's pixel within the room.
bool FitsBox(const QLineEdit& box, const QString& text) {
    return qRound(QFontMetricsF(box.font()).horizontalAdvance(text)) + 1 <= TextRoom(box);
}

// A grid cell paints its text inside the column less the grid line and the
// item's text margin on each side.
bool FitsCell(const screens::FlexGrid& grid, int col, const QString& text) {
    const QTableView* v = grid.View();
    const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
    return QFontMetricsF(v->font()).horizontalAdvance(text) <= grid.ColWidth(col) - 1 - 2 * margin;
}

bool IsNumberText(const QString& text) {
    bool whole = false;
    core::Val(FromQ(text), &whole);
    return whole && !text.trimmed().isEmpty();
}

// The same number with four integer digits and a sign: -1234.567 for a box
// that shows 350.000, -1234.5 for one that shows 10.0.
QString WideNumber(const QString& text) {
    const int dot = text.indexOf('.');
    const int decimals = dot < 0 ? 0 : static_cast<int>(text.size()) - dot - 1;
    return ToQ(core::Format(-1234.5678901, decimals == 0 ? "0" : "0." + std::string(decimals, '0')));
}

// The rectangle of `w` in the coordinates of `in`.
QRect RectIn(const QWidget& w, const QWidget& in) { return QRect(w.mapTo(&in, QPoint(0, 0)), w.size()); }

// How light the scroll bar is drawn at the middle of its handle and at the
// middle of the groove beside it (the larger of the two parts left free).
struct BarLook {
    int handle;
    int groove;
};
BarLook LookOf(QScrollBar& bar) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    const QImage image = bar.grab().toImage();
    const auto light = [&](QStyle::SubControl sc) {
        const QRect r = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, sc, &bar);
        return r.isEmpty() ? -1 : qGray(image.pixel(r.center()));
    };
    const QRect sub = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubPage, &bar);
    const QRect add = bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddPage, &bar);
    const bool subLarger = sub.width() * sub.height() > add.width() * add.height();
    return {light(QStyle::SC_ScrollBarSlider), light(subLarger ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage)};
}

// The pages that needed sideways scrolling at 800 × 600 before the number
// boxes were widened to their widest values, and by how many pixels (the
// rebar-edit page of a head caisson has eight wall columns); each needs no
// more now, and every other page fits the window's width.
struct SidewaysBefore {
    const char* sample;
    const char* page;  // group and page caption
    int pixels;
};
const SidewaysBefore kSidewaysBefore[] = {
    {"breakwater_head", "ST5 配筋編集(1)", 314},
    {"breakwater_head_asd", "ST5 配筋編集(1)", 300},
    {"breakwater_head_lsd", "ST5 配筋編集(1)", 314},
};

int SidewaysLimit(const std::string& sample, const std::string& where) {
    for (const SidewaysBefore& b : kSidewaysBefore) {
        if (fs::path(sample).stem() == b.sample && where == b.page) return b.pixels;
    }
    return 0;
}

// Whether a label shows its text whole: the room of its longest word (of
// its whole text when it does not wrap) and, wrapped, of all its lines.
bool LabelWhole(const QLabel& l, std::string& why) {
    if (l.text().isEmpty()) return true;
    if (l.width() < l.minimumSizeHint().width()) {
        why = l.wordWrap() ? "longest word of a wrapped label" : "label";
        return false;
    }
    if (l.wordWrap() && l.height() < l.heightForWidth(l.width())) {
        why = "lines of a wrapped label";
        return false;
    }
    return true;
}

// Whether a control shows its caption whole.
bool CaptionWhole(const QWidget& w, std::string& why) {
    if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        why = "button text";
        return b->text().isEmpty() || b->fontMetrics().horizontalAdvance(b->text()) <= r.width();
    }
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QCheckBox*>(&w)) {
        why = "option caption";
        return w.width() >= w.sizeHint().width();
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w)) return LabelWhole(*l, why);
    if (qobject_cast<const QGroupBox*>(&w) || qobject_cast<const QComboBox*>(&w)) {
        why = "frame caption or list";
        return w.width() >= w.minimumSizeHint().width();
    }
    return true;
}

// Showing a page posts layout requests, and a frame that grows while they
// are handled posts one more for the page around it. The program's event
// loop runs them all before anything is painted; the test lets them settle
// the same way before it measures.
void Settle() {
    for (int round = 0; round < 4; ++round) QApplication::processEvents();
}

class ScreenFitTest : public testsupport::ScreenWindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        ASSERT_EQ(w->size(), QSize(800, 600));
        os.QueueOpen(kProjects / GetParam());
        app::open_data_Click(*w, w->State());
        ASSERT_EQ(w->State().fileName, (kProjects / GetParam()).string());
    }

    // Every page of every group a person can reach: a group through its
    // Toolbar1 button while the button is enabled; the rebar-edit group,
    // which a calculation enables, as its command shows it.
    template <class F>
    void ForEachPage(F visit) {
        for (int button = 1; button <= 6; ++button) {
            if (button == 4) {
                w->mnuHEdit_Click();
            } else {
                if (!w->ToolbarButton(1, button)->isEnabled()) continue;
                w->Toolbar1_ButtonClick(button);
            }
            const int group = button == 4 ? 5 : button == 5 ? 4 : button;
            QTabWidget* tabs = w->Group(group);
            for (int p = 0; p < tabs->count(); ++p) {
                if (!tabs->isTabVisible(p)) continue;
                tabs->setCurrentIndex(p);
                Settle();
                auto* area = qobject_cast<QScrollArea*>(tabs->widget(p));
                ASSERT_NE(area, nullptr);
                const std::string where = FromQ(tabs->objectName()) + " " + FromQ(tabs->tabText(p));
                SCOPED_TRACE(GetParam() + ": " + where);
                visit(*area, where);
                Shoot(*area, group, p);
            }
        }
    }

    void Shoot(QScrollArea& area, int group, int page) {
        const QByteArray folder = qgetenv("CAISSON_SCREEN_SHOTS");
        if (folder.isEmpty()) return;
        fs::create_directories(folder.toStdString());
        const std::string base = folder.toStdString() + "/" + fs::path(GetParam()).stem().string() + "_ST" +
                                 std::to_string(group) + "_" + std::to_string(page);
        area.verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        w->grab().save(ToQ(base + ".png"));
        if (area.verticalScrollBar()->maximum() > 0 || area.horizontalScrollBar()->maximum() > 0) {
            area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
            area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
            QApplication::processEvents();
            w->grab().save(ToQ(base + "_end.png"));
            area.verticalScrollBar()->setValue(0);
            area.horizontalScrollBar()->setValue(0);
        }
    }
};

// Every number box and every grid cell of the page shows its whole text;
// the number of boxes looked at is added to `boxes`.
void CheckTextsFit(QWidget& page, int& boxes) {
    for (QLineEdit* box : page.findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(&page) || !IsNumberText(box->text())) continue;
        ++boxes;
        EXPECT_TRUE(FitsBox(*box, box->text())) << FromQ(box->objectName()) << " shows only part of "
                                                << FromQ(box->text()) << " (room " << TextRoom(*box) << " px)";
        // The widest value of the same format the quantity takes.
        const QString wide = WideNumber(box->text());
        EXPECT_TRUE(FitsBox(*box, wide)) << FromQ(box->objectName()) << " cannot show " << FromQ(wide);
    }
    for (screens::FlexGrid* grid : page.findChildren<screens::FlexGrid*>()) {
        if (!grid->isVisibleTo(&page)) continue;
        for (int r = 0; r < grid->Rows(); ++r) {
            for (int c = 0; c < grid->Cols(); ++c) {
                const QString text = ToQ(grid->TextMatrix(r, c));
                if (text.isEmpty()) continue;
                EXPECT_TRUE(FitsCell(*grid, c, text)) << FromQ(grid->objectName()) << " cell (" << r << ", " << c
                                                      << ") shows only part of " << FromQ(text);
            }
        }
        for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
            EXPECT_TRUE(FitsCell(*grid, c, "-1234.567")) << FromQ(grid->objectName()) << " column " << c;
    }
}

// Every control of the page lies where the page's scroll bars reach it,
// shows its caption whole, and is scrolled into view when the Tab key
// brings the focus to it; the scroll bars say where the page stands.
void CheckReach(QScrollArea& area, const std::string& sample, const std::string& where,
                screens::ControlRegistry& reg) {
    QWidget* page = area.widget();
    QWidget* viewport = area.viewport();
    // The option pages of the design conditions fit the window's width:
    // their captions are read without scrolling sideways.
    if (where.rfind("ST1 ", 0) == 0) {
        EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_LE(area.horizontalScrollBar()->maximum(), SidewaysLimit(sample, where))
        << "sideways scrolling, page " << page->width() << " px in " << viewport->width() << " px";
    // The scroll bars reach the far edges of the page.
    EXPECT_GE(area.horizontalScrollBar()->maximum(), page->width() - viewport->width());
    EXPECT_GE(area.verticalScrollBar()->maximum(), page->height() - viewport->height());
    for (const std::string& name : reg.Names()) {
        QWidget& c = reg.Widget(name);
        if (!page->isAncestorOf(&c) || !c.isVisibleTo(page)) continue;
        // Inside every frame around it, up to the page.
        for (QWidget* p = c.parentWidget(); p; p = p->parentWidget()) {
            const QRect r = RectIn(c, *p);
            EXPECT_TRUE(p->rect().contains(r)) << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                               << r.height() << " lies outside " << FromQ(p->objectName()) << " "
                                               << p->width() << "x" << p->height();
            if (p == page) break;
        }
        std::string why;
        EXPECT_TRUE(CaptionWhole(c, why)) << name << ": " << why << " cut, " << c.width() << " of "
                                          << c.sizeHint().width() << " px";
    }
    // The labels that are not controls of their own too: the captions
    // beside the boxes and the headings and notes of some frames.
    for (const QLabel* l : page->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(page) || reg.Has(FromQ(l->objectName()))) continue;
        std::string why;
        EXPECT_TRUE(LabelWhole(*l, why)) << "\"" << FromQ(l->text()) << "\": " << why << " cut, " << l->width()
                                         << "x" << l->height() << " px";
        for (QWidget* p = l->parentWidget(); p; p = p->parentWidget()) {
            const QRect r = RectIn(*l, *p);
            EXPECT_TRUE(p->rect().contains(r)) << "\"" << FromQ(l->text()) << "\" lies outside "
                                               << FromQ(p->objectName());
            if (p == page) break;
        }
    }
    // A scroll bar's handle stands out from its groove: on a page that only
    // just overflows the handle fills most of the groove, and a handle
    // lighter than the groove makes the bit of groove left look like the
    // handle, at the other end.
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        if (!bar->isVisible()) continue;
        const BarLook look = LookOf(*bar);
        EXPECT_LE(look.handle + 24, look.groove) << (bar->orientation() == Qt::Vertical ? "vertical" : "horizontal")
                                                 << " handle " << look.handle << ", groove " << look.groove;
    }
    // The Tab key walks the focus from the page tabs through the page,
    // which scrolls to show each control the focus reaches.
    auto* tabs = qobject_cast<QTabWidget*>(area.parentWidget()->parentWidget());
    ASSERT_NE(tabs, nullptr);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    int focusable = 0;
    for (const QWidget* c : page->findChildren<QWidget*>())
        if (c->isVisibleTo(page) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) ++focusable;
    int visited = 0;
    for (int k = 0; k <= focusable; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        if (f == &area) continue;  // the page itself, whose arrow keys scroll it
        if (!f || !page->isAncestorOf(f)) break;
        ++visited;
        EXPECT_EQ(page->pos(), QPoint(-area.horizontalScrollBar()->value(), -area.verticalScrollBar()->value()))
            << "with the focus on " << FromQ(f->objectName());
        const QRect shown = RectIn(*f, *viewport);
        if (f->width() <= viewport->width() && f->height() <= viewport->height()) {
            EXPECT_TRUE(viewport->rect().contains(shown)) << FromQ(f->objectName()) << " has the focus out of view";
        } else {
            EXPECT_TRUE(viewport->rect().intersects(shown)) << FromQ(f->objectName()) << " has the focus out of view";
        }
    }
    EXPECT_GT(visited, 0) << "the Tab key does not enter the page";
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
}

TEST_P(ScreenFitTest, EveryPageAtTheStartingSize) {
    int boxes = 0;
    ForEachPage([&](QScrollArea& area, const std::string& where) {
        CheckTextsFit(*area.widget(), boxes);
        CheckReach(area, GetParam(), where, w->Screens().Controls());
    });
    EXPECT_GT(boxes, 0);
}

// Beyond the widths of the samples: the values that need the most room.
class WideValueTest : public testsupport::ScreenWindowTest {};

TEST_F(WideValueTest, CycleCountsOfSixDigitsShowWhole) {
    // 1.2e8 cycles of the smallest wave heights over a design life, in
    // thousands: 123456.789.
    Ctl<QRadioButton>("OS(1)").setChecked(true);
    Ctl<QRadioButton>("O係防(2)").setChecked(true);
    w->Toolbar1_ButtonClick(6);
    QApplication::processEvents();
    for (const char* name : {"HiT(0)", "HiT(32)"}) {
        SetText(name, "123456.789");
        EXPECT_TRUE(FitsBox(Ctl<QLineEdit>(name), "123456.789")) << name;
    }
    auto& grid = Ctl<screens::FlexGrid>("FLG_V(0)");
    for (int c = 2; c <= 16; ++c) EXPECT_TRUE(FitsCell(grid, c, "123456.789")) << c;
}

TEST_F(WideValueTest, ANumberLongerThanItsBoxShowsItsLeadingDigits) {
    ShowPage(3, 1);
    // Shown by the program, and typed and left.
    SetText("T反外(21)", "-123456789.000");
    EXPECT_EQ(Ctl<QLineEdit>("T反外(21)").cursorPosition(), 0);
    Focus("T反内(21)");
    Type("-98765432.1");
    EXPECT_GT(Ctl<QLineEdit>("T反内(21)").cursorPosition(), 0);  // typing goes on at the end
    Focus("T反幅(21)");
    EXPECT_EQ(Text("T反内(21)"), "-98765432.100");
    EXPECT_EQ(Ctl<QLineEdit>("T反内(21)").cursorPosition(), 0);
}

// Whether the first character of the box's text is in view: the box has
// been painted (which scrolls its text) with the cursor before the text,
// and the cursor's pixel lies inside the room the text is painted in.
bool StartInView(QLineEdit& box) {
    box.grab();
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.rect = box.rect();
    const QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &box);
    return box.cursorPosition() == 0 && box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() >= room.left();
}

// A value wider than its box never reads as another value: with the focus
// elsewhere the box shows it from its first character, its sign included,
// whether the program wrote it or the engineer typed it (also when leaving
// the box leaves the typed text as it was).
TEST_F(WideValueTest, AnOverlongValueShowsItsSign) {
    w->Toolbar1_ButtonClick(3);
    w->Group(3)->setCurrentIndex(1);  // 底版反力 of a quay wall: T反外(21) ...
    QApplication::processEvents();
    auto& box = Ctl<QLineEdit>("T反外(21)");
    for (const char* text : {"-99999.999", "99999.999", "-123456789.000"}) {
        SCOPED_TRACE(text);
        ASSERT_FALSE(FitsBox(box, text));
        // Typed as it is shown, and left.
        Focus("T反外(21)");
        Type(text);
        Focus("T反内(21)");
        EXPECT_EQ(Text("T反外(21)"), text);
        EXPECT_TRUE(StartInView(box));
        // Written by the program, also the same text again.
        SetText("T反外(21)", text);
        EXPECT_TRUE(StartInView(box));
    }
    // The store and show of the screens.
    core::D().Inp.SlabReaction[1][0].Value1 = -99999.999;
    core::D().Inp.SlabReaction[1][0].Side = 2;
    w->SetValue();
    EXPECT_EQ(Text("T反外(21)"), "-99999.999");
    EXPECT_TRUE(StartInView(box));
}

INSTANTIATE_TEST_SUITE_P(Samples, ScreenFitTest, ::testing::ValuesIn(Samples()), [](const auto& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

}  // namespace
