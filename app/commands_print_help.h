// The main window's print, settlement, import and help commands.
//
// Three of them start a companion program from the program folder and wait
// until it has ended: the report viewer (print), the differential-settlement
// program and the updater. The others call the file readers and writers of
// the engine, show a window, or hand the desktop a document to open.
//
// The commands run over the shared design data and reach the window only
// through CommandView, so tests drive them with the scripted platform.
#pragma once

#include <string>

namespace app {

// What these commands ask of the main window.
class CommandView {
public:
    virtual ~CommandView() = default;

    // True when the screens differ from the shared data (GetValue mode 1).
    virtual bool ScreensDiffer() = 0;
    // The screens stored into the shared data (GetValue mode 0).
    virtual void GetValue() = 0;
    // Screens stored without a save: what they held stays the engineer's
    // unsaved edit (InputScreens::MarkEdited), though comparing no longer
    // sees it, until a save, New or Open shows the data again.
    virtual void MarkScreensEdited() = 0;
    // The shared data shown on the screens.
    virtual void SetValue() = 0;
    // The input check of the screens: false when a rule failed (its
    // message has been shown).
    virtual bool ChkValue() = 0;
    // The modified calculation and rebar editing enabled or disabled.
    virtual void SetResultCommands(bool modifiedCalc, bool rebarEdit) = 0;
    // The main window enabled or disabled while a companion program runs.
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    // A request to close the main window; the close question applies and
    // its Cancel keeps the window open.
    virtual void CloseMainWindow() = 0;
};

// Companion programs and documents of the program folder.
inline const std::string kViewerProgram = "ViewQOR2007.exe";
inline const std::string kViewerArgument = "/PDTOPEN";
inline const std::string kSettlementProgram = "不等沈下.EXE";
inline const std::string kUpdaterProgram = "AutoVerUp.exe";
inline const std::string kUpdaterArgument = "/update";
inline const std::string kUpdateInfoFile = "AutoVerUp.inf";
inline const std::string kManualFile = "ｹｰｿﾝ操作説明.pdf";
inline const std::string kOverviewFile = "ｹｰｿﾝ商品概説.pdf";

// The updater's exit code that asks the program to end.
inline constexpr int kUpdaterCloseCode = 3;

// 帳票印刷(&P): the report of the last calculation through the viewer.
void pdt_print_Click(CommandView& view);
// 検討 - 不等沈下(&F): the exchange files, then the settlement program.
void mnu不等_Click(CommandView& view);
// 荷重ファイルをインポート(&K).
void Kaju_import_Click(CommandView& view);
// 重力式からデータをインポート: index 0 all data, 1 the head direction's
// external forces.
void data_import_Click(CommandView& view, int index);
// The Help items that open a document or run the updater: 0 the manual,
// 1 the product overview, 5 the update history, 6 the updater. The version
// window (3) and the start-up option (7) belong to the main window itself;
// other indices do nothing.
void Help_Click(CommandView& view, int index);

// The document or address line 7 of the update information file names,
// as it may be handed to the desktop: an http(s) address, or an existing
// file in the program folder (a relative name resolves there). Empty when
// the line names anything else.
std::string UpdateHistoryTarget(const std::string& line);

}  // namespace app
