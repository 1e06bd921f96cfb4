// Drawing figures: where lines, boxes, arrows and characters land, checked
// on the plate sketch against the coordinates its commands give.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

#include "app/viewer/figure_file.h"
#include "app/viewer/figure_paint.h"
#include "app/viewer/figure_scene.h"
#include "app/viewer/figure_svg.h"
#include "viewer_test_util.h"

using viewer::BuildScene;
using viewer::FigureScene;
using viewer::ParseFigure;

namespace {

FigureScene SceneOf(const std::vector<std::string>& lines) {
    return BuildScene(ParseFigure(lines, "T.pzk"));
}

// Half a pixel per page unit: the 46-hundred-unit wide sketch is 2300
// pixels, a thin line about 1.5 pixels.
constexpr double kScale = 0.5;

class PlateSketchImage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        viewer_test::EnsureApp();
        scene_ = new FigureScene(SceneOf(viewer_test::PlateSketchLines()));
        image_ = new QImage(viewer::RenderSceneImage(*scene_, kScale));
    }
    static void TearDownTestSuite() {
        delete image_;
        delete scene_;
    }

    // Page point to pixel.
    static int Px(double x) { return static_cast<int>(std::floor((x - scene_->left) * kScale)); }
    static int Py(double y) { return static_cast<int>(std::floor((y - scene_->top) * kScale)); }

    // Something is drawn within one pixel of the page point.
    static bool InkNear(double x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int px = Px(x) + dx, py = Py(y) + dy;
                if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) continue;
                if (qGray(image_->pixel(px, py)) < 160) return true;
            }
        return false;
    }
    // Count of drawn pixels inside a page rectangle.
    static int InkIn(double x1, double y1, double x2, double y2) {
        int n = 0;
        for (int py = Py(y1); py <= Py(y2); ++py)
            for (int px = Px(x1); px <= Px(x2); ++px)
                if (qGray(image_->pixel(px, py)) < 160) ++n;
        return n;
    }

    static FigureScene* scene_;
    static QImage* image_;
};

FigureScene* PlateSketchImage::scene_ = nullptr;
QImage* PlateSketchImage::image_ = nullptr;

TEST_F(PlateSketchImage, AreaIsTheSizeLine) {
    // "46 9": 4600 units across and 900 down, from the page origin.
    EXPECT_EQ(scene_->left, 0);
    EXPECT_EQ(scene_->top, 0);
    EXPECT_EQ(scene_->right, 4600);
    EXPECT_EQ(scene_->bottom, 900);
    EXPECT_EQ(image_->width(), 2300);
    EXPECT_EQ(image_->height(), 450);
}

TEST_F(PlateSketchImage, LoadLinesAndArrowsLieOnTheirCommands) {
    struct Probe {
        double x, y;
        bool ink;
        const char* what;
    };
    const Probe probes[] = {
        {2500, 200, true, "left edge of the uniform load, L 2500 100 2500 500"},
        {2500, 400, true, "left edge of the uniform load"},
        {2800, 300, true, "right edge of the uniform load, L 2800 100 2800 500"},
        {2650, 100, true, "top load arrow shaft, Y 2500 100 2800 100"},
        {2650, 500, true, "bottom load arrow shaft, Y 2500 500 2800 500"},
        {2650, 300, false, "inside the load block"},
        {2400, 300, false, "left of the load block"},
        {3725, 300, true, "dimension arrow of LX, Y 3725 100 3725 500"},
        {3500, 75, true, "dimension arrow of LY, Y 3300 75 3700 75"},
    };
    for (const Probe& p : probes) EXPECT_EQ(InkNear(p.x, p.y), p.ink) << p.what;
}

TEST_F(PlateSketchImage, GridBoxesLieOnTheirCommands) {
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            double x1 = 3300 + 100 * i, y1 = 100 + 100 * j;
            SCOPED_TRACE("box " + std::to_string(i) + "," + std::to_string(j));
            EXPECT_TRUE(InkNear(x1 + 50, y1)) << "top edge";
            EXPECT_TRUE(InkNear(x1, y1 + 50)) << "left edge";
            EXPECT_TRUE(InkNear(x1 + 100, y1 + 50)) << "right edge";
            EXPECT_TRUE(InkNear(x1 + 50, y1 + 100)) << "bottom edge";
            EXPECT_EQ(InkIn(x1 + 10, y1 + 10, x1 + 90, y1 + 90), 0) << "inside";
        }
    }
}

TEST_F(PlateSketchImage, TextsStandAboveTheirAnchors) {
    // "1" at (3200, 550), size 95: one byte, so a cell 47.5 wide that
    // stands on the anchor, from y 455 to 550.
    EXPECT_GT(InkIn(3202, 460, 3245, 548), 0);
    // Below that anchor, and left of the "Ⅲ" at x 3250, nothing.
    EXPECT_EQ(InkIn(3202, 560, 3240, 640), 0);
    // "LY=  5.000" at (3375, 50), size 50: ten bytes, 250 units to the right.
    EXPECT_GT(InkIn(3380, 5, 3470, 45), 0);
    EXPECT_GT(InkIn(3530, 5, 3620, 45), 0);
    EXPECT_EQ(InkIn(3640, 5, 3700, 40), 0);
    // Load value "   20.00" at (2600, 560): three blanks first, so the
    // digits start at x 2675.
    EXPECT_EQ(InkIn(2602, 515, 2670, 555), 0);
    EXPECT_GT(InkIn(2680, 515, 2795, 555), 0);
}

TEST_F(PlateSketchImage, TurnedTextRunsUpwardsLeftOfItsAnchor) {
    // "LX=  4.000" at (3800, 425), angle 90: it runs from y 425 up to 175
    // and stands left of x 3800.
    EXPECT_GT(InkIn(3752, 180, 3798, 420), 0);
    EXPECT_EQ(InkIn(3805, 150, 3900, 450), 0);
    EXPECT_EQ(InkIn(3752, 440, 3798, 520), 0);
}

}  // namespace

// ---- The scene ---------------------------------------------------------------

TEST(FigureScene, CharacterCellsFollowTheirByteWidths) {
    // Half-width characters take half the size, full-width ones the size.
    FigureScene scene = SceneOf({"T", "46 9", "K 1000 500  50   50  0 3", "A＝1 Ⅲ"});
    ASSERT_EQ(scene.glyphs.size(), 4u);  // the blank takes a cell but draws nothing
    const double expectedX[] = {1000, 1025, 1075, 1125};
    const double expectedCell[] = {25, 50, 25, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(scene.glyphs[i].origin.x, expectedX[i]) << i;
        EXPECT_DOUBLE_EQ(scene.glyphs[i].origin.y, 500) << i;
        EXPECT_DOUBLE_EQ(scene.glyphs[i].cellWidth, expectedCell[i]) << i;
    }
}

TEST(FigureScene, TurnedTextAdvancesAlongItsAngle) {
    struct Case {
        int angle;
        double secondX, secondY;  // cell start of the second character
    };
    const Case cases[] = {{0, 1050, 500}, {90, 1000, 450}, {180, 950, 500}, {270, 1000, 550}};
    for (const Case& c : cases) {
        FigureScene scene = SceneOf(
            {"T", "46 9", "K 1000 500 100 100 " + std::to_string(c.angle) + " 3", "AB"});
        ASSERT_EQ(scene.glyphs.size(), 2u);
        EXPECT_NEAR(scene.glyphs[1].origin.x, c.secondX, 1e-9) << c.angle;
        EXPECT_NEAR(scene.glyphs[1].origin.y, c.secondY, 1e-9) << c.angle;
    }
}

TEST(FigureScene, ArrowHeadsByKind) {
    struct Case {
        std::string line;
        size_t heads;
    };
    const Case cases[] = {
        {"Y 0 0 300 0 25 10 1", 1},   // load arrow
        {"Y 0 0 300 0 25 10 2", 2},   // dimension arrow
        {"Y 50 50 50 50 25 10 1", 0}, // no length, no direction: shaft only
    };
    for (const Case& c : cases) {
        FigureScene scene = SceneOf({"T", "46 9", c.line});
        EXPECT_EQ(scene.fills.size(), c.heads) << c.line;
        EXPECT_EQ(scene.strokes.size(), 1u) << c.line;
    }
    // The load arrow's head: tip at the end point, 25 long, 10 wide.
    FigureScene scene = SceneOf({"T", "46 9", "Y 0 0 300 0 25 10 1"});
    const auto& head = scene.fills[0].points;
    ASSERT_EQ(head.size(), 3u);
    EXPECT_DOUBLE_EQ(head[0].x, 300);
    EXPECT_DOUBLE_EQ(head[1].x, 275);
    EXPECT_DOUBLE_EQ(std::abs(head[1].y - head[2].y), 10);
}

TEST(FigureScene, AreaGrowsToWhatIsDrawnOutsideTheSizeLine) {
    FigureScene scene = SceneOf({"T", "46 9", "L -200 0 5000 1200 0 1"});
    EXPECT_LT(scene.left, -200);
    EXPECT_GT(scene.right, 5000);
    EXPECT_GT(scene.bottom, 1200);
    EXPECT_LE(scene.top, 0);
}

TEST(FigureScene, LineStylesAndPens) {
    FigureScene scene = SceneOf(
        {"T", "46 9", "L 0 0 10 0 0 1", "L 0 0 10 0 2 1", "L 0 0 10 0 3 1", "L 0 0 10 0 0 3"});
    ASSERT_EQ(scene.strokes.size(), 4u);
    EXPECT_TRUE(scene.strokes[0].dashes.empty());
    EXPECT_FALSE(scene.strokes[1].dashes.empty());
    EXPECT_FALSE(scene.strokes[2].dashes.empty());
    EXPECT_NE(scene.strokes[1].dashes, scene.strokes[2].dashes);
    EXPECT_DOUBLE_EQ(scene.strokes[3].width, 3 * scene.strokes[0].width);
}

TEST(FigureSvg, HoldsTheCommandsInPageUnits) {
    std::string svg = viewer::SceneToSvg(SceneOf(viewer_test::PlateSketchLines()), 0.25);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 4600 900\""), std::string::npos);
    EXPECT_NE(svg.find("points=\"2500,100 2500,500\""), std::string::npos);
    EXPECT_NE(svg.find("points=\"3300,100 3400,100 3400,200 3300,200\""), std::string::npos);
    // The LX text turned about its anchor; the Japanese line name kept.
    EXPECT_NE(svg.find("rotate(-90 3800 425)"), std::string::npos);
    EXPECT_NE(svg.find(">Ⅲ<"), std::string::npos);
}
