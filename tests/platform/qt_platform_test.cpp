// The Qt services that can run offscreen without a person at the screen.
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "support/qt_app.h"
#include "support/tempdir.h"

using namespace plat::qt;
using testsupport::TempDir;

namespace {

// Writes a shell script with a shebang and gives the owner full rights, so RunAndWait can start it
// as a program; files written with dir.Write alone serve as non-programs.
void WriteScript(const TempDir& dir, const std::string& name, const std::string& body) {
    dir.Write(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
}

}  // namespace

// ---- Settings ------------------------------------------------------------------------

TEST(QtSettingsStore, ValuesSurviveInSectionsOfTheStore) {
    TempDir dir;
    // Both QtSettings objects below open this same path, which is how the second one sees what the
    // first wrote.
    const QString ini = PathToQ(dir / "Dov_win.ini");
    {
        // The inner scope ends this object's life before the second one opens the file, standing
        // for one run of the program ending; values with non-ASCII text and a comma check that
        // they come back unchanged.
        QtSettings s(ini);
        EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), "False");
        s.SaveSetting("Settings", "VerCheckFlag", "True");
        s.SaveSetting("Recent Files", "RecentFile1", "/home/u/設計/A1.dov");
        s.SaveSetting("Recent Files", "RecentFile2", "/home/u/B, 2.dov");
    }
    QtSettings s(ini);  // a later run of the program
    EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), "True");
    using KV = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(s.GetAllSettings("Recent Files"),
              (KV{{"RecentFile1", "/home/u/設計/A1.dov"}, {"RecentFile2", "/home/u/B, 2.dov"}}));
    s.DeleteSetting("Recent Files", "RecentFile1");
    EXPECT_EQ(s.GetSetting("Recent Files", "RecentFile1", ""), "");
    // A section that was never written yields an empty list, not an error.
    EXPECT_TRUE(s.GetAllSettings("Nothing").empty());
}

// ---- Programs ----------------------------------------------------------------------------

TEST(QtProcessesRun, ExitCodesAndMissingPrograms) {
    TempDir dir;
    // Each script reports its check through its exit code: Tool always exits 5, inwork exits 7
    // only if marker is in its current folder, and args exits 9 only when both arguments arrive
    // whole, with the space, quotes, semicolon and $(x) unexpanded.
    WriteScript(dir, "Tool", "exit 5");
    WriteScript(dir, "inwork", "test -f marker && exit 7; exit 1");
    dir.Write("marker", "");
    WriteScript(dir, "args", "[ \"$1\" = 'a b;$(x)' ] && [ \"$2\" = '/PDTOPEN' ] && exit 9; exit 1");
    // Has an .exe name but no execute bit and no shebang, so it must be refused as not a program.
    dir.Write("plain.exe", "not a program");

    struct Case {
        const char* name;
        std::filesystem::path program;
        std::vector<std::string> args;
        bool started;
        int exitCode;
    } cases[] = {
        {"exit 3", "/bin/sh", {"-c", "exit 3"}, true, 3},
        {"exit 0", "/bin/sh", {"-c", "exit 0"}, true, 0},
        {"Windows name, other case", "TOOL.EXE", {}, true, 5},
        {"runs in the working folder", "inwork", {}, true, 7},
        {"arguments reach it unchanged", "args", {"a b;$(x)", "/PDTOPEN"}, true, 9},
        {"crash has no exit code", "/bin/sh", {"-c", "kill -9 $$"}, true, -1},
        {"missing", "AutoVerUp.exe", {}, false, 0},
        {"missing absolute", "/nonexistent/不等沈下.EXE", {}, false, 0},
        {"not a program", "plain.exe", {}, false, 0},
    };
    // One QtProcesses runs every case in turn with the temporary folder as working directory; a
    // child killed by a signal still counts as started but has exitCode -1, and a refused start
    // must come with a non-empty error.
    QtProcesses p;
    for (const Case& c : cases) {
        const auto t0 = std::chrono::steady_clock::now();
        const plat::ProcessResult r =
            p.RunAndWait(c.program, c.args, dir.path(), plat::WaitStyle::PollWithPause10);
        EXPECT_EQ(r.started, c.started) << c.name << ": " << r.error;
        if (c.started) EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        else EXPECT_FALSE(r.error.empty()) << c.name;
        // Bounds each run's wall time at 20 seconds, so a wait that returns very late still fails
        // the case by name.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20)) << c.name;
    }
}

TEST(QtProcessesRun, MissingProgramIsNamedInTheMessage) {
    TempDir dir;
    const plat::ProcessResult r =
        QtProcesses().RunAndWait("不等沈下.EXE", {}, dir.path(), plat::WaitStyle::PollNoPause);
    EXPECT_FALSE(r.started);
    EXPECT_NE(r.error.find("不等沈下.EXE"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("見つかりません"), std::string::npos) << r.error;
}

// FindProgram looks a name up in the given folder ignoring letter case, trying it both with and
// without .exe; an absolute path is looked up in its own folder rather than the one given, and no
// match gives an empty path.
TEST(QtProcessesRun, FindProgramWithOrWithoutExe) {
    TempDir dir;
    dir.Write("AutoVerUp", "");
    dir.Write("ViewQOR2007.exe", "");
    EXPECT_EQ(FindProgram("AutoVerUp.exe", dir.path()), dir / "AutoVerUp");
    EXPECT_EQ(FindProgram("autoverup.EXE", dir.path()), dir / "AutoVerUp");
    EXPECT_EQ(FindProgram("ViewQOR2007", dir.path()), dir / "ViewQOR2007.exe");
    EXPECT_EQ(FindProgram("viewqor2007.exe", dir.path()), dir / "ViewQOR2007.exe");
    EXPECT_EQ(FindProgram(dir / "AutoVerUp.exe", "/"), dir / "AutoVerUp");
    EXPECT_TRUE(FindProgram("none.exe", dir.path()).empty());
}

// ---- Message boxes ------------------------------------------------------------------------

TEST(QtMessageBox, ClassicStyles) {
    using SB = QMessageBox::StandardButton;
    struct Case {
        int style;
        std::vector<SB> buttons;
        QMessageBox::Icon icon;
        SB defaultButton;
        SB escapeButton;
    } cases[] = {
        {16, {SB::Ok}, QMessageBox::Critical, SB::Ok, SB::Ok},
        {64, {SB::Ok}, QMessageBox::Information, SB::Ok, SB::Ok},
        {48, {SB::Ok}, QMessageBox::Warning, SB::Ok, SB::Ok},
        {49, {SB::Ok, SB::Cancel}, QMessageBox::Warning, SB::Ok, SB::Cancel},
        {51, {SB::Yes, SB::No, SB::Cancel}, QMessageBox::Warning, SB::Yes, SB::Cancel},
        {4 + 32 + 256, {SB::Yes, SB::No}, QMessageBox::Question, SB::No, SB::No},
        {0, {SB::Ok}, QMessageBox::NoIcon, SB::Ok, SB::Ok},
    };
    // Each classic style number must yield the listed buttons, icon, default and escape button;
    // for example 4 + 32 + 256 gives Yes and No with No as both default and escape.
    for (const Case& c : cases) {
        // The box is only built, not shown, so its properties can be read without anyone clicking.
        auto box = MakeMessageBox("x", c.style, "ロードエラー", nullptr);
        QMessageBox::StandardButtons expected;
        for (SB b : c.buttons) expected |= b;
        EXPECT_EQ(box->standardButtons(), expected) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton)) << c.style;
        EXPECT_EQ(box->escapeButton(), box->button(c.escapeButton)) << c.style;
        EXPECT_EQ(box->windowTitle(), "ロードエラー");
    }
}

TEST(QtMessageBox, TextTitleAndAnswers) {
    // A lone carriage return and a CR LF pair both become one newline, and plain-text format makes
    // the <b> tags show literally; an empty title falls back to the application title.
    auto box = MakeMessageBox("前回の計算より\r前回の<b>結果</b>\r\nです", 64, "", nullptr);
    EXPECT_EQ(box->text(), "前回の計算より\n前回の<b>結果</b>\nです");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->windowTitle(), ToQ(plat::Plat().appTitle));
    // AnswerOfButton maps each Qt standard button to the ID_ answer that MsgBox returns.
    EXPECT_EQ(AnswerOfButton(QMessageBox::Ok), plat::ID_OK);
    EXPECT_EQ(AnswerOfButton(QMessageBox::Cancel), plat::ID_CANCEL);
    EXPECT_EQ(AnswerOfButton(QMessageBox::Yes), plat::ID_YES);
    EXPECT_EQ(AnswerOfButton(QMessageBox::No), plat::ID_NO);
}

TEST(QtMessageBox, ShownBoxReturnsTheClickedAnswer) {
    // A timer plays the user: it clicks "No" once the box is up.
    QTimer clicker;
    // Fires from the event loop the modal box runs and clicks No on whichever message box is the
    // active modal widget; before the box is up it finds none and does nothing.
    QObject::connect(&clicker, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    clicker.start(10);
    // MsgBox blocks in the box's own loop until the timer clicks, then returns the answer for No.
    EXPECT_EQ(QtMessages().MsgBox("保存しますか？", 4 + 32, "計算確認"), plat::ID_NO);
}

// Qt's own buttons in Japanese, as the engineer reads every other text.
TEST(QtMessageBox, StandardButtonsInJapanese) {
    // The assertion stops the test with a hint naming the translation file when it cannot be
    // loaded.
    ASSERT_TRUE(InstallJapaneseQtTexts()) << "qtbase_ja.qm (qt6-translations-l10n) is missing";
    auto box = MakeMessageBox("データが変更されています、保存しますか？", 51, "", nullptr);
    box->show();  // the buttons take their texts when the box is shown
    // Only the start of each text is compared, so anything Qt appends after the word does not
    // matter.
    EXPECT_TRUE(box->button(QMessageBox::Yes)->text().startsWith("はい"));
    EXPECT_TRUE(box->button(QMessageBox::No)->text().startsWith("いいえ"));
    EXPECT_TRUE(box->button(QMessageBox::Cancel)->text().startsWith("キャンセル"));
    box->hide();
}

// ---- File dialog filters -------------------------------------------------------------------

TEST(QtFileDialogFilter, ClassicFiltersInQtForm) {
    struct Case {
        const char* classic;
        QStringList qt;
    } cases[] = {
        {"ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)|*.dov", {"ﾃﾞｰﾀ ﾌｧｲﾙ (*.dov)"}},
        {"ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)|*.ksn", {"ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)"}},
        {"データ|*.dov;*.DOV|全て|*.*", {"データ (*.dov *.DOV)", "全て (*.*)"}},
        {"", {}},
        {"odd|", {"odd ()"}},
    };
    // QtNameFilters reads the classic string as label|patterns pairs, writing each pair as the
    // label followed by its semicolon-separated patterns joined by spaces in parentheses; an empty
    // string gives no filters and a label without patterns gets empty parentheses.
    for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.classic), c.qt) << c.classic;
}

// ---- Desktop ----------------------------------------------------------------------------------

TEST(QtDesktopOpen, OnlyAddressesAndDocuments) {
    TempDir dir;
    dir.Write("ｹｰｿﾝ操作説明.pdf", "%PDF");
    dir.Write("update.exe", "MZ");
    WriteScript(dir, "history", "echo");
    const std::string pdf = (dir / "ｹｰｿﾝ操作説明.pdf").string();
    struct Case {
        std::string what;
        bool allowed;
    } cases[] = {
        {"https://example.com/history.html", true},
        {"http://example.com/", true},
        {"http://", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {pdf, true},
        {"file://" + pdf, true},
        {(dir / "missing.pdf").string(), false},
        {(dir / "update.exe").string(), false},
        {(dir / "history").string(), false},
        {dir.path().string(), false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DocumentMayBeOpened(c.what), c.allowed) << c.what;
}

// ---- Pointer, instance, installing ------------------------------------------------------------

TEST(QtBusyPointer, SetAndRestoredOnce) {
    // Two SetBusy(true) calls and one SetBusy(false) must leave no override cursor, so a repeated
    // busy request is not pushed onto Qt's override-cursor stack a second time.
    QtCursor c;
    c.SetBusy(true);
    c.SetBusy(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    c.SetBusy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtInstance, SecondGuardIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    const QString lock = PathToQ(dir / "Dov_win.lock");
    // Held through a unique_ptr so reset() can end the first guard mid-test and release its lock.
    auto first = std::make_unique<QtInstanceGuard>(lock);
    EXPECT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire());  // asking again keeps it
    QtInstanceGuard second(lock);
    // A second guard on the same lock path is refused while the first still holds it.
    EXPECT_FALSE(second.TryAcquire());
    first.reset();
    // Once the first guard is gone, the same second guard succeeds on a later try.
    EXPECT_TRUE(second.TryAcquire());
}

TEST(QtInstall, AllServicesInstalled) {
    // Saved so the global platform can be pointed back away from q's services before q is
    // destroyed.
    const plat::Platform saved = plat::Plat();
    {
        QtPlatform q;
        // Points the global platform at q's own member services while keeping the application
        // title already set.
        InstallQtPlatform(q);
        EXPECT_EQ(plat::Plat().messages, &q.messages);
        EXPECT_EQ(plat::Plat().settings, &q.settings);
        EXPECT_EQ(plat::Plat().processes, &q.processes);
        EXPECT_EQ(plat::Plat().instance, &q.instance);
        EXPECT_EQ(plat::Plat().appTitle, saved.appTitle);
        // Must run inside the scope, since the global platform holds pointers into q, which dies
        // at the closing brace.
        plat::SetPlatform(saved);
    }
}
