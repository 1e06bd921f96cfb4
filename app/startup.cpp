#include "app/startup.h"

#include <system_error>

#include "calc/cell_checks.h"
#include "core/defaults.h"
#include "core/design_data.h"
#include "core/textfile.h"
#include "platform/platform.h"
#include "rebar/khyo_file.h"
#include "rebar/newtek_file.h"

namespace fs = std::filesystem;

namespace app {

namespace {

const char* const kSettings = "Settings";
const char* const kVerCheckFlag = "VerCheckFlag";

// "True"/"False" as the store holds them; a number counts as true when it
// is not 0. Anything else is false, so a damaged value never starts the
// updater.
bool TextToBool(const std::string& text) {
    std::string t;
    for (char c : text) {
        if (c != ' ') t += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (t == "true") return true;
    if (t == "false" || t.empty()) return false;
    size_t used = 0;
    const double v = core::LeadingNumber(t, &used);
    return used == t.size() && v != 0;
}

}  // namespace

bool StartProgram(const fs::path& programDir) {
    plat::Platform& os = plat::Plat();
    if (!os.instance->TryAcquire()) {
        plat::MsgBox(kAlreadyRunning, plat::MB_OK | plat::MB_ICONSTOP, "ロードエラー");
        return false;
    }
    core::StateData& s = core::D().State;
    s.VerCheckFlg = TextToBool(os.settings->GetSetting(kSettings, kVerCheckFlag, "False"));
    if (s.VerCheckFlg) {
        std::error_code ec;
        fs::current_path(programDir, ec);
        const plat::ProcessResult r =
            os.processes->RunAndWait("AutoVerUp.exe", {}, programDir, plat::WaitStyle::PollNoPause);
        if (r.started && r.exitCode == 3) return false;
    }
    return true;
}

std::string ReadSysVer() {
    core::TextReader in;
    if (!in.Open(core::ResolveNoCase(fs::current_path(), "SYSVER.DAT"))) return "";
    std::string text;
    if (!in.ReadItem(text)) return "";
    return text;
}

int LoadMainWindow(ShellView& view, ShellState& st, const fs::path& programDir) {
    core::DesignData& d = core::D();
    view.SetVersionCheckMark(d.State.VerCheckFlg);

    d.Path.WorkDir = programDir;
    std::error_code ec;
    fs::current_path(programDir, ec);
    d.Pres.SysVerText = ReadSysVer();

    view.ShowSplash();
    view.CloseSplash();

    GetRecentFiles(st.recent);
    view.ShowRecentFileMenu(st.recent);
    // The dialogs start in the folder of the most recent project.
    d.Path.DataBase = core::Utf8ToPath(FolderPart(st.recent.caption[1]));

    view.SSTab_Set();
    // Without its coefficient and bar tables the program cannot calculate:
    // the loaders have said which file failed, and the program ends.
    if (rebar::ReadKhyoFile() < 0) return -1;
    if (SetBarStandardData(d.Opt.RebarStdSw) < 0) return -1;
    // The rebar-edit screen re-checks cells of a project opened with its
    // results, before any calculation of this session.
    calc::InstallCellChecks();

    view.SetCaption(plat::Plat().appTitle + " -" + kUntitled);
    d.Work.WaveCaseNo = 1;
    d.Work.EarthCaseNo = 1;
    core::ResetState();
    core::InitData();
    view.SetValue();
    st.fileName = kUntitled;
    view.ShowFirstInputGroup();
    view.SetResultCommands(false, false);
    RemoveOldOutputs();
    return 0;
}

void UnloadMainWindow() {
    const core::DesignData& d = core::D();
    plat::Plat().settings->SaveSetting(kSettings, kVerCheckFlag,
                                       d.State.VerCheckFlg ? "True" : "False");
    std::error_code ec;
    fs::current_path(d.Path.WorkDir, ec);
}

}  // namespace app
