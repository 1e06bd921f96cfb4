// Loading the bar-combination tables: file choice, spacing classes, pairs,
// the exchange sort, damaged files, and the committed tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/design_data.h"
#include "rebar/bar_select.h"
#include "rebar/newtek_file.h"
#include "support/scripted.h"
#include "support/tempdir.h"

namespace {

class NewTekFileTest : public testing::Test {
protected:
    void SetUp() override {
        core::ResetState();
        core::InitData();
        core::D().Path.WorkDir = dir.path();
    }

    // A file of records "spacing,dia1,dia2,area" and the end record.
    void WriteTable(const std::string& name, const std::vector<std::string>& records) {
        std::string text;
        for (const std::string& r : records) text += r + "\r\n";
        text += "999,0,0,0\r\n";
        dir.Write(name, text);
    }

    struct Entry {
        int dia1, dia2;
        double area;
    };
    std::vector<Entry> ClassEntries(int cls) const {
        std::vector<Entry> v;
        const core::TableData& t = core::D().Tbl;
        for (int e = 1; e <= t.RebarComboCnt[cls]; ++e)
            v.push_back({t.RebarCombo[e][cls].Dia1, t.RebarCombo[e][cls].Dia2, t.RebarCombo[e][cls].Area});
        return v;
    }

    testsupport::TempDir dir;
    testsupport::Scripted os;
};

// Spacing classes: 1 for 25 cm, 3 for 20 cm, 2 for every other spacing,
// each within +-0.01 cm (the bounds themselves excluded).
TEST_F(NewTekFileTest, SpacingClasses) {
    struct Case {
        const char* spacing;
        int cls;
    } cases[] = {
        {"25", 1}, {"25.005", 1}, {"24.995", 1}, {"24.99", 2}, {"25.01", 2},
        {"20", 3}, {"20.005", 3}, {"19.99", 2}, {"20.01", 2}, {"30", 2}, {"15", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        WriteTable("NewTek.Dat", {std::string(c.spacing) + ",13,0,500"});
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        const core::TableData& t = core::D().Tbl;
        for (int cls = 1; cls <= 3; ++cls) EXPECT_EQ(t.RebarComboCnt[cls], cls == c.cls ? 1 : 0);
    }
}

// A pair is stored smaller size first; a single size keeps its 0.
TEST_F(NewTekFileTest, PairsStoredSmallerFirst) {
    WriteTable("NewTek.Dat", {"25,13,16,100", "25,16,13,200", "25,16,0,300", "25,0,16,400"});
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    const std::vector<Entry> e = ClassEntries(1);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].dia1, 13); EXPECT_EQ(e[0].dia2, 16);
    EXPECT_EQ(e[1].dia1, 13); EXPECT_EQ(e[1].dia2, 16);
    EXPECT_EQ(e[2].dia1, 16); EXPECT_EQ(e[2].dia2, 0);
    EXPECT_EQ(e[3].dia1, 0);  EXPECT_EQ(e[3].dia2, 16);  // 0 is "no second bar" only in Dia2
}

// The exchange sort is not stable: the order of equal areas depends on the
// file order in the way the exchanges leave it.
TEST_F(NewTekFileTest, ExchangeSortOrderOfEqualAreas) {
    struct Case {
        std::vector<std::string> records;
        std::vector<int> dia1Order;  // the entries are told apart by Dia1
    } cases[] = {
        {{"20,10,0,5", "20,13,0,3", "20,16,0,5"}, {13, 10, 16}},  // 5a, 3, 5b -> 3, 5a, 5b
        {{"20,10,0,5", "20,16,0,5", "20,13,0,3"}, {13, 16, 10}},  // 5a, 5b, 3 -> 3, 5b, 5a
        {{"20,10,0,1", "20,13,0,2", "20,16,0,3"}, {10, 13, 16}},  // sorted stays
        {{"20,10,0,3", "20,13,0,2", "20,16,0,1"}, {16, 13, 10}},
    };
    for (const Case& c : cases) {
        WriteTable("NewTek.Dat", c.records);
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        std::vector<int> got;
        for (const Entry& e : ClassEntries(3)) got.push_back(e.dia1);
        EXPECT_EQ(got, c.dia1Order);
    }
}

// "NewTekOpt.txt" chooses the spacing-named variant of the JIS table, and
// BarTableVer follows the table actually loaded, so that class 2 never gets
// a pitch its areas were not worked out for.
TEST_F(NewTekFileTest, TableOptionChoosesVariant) {
    struct Case {
        const char* option;   // content of NewTekOpt.txt; nullptr: no file
        const char* variant;  // variant file present; nullptr: none
        double area;          // area of the one class-2 record loaded: 300 from
                              // NewTek.Dat, 150 from a variant
        double tableVer;
    } cases[] = {
        {nullptr, nullptr, 300, 0},
        {"0.1\r\n", "NewTek0.1.Dat", 300, 0},
        {"0.05\r\n", nullptr, 300, 0},
        {"15\r\n", "NewTek15.Dat", 150, 15},
        {"12.5\r\n", "NewTek12.5.Dat", 150, 12.5},
        {"15,7\r\n", "NewTek15.Dat", 150, 15},
        {"15\r\n", nullptr, 300, 0},  // variant missing: the 30 cm table and its pitch
        {"abc\r\n", nullptr, 300, 0},
        {"", nullptr, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "(no option file)");
        for (const auto& f : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(f);
        WriteTable("NewTek.Dat", {"30,13,0,300"});
        if (c.option) dir.Write("NewTekOpt.txt", c.option);
        if (c.variant) WriteTable(c.variant, {"15,13,0,150"});
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        const std::vector<Entry> e = ClassEntries(2);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].area, c.area);
        EXPECT_EQ(core::D().Tbl.BarTableVer, c.tableVer);
    }
}

// The program's own files are found whatever the case of their names.
TEST_F(NewTekFileTest, FileNamesMatchedIgnoringCase) {
    WriteTable("NEWTEK15.DAT", {"15,13,0,150"});
    WriteTable("newtek.dat", {"30,13,0,300"});
    dir.Write("newtekopt.TXT", "15\r\n");
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    EXPECT_EQ(ClassEntries(2).at(0).area, 150);
    EXPECT_EQ(core::D().Tbl.BarTableVer, 15);
}

// The TCVN table has no variants: loading it sets BarTableVer to 0 even
// after a JIS variant had set it, and leaves the JIS option alone.
TEST_F(NewTekFileTest, TcvnTableIgnoresTheOption) {
    WriteTable("NewTek.Dat", {"30,13,0,300"});
    WriteTable("NewTek15.Dat", {"15,13,0,150"});
    WriteTable("NewTekTCVN.Dat", {"30,14,0,513.13", "25,14,0,615.75"});
    dir.Write("NewTekOpt.txt", "15\r\n");
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    EXPECT_EQ(core::D().Tbl.BarTableVer, 15);
    ASSERT_EQ(rebar::ReadNewTekFile(1), 0);
    EXPECT_EQ(core::D().Tbl.BarTableVer, 0);
    EXPECT_EQ(ClassEntries(2).at(0).dia1, 14);
    EXPECT_EQ(ClassEntries(1).at(0).area, 615.75);
}

// A reload replaces the counts; entries above them are not read.
TEST_F(NewTekFileTest, ReloadWithFewerEntries) {
    WriteTable("NewTek.Dat", {"25,13,0,100", "25,16,0,200", "25,19,0,300"});
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    EXPECT_EQ(core::D().Tbl.RebarComboCnt[1], 3);
    WriteTable("NewTek.Dat", {"25,22,0,400"});
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    EXPECT_EQ(core::D().Tbl.RebarComboCnt[1], 1);
    EXPECT_EQ(rebar::GetBarArea(16, 0, 1), 0.0);
    EXPECT_EQ(rebar::GetBarArea(22, 0, 1), 400.0);
}

// A damaged table is reported with its name and line, and leaves no table
// behind (every class empty), so that nothing is chosen from half a file.
TEST_F(NewTekFileTest, DamagedFilesAreReported) {
    std::string full;
    for (int i = 1; i <= 201; ++i) full += "20,13,0," + std::to_string(i) + "\r\n";
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
        std::string expectInPrompt;
    } cases[] = {
        {"missing file", nullptr, "NewTek.Datファイルの読み込み失敗"},
        {"no end record", "25,13,0,506.8\r\n25,16,0,794.4\r\n", "999"},
        {"end record cut short", "25,13,0,506.8\r\n999,0\r\n", "999"},
        {"not a number", "25,13,0,506.8\r\n25,16,x,794.4\r\n999,0,0,0\r\n", "2行目"},
        {"diameter out of range", "25,13,0,506.8\r\n25,70000,0,1\r\n999,0,0,0\r\n", "2行目"},
        {"201 entries in one class", nullptr, "201行目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(f);
        // A good table first, so the test sees the failed load clear it.
        WriteTable("NewTek.Dat", {"25,13,0,506.8"});
        ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
        std::filesystem::remove(dir / "NewTek.Dat");
        if (c.content) dir.Write("NewTek.Dat", c.content);
        if (std::string(c.what) == "201 entries in one class") dir.Write("NewTek.Dat", full + "999,0,0,0\r\n");
        const size_t before = os.msgBoxes.size();
        os.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(rebar::ReadNewTekFile(0), -1);
        ASSERT_EQ(os.msgBoxes.size(), before + 1);
        const plat::MsgBoxCall& box = os.msgBoxes.back();
        EXPECT_EQ(box.style, plat::MB_OK | plat::MB_ICONSTOP);
        EXPECT_EQ(box.title, "エラー");
        EXPECT_EQ(box.prompt.rfind("NewTek.Datファイルの読み込み失敗\r", 0), 0u) << box.prompt;
        EXPECT_NE(box.prompt.find(c.expectInPrompt), std::string::npos) << box.prompt;
        for (int cls = 1; cls <= 3; ++cls) EXPECT_EQ(core::D().Tbl.RebarComboCnt[cls], 0);
        EXPECT_EQ(core::D().Tbl.BarTableVer, 0);
    }
}

// Exactly 200 entries fill a class.
TEST_F(NewTekFileTest, TwoHundredEntriesFitAClass) {
    std::vector<std::string> records;
    for (int i = 1; i <= 200; ++i) records.push_back("20,13,0," + std::to_string(i));
    WriteTable("NewTek.Dat", records);
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    EXPECT_EQ(core::D().Tbl.RebarComboCnt[3], 200);
    EXPECT_EQ(core::D().Tbl.RebarCombo[200][3].Area, 200);
}

// The tables shipped with the program load whole, with every class in the
// order the file gives (already ascending, so the sort exchanges nothing),
// and with the areas worked out by hand from the nominal bar areas.
TEST_F(NewTekFileTest, ShippedTablesLoad) {
    const std::filesystem::path tables = std::filesystem::path(CAISSON_SOURCE_DIR) / "tables";
    core::D().Path.WorkDir = tables;
    struct Case {
        int standardSw;
        int count;  // per class: every size alone and every pair
    } cases[] = {{0, 12 + 12 * 13 / 2}, {1, 10 + 10 * 11 / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standardSw);
        ASSERT_EQ(rebar::ReadNewTekFile(c.standardSw), 0);
        for (int cls = 1; cls <= 3; ++cls) {
            const std::vector<Entry> e = ClassEntries(cls);
            ASSERT_EQ(static_cast<int>(e.size()), c.count);
            for (size_t i = 1; i < e.size(); ++i) EXPECT_LE(e[i - 1].area, e[i].area);
        }
    }
    ASSERT_EQ(rebar::ReadNewTekFile(0), 0);
    struct Spot {
        int dia1, dia2, cls;
        double area;
    } spots[] = {
        {13, 0, 1, 506.8},     // D13 @250: 126.7 x 100 / 25
        {16, 19, 3, 2425.5},   // D16 + D19 @200: (198.6 + 286.5) x 100 / 20
        {19, 16, 3, 2425.5},   // either order
        {25, 25, 2, 3378.0},   // D25 + D25 @300: 2 x 506.7 x 100 / 30
        {22, 0, 2, 1290.33},   // D22 @300: 387.1 x 100 / 30 = 1290.333
        {41, 0, 3, 6700.0},    // D41 @200: 1340 x 5
    };
    for (const Spot& s : spots) {
        EXPECT_DOUBLE_EQ(rebar::GetBarArea(s.dia1, s.dia2, s.cls), s.area)
            << s.dia1 << "+" << s.dia2 << " class " << s.cls;
    }
}

}  // namespace
