// The tables of the limit-state member-design section "K4.pdt" and the
// check file "Chk_SyousaGenN.csv" that follows them location by location.
//
// The report writers print into the open section core::CurrentReport(); they
// read the check-cell result arrays the searches filled and change nothing,
// except the pull-out table (it stores the pull-out record it prints) and
// the footing pages (they store the footing's allowable crack width).
//
// A value a check could not give (+infinity: no bars, no capacity) is the
// dash text "----" right-aligned in its field. A location whose modified
// arrangement has cells without bars (NoBarLocFlg) gets a note after each of
// its tables.
//
// Arguments as the member design passes them: `location` the rebar location
// (1 .. 32 side walls, 43 .. 46 partition walls, 51 .. 82 bottom-slab
// rooms), `direction` the direction table (used by 51 .. 82 only; the name
// table is chosen by the argument itself), `firstFlg` 1 when the table opens
// a location's block ("$1  1行.pfm"), otherwise two "$0  1行.pfm" lines.
#pragma once

#include <string>
#include <vector>

namespace design_lsd {

// The rows of a location's tables, shared by the report and the check file:
// whether the location has tables (an absent partition wall has none), its
// table index, its point count P, its sections in printed order and its name.
struct LocTable {
    bool exists = false;
    int table = 0;
    int points = 0;
    std::vector<int> sections;
    std::string name;
};
LocTable GetLocTable(int location, int direction);

// The caption of a row: the section label on the row of point P (the first
// of the section), three blanks on the others, then the point ("Ⅰ'7", "   6").
std::string RowCaption(const LocTable& lt, int section, int point);

// The bar text of a cell: "D22,D19" or "D16".
std::string CellBarSizes(int point, int section, int location, int table);

// Whether a cell is marked ※ (serviceability governs) in the report tables:
// MarkSw 0 the cell's BarStateFlg bit 1, MarkSw 1 ChkSvcMark = 1, else never.
bool ReportCellMarked(int point, int section, int location, int table);

// The fields after the row caption of one cell's row, shared by the
// location tables and the footing pages (which print their own bar text):
// ultimate 02 .. 10 of case slot 1 or 3, crack width 02 .. 09, chloride ion
// 02 .. 10, compressive stress 02 .. 12.
void UltCellFields(int p, int s, int location, int t, int slot, const std::string& barText);
void CrackCellFields(int p, int s, int location, int t, const std::string& barText);
void ChlorideCellFields(int p, int s, int location, int t);
void CompCellFields(int p, int s, int location, int t, const std::string& barText);

// n = Es/Ec (0.1) as field 60 of the serviceability headers prints it.
std::string YoungRatioText();

// The bare "$H" that ends a table of the location, the notes on the
// corrected sections of a corner side wall ("Ⅰ'", "Ⅲ'") and, when the
// location has cells left unchecked for want of bars, the note saying so.
void CloseTableG(int location, int table);

// Ultimate bending table; quakeFlg 1 the seismic situation (case slot 3),
// otherwise the normal one (slot 1). Nothing when no design moment of the
// situation exceeds 0.00001 kN·m in sections 1 .. S.
void WriteUltTableG(int location, int quakeFlg, int direction, int firstFlg);
// Crack-width table (always, for an existing location).
void WriteCrackTableG(int location, int direction, int firstFlg);
// Chloride-ion table: ChlorideSw = 2 and the C0 of the location's face at
// least 0.0001. True when written.
bool WriteChlorideTableG(int location, int direction, int firstFlg);
// Compressive-stress table, H19 edition only. 1 when written, else 0.
int WriteCompTableG(int location, int direction, int firstFlg);

// The partition-wall pull-out table (隔壁の抜け出し荷重に対する検討) of every
// existing partition direction. Each row re-evaluates the pull-out of its
// location with the smallest provided area among the cells where the
// pull-out counts (the governing cell), prints that cell's bars and spacing
// and stores Ratio, Tud and the re-rounded AsReq in the location's record.
void WritePullOutTableG();

// The footing check pages (bending, crack width, chloride ion, compressive
// stress, shear), numbered " i)", " ii)" ... without gaps. Stores the
// footing's allowable crack width CrackWlim(0, 0) of the last row written.
void WriteFootingCheckG();

// "Chk_SyousaGenN.csv": each call appends one block (the file is created by
// the first call even when it adds nothing). 0, or -1 after a message naming
// the file, which then keeps the blocks it had.
inline constexpr const char* kLsdCheckCsvFile = "Chk_SyousaGenN.csv";
int WriteUltCsvG(int location, int quakeFlg, int direction);
int WriteCrackCsvG(int location, int direction);
int WriteChlorideCsvG(int location, int direction);

// Whether the chloride-ion check covers a location: ChlorideSw = 2 and the
// C0 of its face at least 0.0001.
bool ChlorideChecked(int location);

}  // namespace design_lsd
