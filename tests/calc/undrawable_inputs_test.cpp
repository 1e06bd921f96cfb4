// Inputs the input check accepts but no figure can draw: a span of
// 99,999,999 m makes the section scale of the side-wall figures round to
// 0, a load of 1e300 kN/m2 the load scale of the plate sketches. The
// calculation stops with one message that names the figure by its title
// and says which inputs lie outside what it can draw, and leaves no figure
// that a report names but that is missing or half written. Every plate
// sketch has the same name line, so its message names the plate instead:
// the member with its wall or room and section direction, and the load
// case, as the report's headings of that plate call them.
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
        // The first plate that carries the reaction is room A of the section
        // across the face line under the upward loads of the normal state.
        {"a bottom reaction of 1e300 kN/m2", [] { D().Inp.SlabReaction[1][0].Value1 = 1e300; },
         "図「底版Ａ室（法線直角方向断面）のモーメント計算（上向き荷重(常時)）」を描けません。\r"
         "版に作用する荷重（反力・土圧・波圧など）が図に描ける範囲にありません。\r"
         "入力値を確認してください。"},
        // The room surcharge first loads the side wall across the face line
        // from inside, its first plate after the floating state.
        {"a room surcharge of 1e300 kN/m2", [] { D().Inp.DesignCond.RoomSurch[1] = 1e300; },
         "図「法線直角方向側壁のモーメント計算（内部荷重）」を描けません。\r"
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
