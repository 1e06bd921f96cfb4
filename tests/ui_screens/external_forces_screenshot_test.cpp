// Pictures of the external-force pages as a person sees them, for a look by
// eye: with CAISSON_SCREEN_SHOTS naming a folder, every offered page of a
// quay wall under the allowable-stress method and of a breakwater head
// caisson under the limit-state method (H19, a named arbitrary tide) is
// grabbed into a PNG there. Without it the test is skipped.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QRadioButton>
#include <QCheckBox>

#include <filesystem>

#include "support/screen_window.h"
#include "ui/screens/design_options.h"

namespace {

class ExternalForceShotTest : public testsupport::ScreenWindowTest {
protected:
    void Select(const std::string& name) { Ctl<QRadioButton>(name).setChecked(true); }
    void Grab(const std::string& folder, const std::string& prefix) {
        w->mnuInput_Click(3);
        for (int p = 0; p <= 5; ++p) {
            if (!w->Screens().IsPageOffered(3, p)) continue;
            w->Group(3)->setCurrentIndex(p);
            QApplication::processEvents();
            w->grab().save(QString::fromStdString(folder + "/" + prefix + "_" + std::to_string(p) + ".png"));
        }
    }
};

TEST_F(ExternalForceShotTest, EveryPageIsGrabbedIntoAPicture) {
    const QByteArray folder = qgetenv("CAISSON_SCREEN_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAISSON_SCREEN_SHOTS names no folder";
    std::filesystem::create_directories(folder.toStdString());
    const std::string dir = folder.toStdString();

    Select("OS(0)");
    Select("O係防(1)");
    Select("O静(2)");
    screens::cmdSName_Click(w->Screens(), 0);
    Grab(dir, "quay_asd");

    Select("OS(1)");
    Ctl<QCheckBox>("ChkK2007").setChecked(true);
    Select("O係防(2)");
    Select("O函(1)");
    screens::cmdSName_Click(w->Screens(), 1);
    SetText("txtNName", "朔望平均満潮位");
    Grab(dir, "breakwater_head_lsd");
}

}  // namespace
