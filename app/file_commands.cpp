#include "app/file_commands.h"

#include <memory>
#include <system_error>

#include "core/defaults.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace app {

namespace {

std::string Caption(const std::string& tail) { return plat::Plat().appTitle + tail; }

bool EndsWithDov(const std::string& name) { return core::NameMatchesNoCase(name, "*.dov"); }

void EnterProgramFolder() {
    std::error_code ec;
    const fs::path& dir = core::D().Path.WorkDir;
    if (!dir.empty()) fs::current_path(dir, ec);
}

// The folder the project dialogs start in: the current project's folder,
// or "data" under the program folder for a program without a project.
fs::path DialogFolder() {
    const core::PathData& p = core::D().Path;
    if (p.DataBase.empty()) return p.WorkDir / "data";
    std::error_code ec;
    if (fs::is_directory(p.DataBase, ec)) return p.DataBase;
    return p.DataBase.parent_path();
}

plat::FileDialogRequest ProjectDialog(const ShellState& st) {
    plat::FileDialogRequest req;
    req.filter = kProjectFilter;
    req.initialDir = DialogFolder();
    req.fileName = st.fileName;
    return req;
}

// The warning of Save and Save As when data changed after a calculation
// that was started without saving. False when the engineer cancels. The
// project is then saved as not calculated, as the warning says.
bool ConfirmSaveAfterCalculation(ShellView& view) {
    core::StateData& s = core::D().State;
    if (!(view.ScreensDiffer() && s.ChangedSw == 1)) return true;
    const int answer = plat::MsgBox(
        "計算後にデータが変更されています。\r計算結果は無効となり計算未実行として保存されます",
        plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION);
    if (answer != plat::ID_OK) return false;
    s.CalcFlg = 0;
    view.SetResultCommands(false, false);
    return true;
}

// A save whose files could not be written changes no state flag: ChangedSw
// keeps telling whether a calculation ran on data no file holds, which the
// next save's warning reads, and EditFlg whether edited bars are unsaved.
// But the screens were stored into the shared data and shown again, so
// comparing them no longer shows the work that no file holds: they are
// marked edited instead, and New, Open, a recent file and closing still
// ask. False, the save's result.
bool MarkUnsaved(ShellView& view) {
    view.MarkScreensEdited();
    return false;
}

// Shows a freshly opened project. `fromList`: opened from a recent-file
// item, which keeps the list in its order and the tab pages as they are.
void ShowOpenedProject(ShellView& view, ShellState& st, const std::string& name, bool fromList) {
    st.fileName = name;
    view.SetCaption(Caption(" -" + ProjectTitle(name)));
    if (!fromList) {
        UpdateFileMenu(st.recent, name);
        view.ShowRecentFileMenu(st.recent);
        view.SSTab_Set();
    }
    view.SetValue();
    view.ShowFirstInputGroup();
    // Rebar editing needs a new calculation; the modified-rebar calculation
    // can run on the bars the companion file brought.
    view.SetResultCommands(core::D().State.CalcFlg == 1, false);
    RemoveOldOutputs();
}

// Reads the project `name`. On a read error or a file of a newer version
// the previous project stays as it was and false is returned.
bool OpenProject(ShellView& view, ShellState& st, const std::string& name, bool fromList) {
    // The reader puts the data back itself after a read error; a refused
    // newer file leaves the defaults, so the previous project is kept here.
    auto before = std::make_unique<core::DesignData>(core::D());
    const int result = core::OpenDataFile(core::Utf8ToPath(name));
    if (result != 0) {
        if (result > 0) core::D() = *before;
        return false;
    }
    ShowOpenedProject(view, st, name, fromList);
    return true;
}

}  // namespace

std::string ProjectTitle(const std::string& fileName) {
    const size_t sep = fileName.find_last_of("\\/");
    std::string name = sep == std::string::npos ? fileName : fileName.substr(sep + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string FolderPart(const std::string& fileName) {
    const size_t sep = fileName.find_last_of("\\/");
    return sep == std::string::npos ? std::string() : fileName.substr(0, sep + 1);
}

void RemoveOldOutputs() {
    const fs::path& dir = core::D().Path.WorkDir;
    core::DeleteFilesNoCase(dir, "*.PDT");
    core::DeleteFilesNoCase(dir, "*.PZK");
}

bool ProjectChanged(ShellView& view) {
    const core::StateData& s = core::D().State;
    // Compared first: the comparison commits an edit left open in a grid
    // cell, which then counts as edited.
    const bool differ = view.ScreensDiffer();
    return differ || view.ScreensEdited() || s.ChangedSw == 1 || s.EditFlg == 1;
}

bool AskSaveChanges(ShellView& view, ShellState& st) {
    if (!ProjectChanged(view)) return true;
    const int answer =
        plat::MsgBox(kSaveQuestion, plat::MB_YESNOCANCEL | plat::MB_ICONEXCLAMATION);
    if (answer == plat::ID_YES) return save_data_Click(view, st);
    return answer == plat::ID_NO;
}

void new_data_Click(ShellView& view, ShellState& st) {
    EnterProgramFolder();
    if (!AskSaveChanges(view, st)) return;
    view.SetCaption(Caption(" -" + kUntitled));
    view.SSTab_Set();
    core::ResetState();
    core::InitData();
    // A new project has no file: nothing may be written to, or read back
    // from, the previous project's files.
    core::D().Path.DataPath.clear();
    core::D().Path.DataBase.clear();
    view.SetValue();
    st.fileName = kUntitled;
    view.ShowFirstInputGroup();
    view.SetResultCommands(false, false);
    RemoveOldOutputs();
}

void open_data_Click(ShellView& view, ShellState& st) {
    EnterProgramFolder();
    if (!AskSaveChanges(view, st)) return;
    plat::FileDialogRequest req = ProjectDialog(st);
    req.fileMustExist = true;
    fs::path chosen;
    if (!plat::Plat().fileDialogs->ShowOpen(req, chosen)) return;
    const std::string name = core::PathToUtf8(chosen);
    if (!EndsWithDov(name)) return;
    OpenProject(view, st, name, false);
}

void mnuRecentFile_Click(ShellView& view, ShellState& st, int index) {
    if (index < 1 || index > kRecentFileItems) return;
    EnterProgramFolder();
    if (!AskSaveChanges(view, st)) return;
    OpenProject(view, st, st.recent.caption[index], true);
}

bool save_data_Click(ShellView& view, ShellState& st) {
    if (st.fileName == kUntitled) return addsave_data_Click(view, st);
    if (!ConfirmSaveAfterCalculation(view)) return false;
    view.GetValue();
    view.SetValue();
    if (core::WriteDataFile(fs::path()) != 0) return MarkUnsaved(view);
    core::D().State.ChangedSw = 0;
    core::D().State.EditFlg = 0;
    EnterProgramFolder();
    return true;
}

bool addsave_data_Click(ShellView& view, ShellState& st) {
    if (!ConfirmSaveAfterCalculation(view)) return false;
    plat::FileDialogRequest req = ProjectDialog(st);
    req.overwritePrompt = true;
    fs::path chosen;
    if (!plat::Plat().fileDialogs->ShowSave(req, chosen)) return false;
    // A name typed without the extension still gets its own companion file.
    std::string name = core::PathToUtf8(chosen);
    if (!EndsWithDov(name)) name += ".dov";

    core::PathData& p = core::D().Path;
    const fs::path oldPath = p.DataPath;
    const fs::path oldBase = p.DataBase;
    p.DataPath = core::Utf8ToPath(name);
    p.DataBase = core::ProjectBase(p.DataPath);
    view.GetValue();
    view.SetValue();
    if (core::WriteDataFile(oldBase) != 0) {
        // Nothing was written: the project keeps its old name.
        p.DataPath = oldPath;
        p.DataBase = oldBase;
        return MarkUnsaved(view);
    }
    core::D().State.ChangedSw = 0;
    core::D().State.EditFlg = 0;
    EnterProgramFolder();
    st.fileName = name;
    view.SetCaption(Caption(" - " + ProjectTitle(name)));
    UpdateFileMenu(st.recent, name);
    view.ShowRecentFileMenu(st.recent);
    return true;
}

bool Form_QueryUnload(ShellView& view, ShellState& st) { return AskSaveChanges(view, st); }

}  // namespace app
