// Report structures shared by the side-wall load writers (internal water,
// wave, earth and residual water, dynamic water), and the quantities they
// show: the fill pressure behind the lid, the ordinate table of an outer
// pressure diagram, and the small helpers every side-wall block uses.
//
// Notation used in the writers:
//   R3(x)  RoundValue(x, 0.001)          levels and lengths (m)
//   core::RoundLoad(x)                   pressures (kN/m2) and loads (kN/m)
//   Li     Level(14), the internal water level, top of the fill, underside of the lid
//   Zb     Dims(13) / 2 + Level(3), the mid-plane of the bottom slab
// Every line goes to the current report section (core::CurrentReport()).
#pragma once

#include <string>

namespace loads {

double R3(double x);
double InnerLevel();       // Li
double SlabMidLevel();     // Zb
// The load factor as the reports print it: one decimal, no padding.
std::string FactorText(double factor);

// Fill pressure on the wall from the fill inside the caisson, with the lid
// and the surcharges on top of it, for one front water level.
struct FillPressure {
    double W = 0;      // front water level (m)
    double T = 0;      // live load on the caisson top (kN/m2)
    double Q = 0;      // surcharge of the side-wall check (kN/m2)
    double tsub = 0;   // lid thickness below W (m) and its unit weight
    double gsub = 0;
    double tair = 0;   // lid thickness above W (m) and its unit weight
    double gair = 0;
    double L = 0;      // depth below Li over which the pressure grows (m)
    double L2 = 0;     // height from depth L down to Zb (m)
    double B1 = 0;     // pressure at Li (kN/m2)
    double B3 = 0;     // pressure at depth L and below (kN/m2)
    double D = 0;      // total fill load from Li down to Zb (kN/m)
    const char* lidTemplate = "";  // "D1.pfm", "D2.pfm" or "D3.pfm"
};

FillPressure CalcFillPressure(double W, double T, double Q, double span);

// "$0  D01.pfm" and the coefficient K0: once, before the first state.
void PrintFillHeader();
// "$0  DS02.pfm" and the name of limit state s (0 ultimate, 1 serviceability).
void PrintStateCaption(int s);
// The lid template and the fields of one state; Q and T with qtDecimals.
void PrintFillState(const FillPressure& f, int qtDecimals);

// The outer pressure diagram held in WallLoadLevel / WallLoadOrd, cut to the
// acting range Zb .. Ztop and listed segment by segment.
enum class OrdinateKind { Wave, Earth };

struct OrdinateTable {
    double Total = 0;      // sum of the segment areas (kN/m)
    double TopOrd = -1;    // pressure at Ztop; -1 while no segment reaches it
    double BottomOrd = 0;  // pressure at Zb; 0 while no segment reaches it
};

// Sorts the diagram by descending level, counts the used points into
// WallLoadPtCnt(1), sets the acting width LoadWork(9), then lists the
// segments inside the range (rows printed when print is true). The arrays
// keep the points moved onto the ends of the range, for the figures.
OrdinateTable MakeOrdinateTable(OrdinateKind kind, bool print);

// Rows of an ordinate table, labelled "00   " symbol and the row number:
// constant pressure (H_Da1), one end without pressure (H_Da2, the first
// value with firstDecimals decimals), trapezoid (H_Da3).
void PrintRowConstant(const std::string& symbol, int n, double ord, double height, double area);
void PrintRowOneEnd(const std::string& symbol, int n, double first, int firstDecimals,
                    double height, double area);
void PrintRowTrapezoid(const std::string& symbol, int n, double upper, double lower,
                       double height, double area);

// The fields of a water-pressure template ("S1.pfm" / "S2.pfm"): the
// symbol (70), the pressure (40 in brackets when negative, 50), the level
// difference of the pressure (13), the height below the front level (14),
// the total (41), γw (08) and the water-level difference of the wall (20).
void PrintWaterFields(const std::string& symbol, double p, double dHp, double h, double total,
                      double dH);
// "S3.pfm": the pressure (10) and the total (51) that count.
void PrintWaterCounted(double p, double total);

// The heading of a design-load block: the line-count template given
// ("4行.pfm" or "5行.pfm"), then "設計荷重" and the rule of conversion.
void PrintDesignLoadHeading(const std::string& lineTemplate);

// Checks the acting width LoadWork(9) before a load is spread over it. A
// width that is not positive (the chosen top at or below the slab mid-plane)
// cannot carry a load: the engineer is told so and false comes back.
bool ActingWidthUsable();

}  // namespace loads
