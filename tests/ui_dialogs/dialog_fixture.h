// Fresh shared data with the defaults of a new project, the scripted
// platform, a main window stand-in for the controls the dialogs read, and
// helpers that reach a dialog's controls by name and type into its boxes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <map>
#include <memory>
#include <string>

#include "core/defaults.h"
#include "core/design_data.h"
#include "platform/qt/qt_platform.h"
#include "rebar/newtek_file.h"
#include "rebar/screen_values.h"
#include "support/scripted.h"
#include "support/typing.h"

namespace dialogtest {

using plat::qt::FromQ;
using plat::qt::ToQ;

// The main window's controls as a test sets them: texts and option buttons
// given here, everything else as the shared data show it.
struct TestScreen : rebar::DataScreenValues {
    std::map<std::string, std::string> text;
    std::map<std::string, bool> option;
    std::string ControlText(const std::string& name) const override {
        auto it = text.find(name);
        return it == text.end() ? DataScreenValues::ControlText(name) : it->second;
    }
    bool OptionSelected(const std::string& name) const override {
        auto it = option.find(name);
        return it == option.end() ? DataScreenValues::OptionSelected(name) : it->second;
    }
};

class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        static const auto fresh = std::make_unique<core::DesignData>();
        core::D() = *fresh;
        core::ResetState();
        core::InitData();
    }

    // The bar diameters and areas of a bar standard, as the main window
    // loads them when the standard is chosen.
    static void UseBarSeries(int standardSw) {
        core::D().Opt.RebarStdSw = static_cast<std::int16_t>(standardSw);
        rebar::SetBarSizes(standardSw);
    }

    // The control `name` of `w`, failing the test when there is none.
    template <typename T>
    static T* Ctl(const QWidget& w, const std::string& name) {
        T* c = w.findChild<T*>(ToQ(name));
        EXPECT_NE(c, nullptr) << "no control " << name;
        return c;
    }
    static std::string Text(const QWidget& w, const std::string& name) {
        QLineEdit* e = Ctl<QLineEdit>(w, name);
        return e ? FromQ(e->text()) : "";
    }
    // Shows the dialog and makes it the active window, so focus moves.
    static void Activate(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Focuses box `name` as the Tab key would, types `text` over its whole
    // text and leaves it for the control `next`.
    static void Type(QWidget& w, const std::string& name, const std::string& text,
                     const std::string& next) {
        QLineEdit* e = Ctl<QLineEdit>(w, name);
        QWidget* to = Ctl<QWidget>(w, next);
        ASSERT_TRUE(e && to);
        e->setFocus(Qt::TabFocusReason);
        testsupport::TypeText(e, text);
        to->setFocus(Qt::TabFocusReason);
    }
    static void Click(const QWidget& w, const std::string& name) {
        QPushButton* b = Ctl<QPushButton>(w, name);
        ASSERT_NE(b, nullptr);
        b->click();
    }

    testsupport::Scripted os;
    TestScreen screen;
};

}  // namespace dialogtest
