// What the program does by itself marks nothing as changed: opening a
// project, showing every page of every tab group, clicking the case
// options of the pressure rows, showing the data again (SetValue), storing
// the screens as the calculation does (GetValue) and 新規. The save
// question is then not asked: an unexpected box fails the test on the
// scripted platform.
#include <gtest/gtest.h>

#include <QRadioButton>

#include <string>

#include "change_fixture.h"

namespace {

using core::D;

class UnchangedProjectTest : public testsupport::ChangeTest {
protected:
    // Every tab group chosen on the tab toolbar, every page offered
    // clicked, and on it every case option shown clicked: nothing changed
    // after any of them.
    void ShowEveryPage(const std::string& project) {
        for (const auto& [button, n] : testsupport::kGroupButtons) {
            if (!ChooseGroup(button)) continue;
            EXPECT_FALSE(Changed()) << project << ": group " << n << " shown";
            for (int p = 0; p < w->Group(n)->count(); ++p) {
                if (!ClickTab(n, p)) continue;
                EXPECT_FALSE(Changed()) << project << ": page " << p << " of group " << n;
                for (const std::string& name : S().Controls().Names()) {
                    const std::string base = testsupport::Base(name);
                    if (base != "O_tD" && base != "O_th") continue;
                    auto& option = Ctl<QRadioButton>(name);
                    if (!option.isVisible() || !option.isEnabled()) continue;
                    QTest::mouseClick(&option, Qt::LeftButton, Qt::NoModifier, option.rect().center());
                    QApplication::processEvents();
                    EXPECT_FALSE(Changed()) << project << ": " << name << " clicked";
                }
            }
        }
    }
};

TEST_F(UnchangedProjectTest, OpeningShowingAndStoringMarkNothing) {
    EXPECT_FALSE(Changed()) << "the program as it starts";
    for (const auto& sample : testsupport::SampleProjects()) {
        const std::string project = sample.stem().string();
        OpenSample(project);  // 開く on an unchanged project: no question
        EXPECT_FALSE(Changed()) << project << " opened";
        ShowEveryPage(project);
        w->SetValue();
        EXPECT_FALSE(Changed()) << project << ": SetValue";
        w->GetValue();
        EXPECT_EQ(D().State.ChangedSw, 0) << project << ": GetValue";
        EXPECT_FALSE(Changed()) << project << ": GetValue";
    }
    // 新規 on an unchanged project: no question, and the new project is
    // unchanged; closing asks nothing either.
    w->Toolbar2_ButtonClick(1);
    EXPECT_EQ(w->State().fileName, app::kUntitled);
    EXPECT_FALSE(Changed()) << "新規";
    ShowEveryPage(app::kUntitled);
    EXPECT_TRUE(os.msgBoxes.empty());
    EXPECT_TRUE(w->close());
}

}  // namespace
