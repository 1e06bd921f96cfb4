// Five projects, each saved once through the screens, then opened, shown,
// compared and saved again: the compare finds no difference and the second
// save writes the very same files.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/companion_file.h"
#include "core/project_file.h"
#include "rebar/screen_values.h"
#include "support/tempdir.h"
#include "transfer_fixture.h"
#include "ui/screens/dimensions.h"

namespace {

namespace fs = std::filesystem;
using core::D;

// Reads the whole file in binary mode, so the later comparison is byte for byte, with no newline
// translation.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Project {
    // Names the test case and tags the byte-compare failures.
    const char* name;
    const char* source;  // in tests/calc/projects
    std::function<void()> data;                          // before the show
    std::function<void(testsupport::TransferTest&)> screens;  // edits on the screens
};

// The parameter indexes kProjects, 0 to 4.
class RoundTripTest : public testsupport::TransferTest, public ::testing::WithParamInterface<int> {
protected:
    // GetValue mode 0, SetValue and the project written at `path`, as Save
    // does.
    void SaveAs(const fs::path& path) {
        D().Path.DataPath = path;
        D().Path.DataBase = core::ProjectBase(path);
        // Mode 0 copies the screens into the data; SetValue then shows the stored data again
        // before writing, in that order.
        app::GetValue(S(), 0);
        app::SetValue(S());
        ASSERT_EQ(core::WriteDataFile(fs::path()), 0);
    }
    testsupport::TempDir dir;
};

// Fills ranks 1 to 4 of one fatigue record and leaves index 0 untouched; scale separates the two
// records: rank 2 gets 20 cycles at scale 1.0 and 10 at 0.5.
void Fatigue(core::FatInputRec& f, double scale) {
    f.TideLevel = 1.5 * scale;
    f.React1 = 20;
    f.React2 = 15;
    f.ReactWidth = 6;
    f.ReactSide = 1;
    for (int r = 1; r <= 4; ++r) {
        f.Cycles[r] = 10.0 * r * scale;
        f.HD[r] = 7.0 - r;
        f.CrestWidth[r] = 5 + r;
        f.CrestReact1[r] = 30 + r;
        f.CrestReact2[r] = 30 + r;  // an equal pair
        f.CrestSide[r] = 1;
        f.TroughReact1[r] = 12;
        f.TroughReact2[r] = 4;
        f.TroughWidth[r] = 3;
        f.TroughSide[r] = 2;
        f.CrestUplift[r] = 8.25;
        f.TroughUplift[r] = -2.5;
        for (int k = 1; k <= 10; ++k) {
            // Only the first three positions carry data: k = 1 to 3 give positions 4, 3, 2 and
            // forces 35, 30, 25; the rest are -999 and 0.
            f.WavePos[r][k] = k <= 3 ? 5.0 - k : -999;
            f.WaveForce[r][k] = k <= 3 ? 40.0 - 5 * k : 0;
        }
    }
}

// Five entries, matching Range(0, 5) below.
const Project kProjects[] = {
    {"QuayWallAllowableStress", "quay_wall.dov", [] {}, [](auto&) {}},
    {"QuayWallLimitStateH19Tcvn", "quay_wall_lsd.dov", [] {},
     [](auto& t) {
         t.Select("OS(1)");
         t.SetChecked("ChkK2007", true);
         t.Select("OKikaku(1)");
     }},
    {"StandardBreakwaterH11", "breakwater_head.dov", [] {},
     [](auto& t) {
         t.Select("O函(0)");
         t.SetChecked("ChkK2007", false);
     }},
    {"HeadBreakwaterWithFatigueRanks", "breakwater_head.dov",
     [] {
         Fatigue(D().Inp.FatInput[0], 1.0);
         Fatigue(D().Inp.FatInput[1], 0.5);
     },
     [](auto& t) {
         t.Select("O函(1)");
         // A text with non-ASCII characters, which the second save must write as the same bytes.
         t.Put("txtNName", "任意潮位Ａ");
     }},
    {"FootingOnTheLandSideThreeLoadDecimals", "quay_wall.dov", [] {},
     [](auto& t) {
         t.Position("Cbo_F", 3);
         t.Put("T14", "2.5");
         t.Put("T16", "1.2");
         t.Select("OKetaK(3)");
         // Index 33 lies in T積載 31 to 42 on ST3.
         t.Put("T積載(33)", "12.345");
     }},
};

TEST_P(RoundTripTest, OpenShowCompareAndSaveAgain) {
    const Project& p = kProjects[GetParam()];
    const fs::path source = fs::path(CAISSON_SOURCE_DIR) / "tests" / "calc" / "projects" / p.source;
    ASSERT_EQ(core::OpenDataFile(source), 0);
    // The data edits go in before SetValue, so the screens show them and the first save carries
    // them.
    p.data();
    app::SetValue(S());
    // The screen edits come after SetValue; otherwise the show would overwrite them.
    p.screens(*this);
    const fs::path first = dir.path() / "first.dov";
    SaveAs(first);

    ASSERT_EQ(core::OpenDataFile(first), 0);
    app::SetValue(S());
    // Mode 1 compares each step's screens with the reopened data; 0 from a step means no
    // difference.
    for (int s = 1; s <= app::kGetValueSteps; ++s) EXPECT_EQ(app::GetValueStep(S(), s, 1), 0) << "step " << s;
    EXPECT_EQ(D().State.ChangedSw, 0);
    // The controls the calculation reads show the data as the data show them.
    const screens::ScreenControlValues window(S());
    const rebar::DataScreenValues data;
    // Each control's text on the window must equal the text the data yield for it, so the
    // calculation reads the same values from either source.
    for (const char* name : {"T6", "T7", "T8", "T9", "T11(0)", "T11(1)", "T11(2)", "T12", "T14", "cbo_T1", "cbo_T2"})
        EXPECT_EQ(window.ControlText(name), data.ControlText(name)) << name;
    EXPECT_EQ(window.ControlListIndex("Cbo_F"), data.ControlListIndex("Cbo_F"));
    for (const char* name : {"O係防(1)", "O係防(2)", "oM(1)", "oM(2)"})
        EXPECT_EQ(window.OptionSelected(name), data.OptionSelected(name)) << name;

    const fs::path second = dir.path() / "second.dov";
    SaveAs(second);
    // EXPECT_TRUE with == keeps the file contents out of the failure message; only the project
    // name is printed.
    EXPECT_TRUE(Bytes(first) == Bytes(second)) << p.name;
    // The companion file is located from the project base of each save and must match byte for
    // byte as well.
    EXPECT_TRUE(Bytes(core::CompanionPath(core::ProjectBase(first))) ==
                Bytes(core::CompanionPath(core::ProjectBase(second))))
        << p.name;
}

INSTANTIATE_TEST_SUITE_P(Projects, RoundTripTest, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(kProjects[info.param].name); });

}  // namespace
