// The load and safety factor set, listed once.
//
// Every factor of FactorData appears in FactorTable() with its name, its
// member, its default under the H11 and the H19 edition of the port-facility
// standard and the cell of the factor tab that shows it. Readers, writers,
// screens and reports loop over this table instead of naming the 88 factors.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/design_data.h"

namespace core {

struct FactorDef {
    const char* Name;             // e.g. "GammaIUlt"
    double FactorData::*Member;   // D().Fac.*Member
    double H11;                   // default of the H11 edition
    double H19;                   // default of the H19 edition
    const char* Control;          // factor-tab control array: "l_bk", "l_kk" or "txt_ks1"
    int ControlIndex;             // its index in that array
};

// The 88 factors in their declared order: breakwater load factors, quay-wall
// load factors, then the member, structure and material factors.
std::span<const FactorDef> FactorTable();

// The entry of the factor named `name`, or nullptr.
const FactorDef* FindFactor(const std::string& name);

// Installs the default of every factor for an edition: 0 the H11 edition,
// any other value the H19 edition. Also sets γcl of the chloride settings
// to 1.3. Touches nothing else (not H19Flg, not the changed flag).
void InitSafetyFactor(std::int16_t edition);

}  // namespace core
