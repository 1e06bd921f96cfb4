/*
 * Holds the single table of all 88 factors. Each row pairs a FactorData member pointer with its
 * H11 and H19 defaults and with the factor-tab cell that shows it. FactorTable exposes the rows in
 * their declared order, and FindFactor looks up a row by name. InitSafetyFactor writes each row's
 * default for the chosen edition into the shared design data. Rows are grouped by kind rather than
 * by cell, so a screen must place a row by its ControlIndex, not by its position.
 */
#include "core/factors.h"

#include <array>

namespace core {

namespace {

// Name and member from one spelling, so that the two cannot drift apart.
#define FACTOR(name) #name, &FactorData::name

// The array size is fixed at 88, so adding a row beyond that does not compile. The indices are
// unique within each control: l_bk uses 0–42, l_kk 27 indices and txt_ks1 0–17. Most rows have the
// same default under both editions. The rows that differ include the breakwater uplift and wave
// factors (1.3 under H11, 1.2 under H19) and the member factors (GammaBBendUltEq: 1.0 under H11,
// 1.1 under H19).
const std::array<FactorDef, 88> kFactors = {{
    // Load factors γf of breakwaters
    {FACTOR(GammaFBwNormSlabDeadUlt), 0.9, 0.9, "l_bk", 0},
    {FACTOR(GammaFBwNormSlabDeadSvc), 1.0, 1.0, "l_bk", 1},
    {FACTOR(GammaFBwNormSlabHydroUlt), 1.1, 1.1, "l_bk", 2},
    {FACTOR(GammaFBwNormSlabHydroSvc), 1.0, 1.0, "l_bk", 3},
    {FACTOR(GammaFBwNormWallEarthUlt), 1.1, 1.1, "l_bk", 6},
    {FACTOR(GammaFBwNormWallEarthSvc), 1.0, 1.0, "l_bk", 7},
    {FACTOR(GammaFBwNormSlabReactUlt), 1.1, 1.1, "l_bk", 4},
    {FACTOR(GammaFBwNormSlabReactSvc), 1.0, 1.0, "l_bk", 5},
    {FACTOR(GammaFBwNormWallWaterUlt), 1.1, 1.1, "l_bk", 8},
    {FACTOR(GammaFBwNormWallWaterSvc), 1.0, 1.0, "l_bk", 9},
    {FACTOR(GammaFBwWaveSlabDeadUlt), 1.1, 1.1, "l_bk", 10},
    {FACTOR(GammaFBwWaveSlabDeadSvc), 1.0, 1.0, "l_bk", 12},
    {FACTOR(GammaFBwWaveSlabDeadUltDir), 0.9, 0.9, "l_bk", 11},
    {FACTOR(GammaFBwWaveSlabHydroUlt), 1.1, 1.1, "l_bk", 13},
    {FACTOR(GammaFBwWaveSlabHydroSvc), 1.0, 1.0, "l_bk", 15},
    {FACTOR(GammaFBwWaveSlabHydroUltDir), 0.9, 0.9, "l_bk", 14},
    {FACTOR(GammaFBwWaveWallOutEarthUlt), 0.9, 0.9, "l_bk", 25},
    {FACTOR(GammaFBwWaveWallOutEarthSvc), 1.0, 1.0, "l_bk", 26},
    {FACTOR(GammaFBwWaveWallInEarthUlt), 1.1, 1.1, "l_bk", 29},
    {FACTOR(GammaFBwWaveWallInEarthSvc), 1.0, 1.0, "l_bk", 30},
    {FACTOR(GammaFBwWaveSlabReactUlt), 1.1, 1.1, "l_bk", 16},
    {FACTOR(GammaFBwWaveSlabReactSvc), 1.0, 1.0, "l_bk", 18},
    {FACTOR(GammaFBwWaveSlabReactUltDir), 0.9, 0.9, "l_bk", 17},
    {FACTOR(GammaFBwWaveWallInWaterUlt), 1.1, 1.1, "l_bk", 31},
    {FACTOR(GammaFBwWaveWallInWaterSvc), 1.0, 1.0, "l_bk", 32},
    {FACTOR(GammaFBwWaveSlabUpliftUlt), 1.3, 1.2, "l_bk", 19},
    {FACTOR(GammaFBwWaveSlabUpliftSvc), 1.0, 1.0, "l_bk", 21},
    {FACTOR(GammaFBwWaveSlabUpliftUltDir), 0.7, 0.8, "l_bk", 20},
    {FACTOR(GammaFBwWaveSlabReactVarUlt), 1.2, 1.2, "l_bk", 22},
    {FACTOR(GammaFBwWaveSlabReactVarSvc), 1.0, 1.0, "l_bk", 24},
    {FACTOR(GammaFBwWaveSlabReactVarUltDir), 0.8, 0.8, "l_bk", 23},
    {FACTOR(GammaFBwWaveWallInWaterVarUlt), 1.2, 1.2, "l_bk", 33},
    {FACTOR(GammaFBwWaveWallInWaterVarSvc), 1.0, 1.0, "l_bk", 34},
    {FACTOR(GammaFBwWaveWallOutWaveUlt), 1.3, 1.2, "l_bk", 27},
    {FACTOR(GammaFBwWaveWallOutWaveSvc), 1.0, 1.0, "l_bk", 28},
    {FACTOR(GammaFBwFloatSlabDeadUlt), 0.9, 0.9, "l_bk", 35},
    {FACTOR(GammaFBwFloatSlabDeadSvc), 0.5, 0.5, "l_bk", 36},
    {FACTOR(GammaFBwFloatSlabHydroUlt), 1.1, 1.1, "l_bk", 37},
    {FACTOR(GammaFBwFloatSlabHydroSvc), 0.5, 0.5, "l_bk", 38},
    {FACTOR(GammaFBwFloatWallHydroUlt), 1.1, 1.1, "l_bk", 39},
    {FACTOR(GammaFBwFloatWallHydroSvc), 0.5, 0.5, "l_bk", 40},
    {FACTOR(GammaFBwInstPartHydroDiffUlt), 1.1, 1.1, "l_bk", 41},
    {FACTOR(GammaFBwInstPartHydroDiffSvc), 0.5, 0.5, "l_bk", 42},

    // Load factors γf of quay walls (the seismic state has ultimate factors
    // only; its three side-wall factors also serve breakwaters)
    {FACTOR(GammaFQwNormSlabDeadUlt), 0.9, 0.9, "l_kk", 0},
    {FACTOR(GammaFQwNormSlabDeadSvc), 1.0, 1.0, "l_kk", 1},
    {FACTOR(GammaFQwNormSlabHydroUlt), 1.1, 1.1, "l_kk", 2},
    {FACTOR(GammaFQwNormSlabHydroSvc), 1.0, 1.0, "l_kk", 3},
    {FACTOR(GammaFQwNormWallWaterUlt), 1.1, 1.1, "l_kk", 8},
    {FACTOR(GammaFQwNormWallWaterSvc), 1.0, 1.0, "l_kk", 9},
    {FACTOR(GammaFQwNormWallEarthUlt), 1.1, 1.1, "l_kk", 10},
    {FACTOR(GammaFQwNormWallEarthSvc), 1.0, 1.0, "l_kk", 11},
    {FACTOR(GammaFQwNormSlabReactUlt), 1.1, 1.1, "l_kk", 4},
    {FACTOR(GammaFQwNormSlabReactSvc), 1.0, 1.0, "l_kk", 5},
    {FACTOR(GammaFQwNormSlabSurchUlt), 0.8, 0.8, "l_kk", 6},
    {FACTOR(GammaFQwNormSlabSurchSvc), 0.5, 0.5, "l_kk", 7},
    {FACTOR(GammaFQwEqSlabDeadUlt), 1.0, 1.0, "l_kk", 12},
    {FACTOR(GammaFQwEqSlabHydroUlt), 1.0, 1.0, "l_kk", 14},
    {FACTOR(GammaFQwEqSlabSurchUlt), 1.0, 1.0, "l_kk", 16},
    {FACTOR(GammaFQwEqSlabReactUlt), 1.0, 1.0, "l_kk", 18},
    {FACTOR(GammaFQwEqWallWaterUlt), 1.0, 1.0, "l_kk", 28},
    {FACTOR(GammaFQwEqWallEarthUlt), 1.0, 1.0, "l_kk", 30},
    {FACTOR(GammaFQwEqWallDynWaterUlt), 1.0, 1.0, "l_kk", 32},
    {FACTOR(GammaFQwFloatSlabDeadUlt), 0.9, 0.9, "l_kk", 20},
    {FACTOR(GammaFQwFloatSlabDeadSvc), 0.5, 0.5, "l_kk", 21},
    {FACTOR(GammaFQwInstPartHydroDiffUlt), 1.1, 1.1, "l_kk", 26},
    {FACTOR(GammaFQwInstPartHydroDiffSvc), 0.5, 0.5, "l_kk", 27},
    {FACTOR(GammaFQwFloatSlabHydroUlt), 1.1, 1.1, "l_kk", 22},
    {FACTOR(GammaFQwFloatSlabHydroSvc), 0.5, 0.5, "l_kk", 23},
    {FACTOR(GammaFQwFloatWallHydroUlt), 1.1, 1.1, "l_kk", 24},
    {FACTOR(GammaFQwFloatWallHydroSvc), 0.5, 0.5, "l_kk", 25},

    // Member factors γb
    {FACTOR(GammaBBendUlt), 1.15, 1.1, "txt_ks1", 0},
    {FACTOR(GammaBBendUltEq), 1.0, 1.1, "txt_ks1", 2},
    {FACTOR(GammaBShearConcUlt), 1.3, 1.3, "txt_ks1", 1},
    {FACTOR(GammaBShearConcUltEq), 1.15, 1.3, "txt_ks1", 3},
    {FACTOR(GammaBShearBarUlt), 1.15, 1.1, "txt_ks1", 16},
    {FACTOR(GammaBShearBarUltEq), 1.0, 1.1, "txt_ks1", 17},
    {FACTOR(GammaBSvc), 1.0, 1.0, "txt_ks1", 4},
    {FACTOR(GammaBFat), 1.0, 1.0, "txt_ks1", 5},
    // Structure factors γi
    {FACTOR(GammaIUltEq), 1.0, 1.0, "txt_ks1", 6},
    {FACTOR(GammaIUlt), 1.1, 1.1, "txt_ks1", 7},
    {FACTOR(GammaISvc), 1.0, 1.0, "txt_ks1", 8},
    {FACTOR(GammaIFat), 1.0, 1.0, "txt_ks1", 9},
    // Material factors γc (concrete) and γs (reinforcement)
    {FACTOR(GammaCUlt), 1.3, 1.3, "txt_ks1", 10},
    {FACTOR(GammaCSvc), 1.0, 1.0, "txt_ks1", 12},
    {FACTOR(GammaCFat), 1.3, 1.3, "txt_ks1", 14},
    {FACTOR(GammaSUlt), 1.0, 1.0, "txt_ks1", 11},
    {FACTOR(GammaSSvc), 1.0, 1.0, "txt_ks1", 13},
    {FACTOR(GammaSFat), 1.05, 1.05, "txt_ks1", 15},
}};

#undef FACTOR

}  // namespace

// The span views static storage, so it stays valid for the whole run of the program.
std::span<const FactorDef> FactorTable() { return kFactors; }

// Scans the rows in table order and returns the first one whose name matches.
const FactorDef* FindFactor(const std::string& name) {
    for (const FactorDef& f : kFactors) {
        // Comparing a std::string with a const char* compares the whole text, case included, so a
        // prefix such as "GammaIU" matches nothing.
        if (name == f.Name) return &f;
    }
    return nullptr;
}

void InitSafetyFactor(std::int16_t edition) {
    // The writes go straight into the shared data, so a call replaces any factor the user has
    // edited.
    FactorData& fac = D().Fac;
    for (const FactorDef& f : kFactors) {
        // The member pointer picks the field to write. For GammaBBendUlt, edition 0 gives 1.15,
        // while edition 1, or any other nonzero value, gives 1.1.
        fac.*(f.Member) = (edition == 0) ? f.H11 : f.H19;
    }
    // γcl lives in the chloride settings rather than in FactorData, so the loop cannot reach it.
    // It is set here, to the same value under both editions.
    D().Inp.ChlorideSet.GammaCl = 1.3;
}

}  // namespace core
