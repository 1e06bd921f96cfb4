#include "app/commands_print_help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/design_data.h"
#include "core/gravity_import.h"
#include "core/load_file.h"
#include "core/settlement_export.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace app {

namespace fs = std::filesystem;

namespace {

const std::string kPrintTitle = "帳票印刷";
const std::string kSettlementTitle = "不等沈下";

// Starts `program` of the program folder and waits until it has ended. A
// program that cannot be started is reported under `title`; false then.
bool RunCompanion(const std::string& program, const std::vector<std::string>& arguments,
                  plat::WaitStyle style, const std::string& title, int& exitCode) {
    const plat::ProcessResult r = plat::Plat().processes->RunAndWait(
        core::Utf8ToPath(program), arguments, core::D().Path.WorkDir, style);
    if (!r.started) {
        plat::MsgBox("「" + program + "」を起動できません。\r" + r.error,
                     plat::MB_OK | plat::MB_ICONEXCLAMATION, title);
        return false;
    }
    exitCode = r.exitCode;
    return true;
}

// The same with the main window disabled while the program runs; it is
// enabled again whatever the program did.
void RunCompanionDisabled(CommandView& view, const std::string& program,
                          const std::vector<std::string>& arguments, plat::WaitStyle style,
                          const std::string& title) {
    view.SetMainWindowEnabled(false);
    int exitCode = 0;
    RunCompanion(program, arguments, style, title, exitCode);
    view.SetMainWindowEnabled(true);
}

// An open dialog of the imports: the file must exist, the dialog starts in
// the program folder. False when cancelled.
bool AskImportFile(const std::string& filter, fs::path& chosen) {
    plat::FileDialogRequest req;
    req.filter = filter;
    req.initialDir = core::D().Path.WorkDir;
    req.fileMustExist = true;
    return plat::Plat().fileDialogs->ShowOpen(req, chosen);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// True when `p` lies in `folder` or below it (both made canonical).
bool InsideFolder(const fs::path& p, const fs::path& folder) {
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(p, ec);
    if (ec) return false;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec || base.empty()) return false;
    auto f = full.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++f) {
        if (b->empty()) continue;  // a trailing separator of the folder
        if (f == full.end() || *f != *b) return false;
    }
    return f != full.end();
}

void OpenManual(const std::string& name) {
    const fs::path doc = core::ResolveNoCase(core::D().Path.WorkDir, name);
    // A manual that is not there is named: no application would help.
    std::error_code ec;
    if (!fs::is_regular_file(doc, ec)) {
        plat::MsgBox("「" + name + "」がありません。", plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return;
    }
    if (!plat::Plat().desktop->OpenDocument(core::PathToUtf8(doc))) {
        plat::MsgBox("pdfファイルに関連づけられたアプリケーションが見つかりません",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
    }
}

// The update history: the seventh line of the update information file.
void ShowUpdateHistory() {
    const fs::path info = core::ResolveNoCase(core::D().Path.WorkDir, kUpdateInfoFile);
    core::TextReader in;
    std::string line;
    bool read = in.Open(info);
    for (int i = 1; i <= 7 && read; ++i) read = in.ReadLine(line);
    if (!read) {
        plat::MsgBox("更新履歴の情報を読み込めません。\r" + core::PathToUtf8(info),
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return;
    }
    const std::string target = UpdateHistoryTarget(line);
    if (target.empty()) {
        plat::MsgBox("更新履歴の場所が正しくありません。\r" + line,
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return;
    }
    // A desktop that cannot open it shows nothing.
    plat::Plat().desktop->OpenDocument(target);
}

// The updater: runs while the main window stays usable; exit code 3 asks
// the program to end.
void RunUpdater(CommandView& view) {
    int exitCode = 0;
    if (!RunCompanion(kUpdaterProgram, {kUpdaterArgument}, plat::WaitStyle::PollNoPause, "",
                      exitCode))
        return;
    if (exitCode == kUpdaterCloseCode) view.CloseMainWindow();
}

}  // namespace

std::string UpdateHistoryTarget(const std::string& line) {
    std::string text = line;
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    text = text.substr(start);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    if (text.empty()) return "";

    if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://")) {
        return text.find_first_of(" \t\"<>") == std::string::npos ? text : "";
    }
    // Any other kind of address is refused; a path may use either separator.
    const size_t colon = text.find(':');
    const size_t slash = text.find_first_of("/\\");
    if (colon != std::string::npos && colon > 1 && (slash == std::string::npos || colon < slash))
        return "";
    std::replace(text.begin(), text.end(), '\\', '/');
    const fs::path workDir = core::D().Path.WorkDir;
    fs::path p = core::Utf8ToPath(text);
    if (p.is_relative()) p = workDir / p;
    std::error_code ec;
    if (!fs::is_regular_file(p, ec) || !InsideFolder(p, workDir)) return "";
    return core::PathToUtf8(p);
}

void pdt_print_Click(CommandView& view) {
    const core::StateData& s = core::D().State;
    if (s.ResultFlg == 0) {
        plat::MsgBox("未計算の為、印刷する帳票はありません。", plat::MB_OK | plat::MB_ICONINFORMATION,
                     kPrintTitle);
        return;
    }
    if (view.ScreensDiffer() || s.EditFlg == 1) {
        plat::MsgBox("前回の計算よりデータが更新されています。\r前回の計算結果の印刷を行います。",
                     plat::MB_OK | plat::MB_ICONINFORMATION, kPrintTitle);
    }
    // The viewer finds the report of the last calculation in the program
    // folder by itself: it is given no file name.
    RunCompanionDisabled(view, kViewerProgram, {kViewerArgument},
                         plat::WaitStyle::PollWithPause10, kPrintTitle);
}

void mnu不等_Click(CommandView& view) {
    if (!view.ChkValue()) return;
    core::DesignData& d = core::D();
    // An untitled project has no place of its own for the exchange file;
    // writing it at the last project's name would overwrite that project's.
    if (d.Path.DataPath.empty()) {
        plat::MsgBox("データを保存してから不等沈下の検討を行ってください。",
                     plat::MB_OK | plat::MB_ICONEXCLAMATION, kSettlementTitle);
        return;
    }
    // The exchange file describes one caisson: values typed but not yet
    // stored are stored first, and stay the engineer's unsaved edit.
    if (view.ScreensDiffer()) {
        view.GetValue();
        view.MarkScreensEdited();
    }
    if (core::WriteSettlementData() != 0) return;
    RunCompanionDisabled(view, kSettlementProgram, {}, plat::WaitStyle::PollNoPause,
                         kSettlementTitle);
}

void Kaju_import_Click(CommandView& /*view*/) {
    if (plat::MsgBox("荷重ファイルを読み込みます\r"
                     "この操作を行うと現在の設計荷重は上書されます(荷重図には反映されません)。"
                     "よろしいですか？\r",
                     plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION) != plat::ID_OK)
        return;
    fs::path chosen;
    if (!AskImportFile("荷重ﾌｧｲﾙ (*.csv)|*.csv", chosen)) return;
    core::D().Path.LoadFilePath = core::ReadLoadFile(chosen, 1) == 0 ? chosen : fs::path();
}

void data_import_Click(CommandView& view, int index) {
    if (index != 0 && index != 1) return;
    const std::string question =
        index == 1 ? "重力式から堤頭方向の外力データを読み込みます\r"
                     "この操作を行うと現在の堤頭方向の外力データは上書されます、よろしいですか？\r"
                   : "重力式からデータを読み込みます\r"
                     "この操作を行うと現在のデータは上書されます、よろしいですか？\r";
    if (plat::MsgBox(question, plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION) != plat::ID_OK) return;
    fs::path chosen;
    if (!AskImportFile("ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)|*.ksn", chosen)) return;

    // What the import does not replace keeps the values on the screens.
    core::StateData& s = core::D().State;
    const bool screensChanged = view.ScreensDiffer();
    view.GetValue();
    if (core::ImportGravityData(chosen, index) != 0) {
        // Nothing was imported, but the stored screens must still count as
        // unsaved work: the engineer's edit, not an import.
        if (screensChanged) view.MarkScreensEdited();
        return;
    }
    s.ChangedSw = 1;
    s.ResultFlg = 0;
    s.CalcFlg = 0;
    s.EditFlg = 0;
    view.SetResultCommands(false, false);
    view.SetValue();
}

void Help_Click(CommandView& view, int index) {
    switch (index) {
        case 0: OpenManual(kManualFile); break;
        case 1: OpenManual(kOverviewFile); break;
        case 5: ShowUpdateHistory(); break;
        case 6: RunUpdater(view); break;
        default: break;
    }
}

}  // namespace app
