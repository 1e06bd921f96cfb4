// The main window loaded with the default project, and helpers to reach
// the controls of the screen transfer by their names.
//
// The input screens are built by several units. A test names the controls
// of other units it relies on (NEED_CONTROLS) and fails when one is
// missing. A stand-in (StandIn) is only made for a name no screen builds,
// never shown. The transfer itself reports every missing control as a
// failure.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <string>

#include "app/screen_transfer.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "support/screen_window.h"
#include "ui/screens/controls.h"

namespace testsupport {

class TransferTest : public ScreenWindowTest {
public:
    bool Has(const std::string& name) { return w->Screens().Controls().Has(name); }
    void Put(const std::string& name, const std::string& text) { SetText(name, text); }
    void Position(const std::string& name, int index) { Ctl<QComboBox>(name).setCurrentIndex(index); }
    // The names of the controls of `names` that are not built yet.
    std::string Missing(std::initializer_list<std::string> names) {
        std::string missing;
        for (const std::string& n : names)
            if (!Has(n)) missing += (missing.empty() ? "" : ", ") + n;
        return missing;
    }
    screens::InputScreens& S() { return w->Screens(); }
    void SetChecked(const std::string& name, bool on) { Ctl<QCheckBox>(name).setChecked(on); }
    void Select(const std::string& name) { Ctl<QRadioButton>(name).setChecked(true); }
    bool Checked(const std::string& name) {
        if (auto* r = qobject_cast<QRadioButton*>(&Ctl(name))) return r->isChecked();
        return Ctl<QCheckBox>(name).isChecked();
    }
    std::string Caption(const std::string& name) { return plat::qt::FromQ(Ctl<QLabel>(name).text()); }
    int ListIndex(const std::string& name) { return Ctl<QComboBox>(name).currentIndex(); }

protected:
    // A stand-in for a control that no screen builds yet: a text box, a
    // list of `items`, a check box, or the buttons first..last of an option
    // group (in a frame of their own, so they exclude each other).
    void StandInBox(const std::string& name, const std::string& text = "") {
        if (Has(name)) return;
        auto* box = new QLineEdit(plat::qt::ToQ(text), StandInParent());
        w->Screens().Controls().Add(name, box);
    }
    void StandInList(const std::string& name, std::initializer_list<const char*> items, int index) {
        if (Has(name)) return;
        auto* combo = new QComboBox(StandInParent());
        for (const char* it : items) combo->addItem(plat::qt::ToQ(it));
        combo->setCurrentIndex(index);
        w->Screens().Controls().Add(name, combo);
    }
    void StandInCheck(const std::string& name) {
        if (!Has(name)) w->Screens().Controls().Add(name, new QCheckBox(StandInParent()));
    }
    void StandInLabel(const std::string& name) {
        if (!Has(name)) w->Screens().Controls().Add(name, new QLabel(StandInParent()));
    }
    void StandInGroup(const std::string& group, int first, int last) {
        if (Has(screens::ElementName(group, first))) return;
        auto* frame = new QGroupBox(StandInParent());
        for (int i = first; i <= last; ++i)
            w->Screens().Controls().Add(screens::ElementName(group, i), new QRadioButton(frame));
    }

    int Get(int step, int mode) { return app::GetValueStep(S(), step, mode); }
    void Set(int step) { app::SetValueStep(S(), step); }
    void SetSteps(std::initializer_list<int> steps) {
        for (int s : steps) Set(s);
    }

private:
    QWidget* StandInParent() {
        if (!standIns_) {
            standIns_ = new QWidget(w.get());
            standIns_->hide();
        }
        return standIns_;
    }
    QWidget* standIns_ = nullptr;
};

}  // namespace testsupport

// Fails the test when a control it needs is not on the screens.
#define NEED_CONTROLS(...)                                                      \
    do {                                                                        \
        const std::string missing_ = Missing({__VA_ARGS__});                    \
        ASSERT_TRUE(missing_.empty()) << "controls not on the screens: " << missing_; \
    } while (0)
