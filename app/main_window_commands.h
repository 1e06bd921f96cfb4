// The print, settlement, import and Help commands hooked into the main
// window: the window answers what the commands ask of it.
#pragma once

namespace app {

class frmMain;

// Connects 帳票印刷, 不等沈下, the three import items and the Help items
// that open documents or run the updater.
void ConnectCompanionCommands(frmMain& w);

// 帳票印刷 (also Toolbar2 button 9).
void PrintReport(frmMain& w);

// The Help items 0, 1, 5 and 6 (the others belong to the window itself).
void HelpFromWindow(frmMain& w, int index);

}  // namespace app
