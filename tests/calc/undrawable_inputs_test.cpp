// Inputs the input check accepts but no figure can draw: a span of
// 99,999,999 m makes the section scale of the side-wall figures round to
// 0, a bottom reaction of 1e300 the load scale of the plate sketches. The
// calculation stops with one message that names the figure by its title
// and says which inputs lie outside what it can draw, and leaves no figure
// that a report names but that is missing or half written.
#include <functional>

#include "end_to_end_fixture.h"

namespace {

using core::D;

class UndrawableInputs : public calctest::EndToEnd {};

TEST_F(UndrawableInputs, TheCalculationStopsNamingTheFigureAndTheInputs) {
    const struct {
        const char* what;
        std::function<void()> enter;
        const char* message;
    } rows[] = {
        {"a span of 99,999,999 m", [] { D().Inp.Dims[1] = 99999999; },
         "図「側壁の荷重図（内側からの荷重）」を描けません。\r"
         "側壁のスパンまたはケーソンの高さが図に描ける範囲にありません。\r"
         "入力値を確認してください。"},
        {"a bottom reaction of 1e300 kN/m2", [] { D().Inp.SlabReaction[1][0].Value1 = 1e300; },
         "図「モーメント計算」を描けません。\r"
         "版に作用する荷重（反力・土圧・波圧など）が図に描ける範囲にありません。\r"
         "入力値を確認してください。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Open("quay_wall.dov");
        r.enter();
        os_.QueueMsgBox(plat::ID_OK);
        EXPECT_EQ(Run(1), -1);
        ASSERT_EQ(os_.msgBoxes.size(), 1u);
        EXPECT_EQ(os_.msgBoxes[0].prompt, r.message);
        EXPECT_EQ(D().State.ResultFlg, 0);
        EXPECT_EQ(D().State.CalcFlg, 0);
        ExpectSoundOutputs();
        os_.msgBoxes.clear();
    }
}

}  // namespace
