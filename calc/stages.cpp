#include "calc/stages.h"

#include "design_asd/k1_kyo.h"
#include "design_asd/k2_kyo.h"
#include "design_asd/k3_kyo.h"
#include "design_asd/k4_kyo.h"
#include "design_lsd/k1_g.h"
#include "design_lsd/k2_g.h"
#include "design_lsd/k3_g.h"
#include "design_lsd/k4_g.h"
#include "fatigue/fatigue_section.h"

namespace calc {

namespace {

// The limit-state member design with the fatigue section of a breakwater.
// The fatigue routines are built on the limit-state checks, so the member
// design cannot call them itself: it is handed the fatigue body here.
int DesignMemberGWithFatigue(int mode) {
    design_lsd::SetFatigueBodyWriter(fatigue::WriteFatigueBody);
    return design_lsd::DesignMemberG(mode);
}

// The report stages of each design method, each routine beside the name
// that the stage times and the tests know it by.
MethodStages g_allowableStress{
    "WriteK1Kyo", design_asd::WriteK1Kyo,
    "WriteK2Kyo", design_asd::WriteK2Kyo,
    "WriteK3Kyo", design_asd::WriteK3Kyo,
    "DesignMemberKyo", design_asd::DesignMemberKyo,
};

MethodStages g_limitState{
    "WriteK1G", design_lsd::WriteK1G,
    "WriteK2G", design_lsd::WriteK2G,
    "WriteK3G", design_lsd::WriteK3G,
    "DesignMemberG", DesignMemberGWithFatigue,
};

void CopyRoutines(MethodStages& to, const MethodStages& from) {
    to.writeK1 = from.writeK1;
    to.writeK2 = from.writeK2;
    to.writeK3 = from.writeK3;
    to.designMember = from.designMember;
}

}  // namespace

MethodStages& Stages(int designMethodSw) {
    return designMethodSw == 0 ? g_allowableStress : g_limitState;
}

StagesOverride::StagesOverride(const MethodStages& allowableStress, const MethodStages& limitState)
    : savedAsd_(g_allowableStress), savedLsd_(g_limitState) {
    CopyRoutines(g_allowableStress, allowableStress);
    CopyRoutines(g_limitState, limitState);
}

StagesOverride::~StagesOverride() {
    CopyRoutines(g_allowableStress, savedAsd_);
    CopyRoutines(g_limitState, savedLsd_);
}

}  // namespace calc
