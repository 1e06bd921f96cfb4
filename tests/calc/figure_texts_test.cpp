// Every text of every report figure can be read, and stands by what it
// labels, in whole calculations: the sample projects, and caissons whose
// figures crowd their texts (projects/figure_cases):
//   end_values_at_close_arrows    KK底KJo0: the design load's end values
//                                 1463.030, 1734.524, 1766.335 at three
//                                 close arrows, the load row above them
//   equal_labels_at_four_stations KK底EZ0: "82.963" at four stations
//   levels_close_together         K側Uti1/3/5: "＋0.750" and "＋0.100"
//   short_dimension_segment       KBW51: the dimension text "0.020"
//   jump_values_in_arrow_order    KK底10, KK底KJi00: "-146.645" and two
//                                 "-164.507" at close arrows
//   rooms_8_by_8                  K底All8..11: the section marks "Ⅲ Ⅱ Ⅰ Ⅱ"
//                                 35 apart under the plan, the room spans
//                                 "Lx = 4.65" and the grid numbers along the
//                                 left side, too many to stand apart along
//                                 their rows
// Each figure is compared with itself as drawn, before its texts were kept
// apart (support/overprints.h): no two texts share more than 3 % of the
// smaller ink box, run together or stand against a number's end, no label
// is lost, no text passed another, none moved more than three of its sizes,
// and only text anchors changed.
// The step that moved the later text of a pair alone, across its base
// line, left numbers run together ("4.86-24.38", "－10.10070.373"), put end
// values out of the order of their arrows and two "82.963" on one place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/textfile.h"
#include "end_to_end_fixture.h"
#include "figures/figure_file.h"

namespace {

struct Watched {
    std::vector<std::string> drawn, written;
};

class FigureTexts : public calctest::EndToEnd {
protected:
    void SetUp() override {
        figures::SetFigureWatch([this](const std::filesystem::path& file, const std::vector<std::string>& drawn,
                                       const std::vector<std::string>& written) {
            figures_[core::PathToUtf8(file.filename())] = {drawn, written};
        });
    }
    void TearDown() override {
        figures::SetFigureWatch(nullptr);
        calctest::EndToEnd::TearDown();
    }

    // Runs the project and checks every figure it wrote; the number of
    // figures, and how many had a text moved.
    std::pair<int, int> RunAndCheck(const char* project) {
        figures_.clear();
        calctest::GoOnPastOverflows os;  // the crowded caissons' bars overflow
        os.SetNow(2024, 3, 15, 14, 5, 9);
        Open(project);
        EXPECT_EQ(Run(1), 0);
        int moved = 0;
        for (const auto& [name, w] : figures_) {
            SCOPED_TRACE(name);
            const viewer::Figure drawn = viewer::ParseFigure(w.drawn, name);
            const viewer::Figure written = viewer::ParseFigure(w.written, name);
            for (const std::string& pair : testsupport::OverprintedPairs(written)) ADD_FAILURE() << pair;
            for (const std::string& fault : testsupport::KeptApartFaults(drawn, written)) ADD_FAILURE() << fault;
            if (w.drawn != w.written) ++moved;
        }
        return {static_cast<int>(figures_.size()), moved};
    }

    // The section marks under the plans of the bottom slab's rebar
    // results, as written: every one at its own station along the row
    // (its x as drawn), in two rows, the second one row (47 + 5) under the
    // first; their number.
    int MarksInStaggeredRows(const std::string& figure) {
        const auto at = figures_.find(figure);
        if (at == figures_.end()) {
            ADD_FAILURE() << "no figure " << figure;
            return 0;
        }
        const viewer::Figure drawn = viewer::ParseFigure(at->second.drawn, figure);
        const viewer::Figure written = viewer::ParseFigure(at->second.written, figure);
        int marks = 0;
        std::map<int, int> rows;  // y as written -> marks
        for (size_t i = 0; i < drawn.commands.size() && i < written.commands.size(); ++i) {
            const viewer::FigureCommand& d = drawn.commands[i];
            if (d.letter != 'K' || (d.text != "Ⅰ" && d.text != "Ⅱ" && d.text != "Ⅲ")) continue;
            const viewer::FigureCommand& w = written.commands[i];
            EXPECT_EQ(w.args[0], d.args[0]) << d.text << " line " << d.lineNo;
            EXPECT_TRUE(w.args[1] == d.args[1] || w.args[1] == d.args[1] + 52) << d.text << " line " << d.lineNo;
            ++rows[w.args[1]];
            ++marks;
        }
        EXPECT_EQ(rows.size(), 2u) << figure;
        return marks;
    }

    std::map<std::string, Watched> figures_;
};

struct Project {
    const char* file;
    int figures;  // at least this many figures are looked at
};

// Two suites, so the two halves run side by side.
class SampleFigureTexts : public FigureTexts {};
class CrowdedFigureTexts : public FigureTexts {};

TEST_F(SampleFigureTexts, EveryTextReadsByWhatItLabels) {
    const Project samples[] = {
        {"quay_wall.dov", 60},           {"quay_wall_2x2.dov", 60},
        {"quay_wall_lsd.dov", 100},      {"quay_wall_lsd_h11.dov", 100},
        {"breakwater_head.dov", 180},    {"breakwater_head_asd.dov", 110},
        {"breakwater_head_lsd.dov", 190},
    };
    for (const Project& p : samples) {
        SCOPED_TRACE(p.file);
        const auto [figures, moved] = RunAndCheck(p.file);
        EXPECT_GE(figures, p.figures);
        EXPECT_GT(moved, 0);  // each sample has texts that met
    }
}

TEST_F(CrowdedFigureTexts, EveryTextReadsByWhatItLabels) {
    const Project cases[] = {
        {"figure_cases/end_values_at_close_arrows.dov", 50},
        {"figure_cases/equal_labels_at_four_stations.dov", 50},
        {"figure_cases/levels_close_together.dov", 50},
        {"figure_cases/short_dimension_segment.dov", 50},
        {"figure_cases/jump_values_in_arrow_order.dov", 50},
        {"figure_cases/rooms_8_by_8.dov", 80},
    };
    for (const Project& p : cases) {
        SCOPED_TRACE(p.file);
        const auto [figures, moved] = RunAndCheck(p.file);
        EXPECT_GE(figures, p.figures);
        EXPECT_GT(moved, 0);
    }
    // The figures of the last case, the 8 x 8 caisson. Eight rooms of four
    // quarters: 33 marks a plan, 35 apart and 50 wide, more than their
    // reach can spread along their row.
    for (const char* figure : {"K底All8.pzk", "K底All9.pzk", "K底All10.pzk", "K底All11.pzk"}) {
        SCOPED_TRACE(figure);
        EXPECT_EQ(MarksInStaggeredRows(figure), 33);
    }
}

}  // namespace
