/*
 * Adapts the main window to CommandView so that the print, help, import and uneven-settlement
 * commands can run against it. Run wraps the window in a short-lived view for a single command.
 * ConnectCompanionCommands links the matching menu items to such runs by object name, after
 * BuildMenus has created them.
 */
#include "app/main_window_commands.h"

#include <QAction>
#include <QString>

#include <functional>

#include "app/commands_print_help.h"
#include "app/input_check.h"
#include "app/main_window.h"

namespace app {

namespace {

// What the commands ask of the main window, answered by it.
class WindowCommandView : public CommandView {
public:
    explicit WindowCommandView(frmMain& w) : w_(w) {}

    bool ScreensDiffer() override { return w_.ScreensDiffer(); }
    void GetValue() override { w_.GetValue(); }
    void MarkScreensEdited() override { w_.Screens().MarkEdited(); }
    void SetValue() override { w_.SetValue(); }
    // Inverts app::ChkValue: true only when every input rule passes.
    bool ChkValue() override { return app::ChkValue(w_.Screens()) == 0; }
    void SetResultCommands(bool modifiedCalc, bool rebarEdit) override {
        w_.SetResultCommands(modifiedCalc, rebarEdit);
    }
    void SetMainWindowEnabled(bool enabled) override { w_.setEnabled(enabled); }
    void CloseMainWindow() override { w_.close(); }

private:
    frmMain& w_;
};

// The view holds no state of its own and exists only while the command runs.
void Run(frmMain& w, const std::function<void(CommandView&)>& command) {
    WindowCommandView view(w);
    command(view);
}

}  // namespace

void PrintReport(frmMain& w) { Run(w, [](CommandView& v) { pdt_print_Click(v); }); }

void HelpFromWindow(frmMain& w, int index) {
    Run(w, [index](CommandView& v) { Help_Click(v, index); });
}

void ConnectCompanionCommands(frmMain& w) {
    struct Item {
        const char* name;
        std::function<void()> command;
    };
    // The window pointer is captured by value, so the handlers stay usable after the local table
    // is gone.
    frmMain* win = &w;
    const Item items[] = {
        {"pdt_print", [win] { PrintReport(*win); }},
        {"mnu不等", [win] { Run(*win, [](CommandView& v) { mnu不等_Click(v); }); }},
        {"Kaju_import", [win] { Run(*win, [](CommandView& v) { Kaju_import_Click(v); }); }},
        {"data_import(0)", [win] { Run(*win, [](CommandView& v) { data_import_Click(v, 0); }); }},
        {"data_import(1)", [win] { Run(*win, [](CommandView& v) { data_import_Click(v, 1); }); }},
        {"Help(0)", [win] { win->Help_Click(0); }},
        {"Help(1)", [win] { win->Help_Click(1); }},
        {"Help(5)", [win] { win->Help_Click(5); }},
        {"Help(6)", [win] { win->Help_Click(6); }},
    };
    for (const Item& it : items) {
        // An item whose action is not found is skipped without any error.
        if (QAction* a = w.findChild<QAction*>(QString::fromUtf8(it.name)))
            QObject::connect(a, &QAction::triggered, &w, it.command);
    }
}

}  // namespace app
