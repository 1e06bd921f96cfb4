// Parts of a calculation that are not built yet.
//
// A calculation that would need a routine which does not exist yet must not
// run: it would write a report that lacks a section or a figure and still
// end with "計算終了". Before anything is removed or written, the driver
// asks which parts the current project needs and refuses to calculate while
// any is missing. The report stages of the design methods count as missing
// while their row in stages.cpp is empty; everything else is listed in the
// table of missing_parts.cpp, one row per routine, which the change that
// builds a routine deletes.
#pragma once

#include <string>
#include <vector>

namespace calc {

inline const std::string kMissingPartsMessage =
    "次の処理がまだ組み込まれていないため計算できません。";

// Names of the missing routines that a calculation of the current shared
// data would need, stage rows of the design method in force first.
// `window`: the calculation runs from the main window, which also shows
// windows of its own (the fatigue result view).
std::vector<std::string> MissingPartsNeeded(bool window);

// The message, a line break, then the names one per line; nothing when
// `names` is empty. Returns -1 when a message was shown, else 0.
int ReportMissingParts(const std::vector<std::string>& names);

// For tests of the calculation flow: while one lives, the routines of the
// table count as built (empty stage rows still count as missing).
class AssumePartsBuilt {
public:
    AssumePartsBuilt();
    ~AssumePartsBuilt();
    AssumePartsBuilt(const AssumePartsBuilt&) = delete;
    AssumePartsBuilt& operator=(const AssumePartsBuilt&) = delete;

private:
    bool saved_;
};

}  // namespace calc
