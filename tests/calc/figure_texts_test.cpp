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
// Each figure is compared with itself as drawn, before its texts were kept
// apart (support/overprints.h): no two texts overprint or run together, no
// label is lost, no text passed another, and only text anchors changed.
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
    };
    for (const Project& p : cases) {
        SCOPED_TRACE(p.file);
        const auto [figures, moved] = RunAndCheck(p.file);
        EXPECT_GE(figures, p.figures);
        EXPECT_GT(moved, 0);
    }
}

}  // namespace
