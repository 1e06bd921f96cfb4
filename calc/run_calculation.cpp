#include "calc/run_calculation.h"

#include <chrono>
#include <optional>

#include "calc/cell_checks.h"
#include "calc/stages.h"
#include "core/chk_sheet.h"
#include "core/defaults.h"
#include "core/derived_values.h"
#include "core/design_data.h"
#include "core/load_file.h"
#include "core/moment_files.h"
#include "core/report_file.h"
#include "core/textfile.h"
#include "moments/moment_check_files.h"
#include "platform/platform.h"
#include "rebar/newtek_file.h"
#include "rebar/calc_setup.h"
#include "rebar/eff_depth.h"
#include "rebar/layout.h"

namespace fs = std::filesystem;

namespace calc {

namespace {

// Every stop ends the same way: no result, no half-written section, and a
// pass of the rules command learns that it stopped.
int Stop() {
    core::DesignData& d = core::D();
    core::CurrentReport().Abandon();
    d.State.ResultFlg = 0;
    d.State.CalcFlg = 0;
    if (d.State.BatchSw != 0) d.State.BatchSw = -1;
    return -1;
}

// The bar standard of the project, with its tables, and the values derived
// from the inputs. 0, or -1 after a message.
int PrepareProjectValues() {
    core::DesignData& d = core::D();
    if (!rebar::BarStandardInForce(d.Opt.RebarStdSw)) {
        if (rebar::SetBarStandardData(d.Opt.RebarStdSw) < 0) return -1;
    }
    core::SetDerivedValues();
    return core::ChkRebarPitch();
}

void RemoveOldOutputs() {
    const fs::path& folder = core::D().Path.WorkDir;
    for (const char* pattern : kOldOutputPatterns) core::DeleteFilesNoCase(folder, pattern);
}

// Fatigue check points beyond the last point of six moment divisions.
void LimitCheckPoints() {
    core::DesignData& d = core::D();
    if (d.Opt.DesignMethodSw != 1 || d.Opt.FacilitySw != 2 || d.Opt.MomDivCnt != 6) return;
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= 2; ++p) {
            std::int16_t& point = d.Res.ChkPtPoint[c][p][1];
            if (point > 7) point = 7;
        }
    }
}

template <typename Rec, std::size_t N>
void ClearRecords(std::array<Rec, N>& records) {
    for (Rec& r : records) r = Rec{};
}

// The moment results, captions and check results of the previous run.
void ClearPreviousResults() {
    core::WorkData& w = core::D().Work;
    ClearRecords(w.MomWork);
    ClearRecords(w.MomSideCaseA);
    ClearRecords(w.MomSideCaseB);
    ClearRecords(w.MomSideParaWave);
    for (auto* wall : {&w.MomWallHead, &w.MomWallTrunk, &w.MomWallQuake}) {
        for (auto& side : *wall) {
            for (auto& cases : side) ClearRecords(cases);
        }
    }
    for (auto& room : w.MomSlab) {
        for (auto& cases : room) ClearRecords(cases);
    }
    ClearRecords(w.MomPartition);
    for (auto& point : w.MomSummary) {
        for (auto& row : point) {
            for (auto& loc : row) {
                for (auto& cases : loc) cases = {};
            }
        }
    }
    for (auto& point : w.MomSummaryLabel) {
        for (auto& row : point) {
            for (auto& loc : row) {
                for (auto& cases : loc) {
                    for (std::string& label : cases) label.clear();
                }
            }
        }
    }
    for (auto& a : w.SlabPlanCell) {
        for (auto& b : a) {
            for (auto& cases : b) ClearRecords(cases);
        }
    }
    for (std::string& caption : w.SlabCaseCaption) caption.clear();
    core::ClearCheckResults();
}

// Every member group starts from the smallest bar size allowed.
void SetGroupSelection() {
    core::DesignData& d = core::D();
    int pos = d.Inp.BarSizeMin;
    if (pos < 0 || pos >= d.Tbl.BarDiaCnt) pos = 0;
    for (core::GroupSelRec& g : d.Work.GroupSel) {
        g.DoublePitch = 0;
        g.MainDia = d.Tbl.BarDia[pos];
        g.SubDia = 0;
    }
}

void SetCaseNames() {
    core::DesignData& d = core::D();
    if (d.Opt.DesignMethodSw == 1 && d.Opt.H19Flg == 1) {
        d.Pres.NormalCaseName = "永続状態";
        d.Pres.QuakeCaseName = "L1地震動";
    } else {
        d.Pres.NormalCaseName = "常時";
        d.Pres.QuakeCaseName = "地震時";
    }
}

// Runs one stage and tells its time.
class StageRunner {
public:
    explicit StageRunner(const RunOptions& options) : options_(options) {}

    int Run(const std::string& name, const std::function<int()>& stage) {
        const auto start = std::chrono::steady_clock::now();
        const int result = stage();
        if (options_.stageTime) {
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            options_.stageTime(name, took.count());
        }
        return result;
    }

private:
    const RunOptions& options_;
};

fs::path ProjectFile(const char* name) {
    fs::path p = core::D().Path.DataBase;
    p += name;
    return p;
}

// Row 6: the moment files written, then the engineer's edited copies
// beside the project offered for reading back. An untitled project has no
// folder of its own, so nothing is read back. A copy that does not fit is
// refused by its reader with a message and the computed moments stay.
int WriteAndReadMomentFiles() {
    core::DesignData& d = core::D();
    if (core::WriteWallMomentFile(kWallMomentFile, d.Opt.DesignMethodSw) < 0) return -1;
    if (core::WriteSlabMomentFile(kSlabMomentFile, d.Opt.DesignMethodSw) < 0) return -1;
    if (d.Path.DataPath.empty()) return 0;
    core::ReadWallMomentFile(ProjectFile(kWallMomentFile));
    core::ReadSlabMomentFile(ProjectFile(kSlabMomentFile));
    return 0;
}

// Rows 1 to 8 of the design method in force.
int RunStages(int index, const RunOptions& options) {
    core::DesignData& d = core::D();
    const MethodStages& st = Stages(d.Opt.DesignMethodSw);
    StageRunner runner(options);

    if (runner.Run(st.k1Name, st.writeK1) < 0) return -1;
    if (runner.Run(st.k2Name, st.writeK2) < 0) return -1;
    if (runner.Run("WriteLoadFile", [] { return core::WriteLoadFile(kPatternFile); }) < 0)
        return -1;
    // The imported load file replaces the computed loads from here on. One
    // that is gone or no longer fits the project stops the calculation: its
    // reader has said why, and a report on the computed loads would be
    // taken for one on the engineer's loads.
    if (!d.Path.LoadFilePath.empty()) {
        const fs::path loadFile = d.Path.LoadFilePath;
        if (runner.Run("ReadLoadFile", [&] { return core::ReadLoadFile(loadFile, 0); }) != 0)
            return -1;
    }
    if (runner.Run(st.k3Name, st.writeK3) < 0) return -1;
    if (d.State.BatchSw != 2) {
        if (runner.Run("MomentFiles", WriteAndReadMomentFiles) < 0) return -1;
    }
    if (runner.Run("WriteMomentCsvAll", moments::WriteMomentCsvAll) < 0) return -1;
    if (runner.Run(st.designName, [&] { return st.designMember(index); }) < 0) return -1;
    return 0;
}

}  // namespace

int RunCalculation(int index, const rebar::ScreenValues& screen, const RunOptions& options) {
    core::DesignData& d = core::D();
    InstallCellChecks();

    if (PrepareProjectValues() < 0) return Stop();

    rebar::MakeBarPosNames();
    if (rebar::CalcEffDepth() < 0) return Stop();

    d.State.EditFlg = 0;
    d.Pres.FigCnt = 0;
    d.Pres.SlabFigCnt = 0;
    // The tributary width of the pull-out check is worked out late in the
    // design-load section, but the side-wall diagrams before it read it for
    // their check level: every run starts from none, as the first run of a
    // session does, so that a run never depends on the one before.
    d.Work.PullOutRefVal = 0;
    RemoveOldOutputs();
    LimitCheckPoints();
    if (rebar::InitCalc(screen) < 0) return Stop();
    d.Work.GroupEditFlg = {};
    if (index == 1) core::ClearBarArrangement();
    ClearPreviousResults();
    SetGroupSelection();
    SetCaseNames();

    if (core::WriteChkSheet() < 0) return Stop();
    if (RunStages(index, options) < 0) return Stop();

    // Every file still open is closed.
    if (core::CurrentReport().IsOpen() && core::CurrentReport().Close() < 0) return Stop();
    d.State.ResultFlg = 1;
    d.State.CalcFlg = 1;
    return 0;
}

}  // namespace calc
