// The main window, the splash and the version window on the offscreen
// platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "app/main_window.h"
#include "app/splash.h"
#include "app/version_window.h"
#include "platform/qt/qt_platform.h"
#include "shell_fixture.h"
#include "support/qt_app.h"

namespace {

using namespace shelltest;
using plat::qt::ToQ;

class MainWindowTest : public ShellTest {
protected:
    QAction* Item(const char* name) const { return w.findChild<QAction*>(ToQ(name)); }
    app::frmMain w;
};

TEST_F(MainWindowTest, ShownWithMenusToolbarsAndTabs) {
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.windowTitle(), ToQ(plat::Plat().appTitle + " -無題"));
    EXPECT_EQ(w.objectName(), "frmMain");
    ASSERT_NE(w.findChild<QStatusBar*>("SB1"), nullptr);

    const QStringList menus = {"ファイル(&F)", "入力(&I)", "計算(&K)", "配筋編集(&E)", "検討(&C)",
                               "ヘルプ(&H)"};
    QStringList shown;
    for (QAction* a : w.menuBar()->actions()) shown << a->text();
    EXPECT_EQ(shown, menus);

    const struct {
        const char* name;
        const char* caption;
    } items[] = {
        {"new_data", "新規作成(&N)"}, {"open_data", "開く(&O)"},
        {"save_data", "上書き保存(&S)"}, {"addsave_data", "名前を付けて保存(&A)"},
        {"dov_end", "システムの終了(&X)"}, {"mnuInput(1)", "設計条件(&S)"},
        {"mnuInput(6)", "疲労限界(&H)"}, {"mnuKeiChou(2)", "修正配筋(&R)"},
        {"mnuHEdit", "配筋編集(&E)"}, {"Help(3)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"},
        {"Help(7)", "起動時に最新バージョンをチェック"},
    };
    for (const auto& it : items) {
        QAction* a = Item(it.name);
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->text(), ToQ(it.caption)) << it.name;
    }
    for (int i = 0; i <= 5; ++i) {
        QAction* a = w.findChild<QAction*>(QString("mnuRecentFile(%1)").arg(i));
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isVisible());  // the store is empty
    }

    const struct {
        const char* group;
        QStringList pages;
    } groups[] = {
        {"ST1", {"設計条件(1)", "設計条件(2)", "設計条件(3)", "設計条件(4)", "設計条件(5)",
                 "設計条件(6)", "限界"}},
        {"ST2", {"堤体寸法（1）", "堤体寸法（2）"}},
        {"ST3", {"揚圧力", "底版反力", "波圧", "土圧", "載荷重", "動水圧"}},
        {"ST4", {"係数１", "係数２", "係数３"}},
        {"ST5", {"配筋編集(1)", "配筋編集(2)"}},
        {"ST6", {"最大波高", "最大波高除く各波高", "最大波高－堤頭側", "最大波高以外－堤頭側"}},
    };
    for (const auto& g : groups) {
        auto* tabs = w.findChild<QTabWidget*>(g.group);
        ASSERT_NE(tabs, nullptr) << g.group;
        QStringList pages;
        for (int i = 0; i < tabs->count(); ++i) pages << tabs->tabText(i);
        EXPECT_EQ(pages, g.pages) << g.group;
        EXPECT_EQ(tabs->isVisible(), std::string(g.group) == "ST1") << g.group;
    }

    // The design-condition group is on show with its button pressed; the
    // result commands wait for a calculation.
    EXPECT_EQ(w.CurInputBtn(), 1);
    EXPECT_TRUE(w.ToolbarButton(1, 1)->isChecked());
    EXPECT_FALSE(w.ToolbarButton(1, 4)->isEnabled());
    EXPECT_FALSE(w.ToolbarButton(2, 7)->isEnabled());
    EXPECT_FALSE(Item("mnuKeiChou(2)")->isEnabled());
    EXPECT_FALSE(Item("mnuHEdit")->isEnabled());
    EXPECT_EQ(w.ToolbarButton(2, 3)->text(), ToQ("上書き保存"));
    EXPECT_TRUE(w.ToolbarButton(2, 4)->isSeparator());

    // Toolbar1 buttons show their groups; button 5 the factors (ST4).
    w.Toolbar1_ButtonClick(5);
    EXPECT_TRUE(w.Group(4)->isVisible());
    EXPECT_FALSE(w.Group(1)->isVisible());
    EXPECT_TRUE(w.ToolbarButton(1, 5)->isChecked());
    EXPECT_FALSE(w.ToolbarButton(1, 1)->isChecked());

    // Nothing changed: the window closes without a question.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(os.msgBoxes.empty());
}

// The options button below the tabs opens frm枠外オプション modally, owned
// by the main window; what it stores, and whether the project then counts as
// changed, is the dialog's.
TEST_F(MainWindowTest, TheOptionsButtonBelowTheTabsOpensTheOptionsDialog) {
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    w.show();
    auto* button = w.findChild<QPushButton*>(ToQ("cmp枠外オプション"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), ToQ("枠外オプション"));
    EXPECT_TRUE(button->isVisible());
    QString opened;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        opened = dialog->objectName();
        owner = dialog->parentWidget();
        dialog->findChild<QRadioButton*>(ToQ("O自動(2)"))->setChecked(true);
        dialog->findChild<QPushButton*>("cmd_ok")->click();
    });
    button->click();
    EXPECT_EQ(opened, ToQ("frm枠外オプション"));
    EXPECT_EQ(owner, &w);
    EXPECT_EQ(core::D().Opt.AutoRebarRuleSw, 2);
}

// Whether a signal of `o` has a receiver (isSignalConnected is protected;
// a pointer to it taken through a class derived from QObject may be called
// on any object).
struct SignalProbe : QObject {
    static bool Connected(const QObject* o, const QMetaMethod& signal) {
        return (o->*(&SignalProbe::isSignalConnected))(signal);
    }
};

// A button that does nothing misleads: every push button of the window and
// of its tab pages answers a click, and the window has one
// "枠外オプション" button, below the tabs.
TEST_F(MainWindowTest, EveryPushButtonOfTheWindowAndItsPagesIsConnected) {
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    const QMetaMethod kinds[] = {
        QMetaMethod::fromSignal(&QAbstractButton::clicked),
        QMetaMethod::fromSignal(&QAbstractButton::pressed),
        QMetaMethod::fromSignal(&QAbstractButton::released),
        QMetaMethod::fromSignal(&QAbstractButton::toggled),
    };
    const QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
    ASSERT_GT(buttons.size(), 50);  // the pages are built
    for (QPushButton* b : buttons) {
        bool connected = false;
        for (const QMetaMethod& m : kinds) connected = connected || SignalProbe::Connected(b, m);
        EXPECT_TRUE(connected) << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
    }
    int options = 0;
    for (QPushButton* b : buttons) options += b->text() == ToQ("枠外オプション") ? 1 : 0;
    EXPECT_EQ(options, 1);
}

TEST_F(MainWindowTest, CloseQuestionCancelKeepsTheWindow) {
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    w.show();
    core::D().State.ChangedSw = 1;
    os.QueueMsgBox(plat::ID_CANCEL, app::kSaveQuestion);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());

    os.QueueMsgBox(plat::ID_NO, app::kSaveQuestion);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, StartUpOptionToggledAndStoredAtClose) {
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    QAction* check = Item("Help(7)");
    EXPECT_FALSE(check->isChecked());
    check->trigger();
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(core::D().State.VerCheckFlg);
    Item("dov_end")->trigger();
    EXPECT_EQ(os.settings.GetSetting("Settings", "VerCheckFlag", ""), "True");
}

TEST_F(MainWindowTest, RecentFilesReachTheMenu) {
    os.settings.SaveSetting("Recent Files", "RecentFile1", "/w/R&D/A1.dov");
    ASSERT_EQ(w.Form_Load(prog.path()), 0);
    EXPECT_TRUE(Item("mnuRecentFile(0)")->isVisible());
    EXPECT_TRUE(Item("mnuRecentFile(1)")->isVisible());
    EXPECT_EQ(Item("mnuRecentFile(1)")->text(), "/w/R&&D/A1.dov");
    EXPECT_FALSE(Item("mnuRecentFile(2)")->isVisible());
    EXPECT_EQ(w.State().recent.caption[1], "/w/R&D/A1.dov");
}

TEST_F(MainWindowTest, VersionAndSplashWindows) {
    core::D().Pres.SysVerText = "1.2.3";
    app::frmSplash splash;
    EXPECT_EQ(splash.lblVersion->text(), ToQ("ﾊﾞｰｼﾞｮﾝ 1.2.3"));
    EXPECT_EQ(splash.lblProductName->text(), ToQ(plat::Plat().appTitle));

    app::frmAbout about(&w);
    EXPECT_EQ(about.windowTitle(), ToQ(plat::Plat().appTitle + "のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.lblVersion->text(), ToQ("ﾊﾞｰｼﾞｮﾝ 1.2.3"));
    EXPECT_TRUE(about.isModal());
    EXPECT_TRUE(about.Text5->isReadOnly());

    // The web address goes to the desktop on every click and turns purple.
    about.Text5->setText("https://example.invalid/");
    os.QueueDesktop(false);
    os.QueueDesktop(true);
    about.Text5_Click();
    about.Text5_Click();
    EXPECT_EQ(os.openedDocuments, (std::vector<std::string>{"https://example.invalid/",
                                                            "https://example.invalid/"}));
    EXPECT_EQ(about.Text5->palette().color(QPalette::Text), QColor(128, 0, 128));
    EXPECT_TRUE(os.msgBoxes.empty());  // a failed open shows nothing
}

}  // namespace
