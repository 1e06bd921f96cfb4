#include "calc/missing_parts.h"

#include "calc/stages.h"
#include "core/design_data.h"
#include "platform/platform.h"

namespace calc {

namespace {

struct MissingPart {
    const char* name;
    bool (*needed)(bool window);  // when a calculation reaches the routine
};

// One row per routine not built yet. Delete the row when the routine
// exists and is called where the calculation needs it. Every routine a
// calculation reaches is built now.
const std::vector<MissingPart> kMissingParts = {};

bool g_assumeBuilt = false;

}  // namespace

AssumePartsBuilt::AssumePartsBuilt() : saved_(g_assumeBuilt) { g_assumeBuilt = true; }
AssumePartsBuilt::~AssumePartsBuilt() { g_assumeBuilt = saved_; }

std::vector<std::string> MissingPartsNeeded(bool window) {
    std::vector<std::string> names;
    const MethodStages& st = Stages(core::D().Opt.DesignMethodSw);
    if (!st.writeK1) names.push_back(st.k1Name);
    if (!st.writeK2) names.push_back(st.k2Name);
    if (!st.writeK3) names.push_back(st.k3Name);
    if (!st.designMember) names.push_back(st.designName);
    for (const MissingPart& p : kMissingParts) {
        if (!g_assumeBuilt && p.needed(window)) names.push_back(p.name);
    }
    return names;
}

int ReportMissingParts(const std::vector<std::string>& names) {
    if (names.empty()) return 0;
    std::string text = kMissingPartsMessage;
    for (const std::string& n : names) text += "\r" + n;
    plat::MsgBox(text, plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace calc
