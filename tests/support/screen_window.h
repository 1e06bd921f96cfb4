// The main window loaded, shown and active on the offscreen platform, so
// that focus events arrive as they do for a person at the screen. The
// helpers reach controls by their names and move the focus for real:
//
//     ShowPage(1, 1);               // ST1, page "設計条件(2)"
//     Focus("T単重(1)");             // a mouse click into the box
//     Type("12abc");                // keys typed into the focused control
//     Focus("T単重(2)");             // leaves the first box
//     EXPECT_EQ(Text("T単重(1)"), "12.00");
//
// A control name the registry does not know fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "core/design_data.h"
#include "platform/qt/qt_platform.h"
#include "support/scripted.h"
#include "support/tempdir.h"
#include "ui/screens/controls.h"

namespace testsupport {

class ScreenWindowTest : public ::testing::Test {
protected:
    ScreenWindowTest() : savedCwd_(std::filesystem::current_path()) {
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(CAISSON_SOURCE_DIR) / "tables"))
            std::filesystem::copy_file(e.path(), prog.path() / e.path().filename());
        screens::ControlRegistry::SetFailureHandler(
            [](const std::string& message) { ADD_FAILURE() << message; });
        w = std::make_unique<app::frmMain>();
    }
    ~ScreenWindowTest() override {
        w.reset();
        screens::ControlRegistry::SetFailureHandler(nullptr);
        std::error_code ec;
        std::filesystem::current_path(savedCwd_, ec);
    }

    void SetUp() override {
        ASSERT_EQ(w->Form_Load(prog.path()), 0);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    template <class W = QWidget>
    W& Ctl(const std::string& name) {
        return w->Screens().Controls().Get<W>(name);
    }

    // Group n (1..6) shown with page p, as the engineer would choose it.
    void ShowPage(int n, int p) {
        w->Screens().ShowGroup(n);
        w->Group(n)->setCurrentIndex(p);
        QApplication::processEvents();
    }

    // Moves the focus to a control with a mouse click, as a person does;
    // a control that a click does not focus (a tab group) gets it as the
    // Tab key would give it.
    void Focus(const std::string& name) {
        QWidget& c = Ctl(name);
        QTest::mouseClick(&c, Qt::LeftButton, Qt::NoModifier, ClickPoint(c));
        QApplication::processEvents();
        if (!Holds(c)) {
            c.setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        EXPECT_TRUE(Holds(c)) << "no focus on " << name;
    }

    // Keys typed into the control that has the focus.
    void Type(const std::string& text) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f, plat::qt::ToQ(text));
        QApplication::processEvents();
    }

    std::string Text(const std::string& name) { return plat::qt::FromQ(Ctl<QLineEdit>(name).text()); }
    void SetText(const std::string& name, const std::string& text) {
        Ctl<QLineEdit>(name).setText(plat::qt::ToQ(text));
    }
    std::string Selected(const std::string& name) {
        return plat::qt::FromQ(Ctl<QLineEdit>(name).selectedText());
    }

    testsupport::TempDir prog;  // the program folder
    testsupport::Scripted os;
    std::unique_ptr<app::frmMain> w;

private:
    static bool Holds(const QWidget& c) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == &c || f == c.focusProxy());
    }
    // Near the right end of a box, so the click lands after its text.
    static QPoint ClickPoint(const QWidget& c) { return QPoint(c.width() - 4, c.height() / 2); }

    std::filesystem::path savedCwd_;
};

}  // namespace testsupport
