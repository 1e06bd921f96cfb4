#include "core/input_check_rules.h"

#include "platform/platform.h"

namespace core {

namespace {

struct ChlorideRule {
    ChlorideField field;
    double ChlorideSetRec::*value;
    const char* text;
};

// Zero would divide the chloride-ion check, so the rule is a small positive
// bound rather than "not zero".
constexpr double kChlorideMin = 0.00001;

const ChlorideRule kChlorideRules[] = {
    {ChlorideField::Clim, &ChlorideSetRec::Clim, "鋼材腐食発生限界濃度Climが不正です！"},
    {ChlorideField::DesignLife, &ChlorideSetRec::DesignLife, "設計耐用年数Tが不正です！"},
    {ChlorideField::Dk, &ChlorideSetRec::Dk,
     "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
    {ChlorideField::D0, &ChlorideSetRec::D0,
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
};

}  // namespace

void ShowInputDataError(const std::string& ruleText) {
    plat::MsgBox(kInputDataError + "\r" + ruleText, plat::MB_OK | plat::MB_ICONEXCLAMATION,
                 kInputCheckTitle);
}

ChlorideField FirstChlorideFault(const ChlorideSetRec& c, std::string* ruleText) {
    for (const ChlorideRule& r : kChlorideRules) {
        // A NaN fails as well: it is no positive value.
        if (!(c.*r.value >= kChlorideMin)) {
            if (ruleText) *ruleText = r.text;
            return r.field;
        }
    }
    return ChlorideField::None;
}

}  // namespace core
