// The GotFocus and LostFocus events of the controls of one window.
//
// The screens' focus handlers (select on entering a number box, reformat
// on leaving it, sketch highlighting, value checks) run only when the
// focus moves from one control of the window to another. Opening a menu,
// clicking a toolbar button (the toolbar takes no focus), a message box or
// another window neither leaves nor enters a control: when the focus comes
// back to the control that had it, nothing runs. When it comes back to a
// different control, the one that had it is left and the new one entered,
// in that order.
//
// A handler that wants to show a message box hands it to AfterFocusChange,
// so that the box appears once the focus change has finished.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace screens {

class FocusRules {
public:
    explicit FocusRules(QWidget* window);
    ~FocusRules();
    FocusRules(const FocusRules&) = delete;
    FocusRules& operator=(const FocusRules&) = delete;

    // Steps run, in the order added, when `control` gains or loses the focus.
    void OnGotFocus(QWidget* control, std::function<void()> step);
    void OnLostFocus(QWidget* control, std::function<void()> step);

    // The control of the window that has the focus as far as the handlers
    // know (it keeps it while a menu or another window is active).
    QWidget* Current() const { return current_; }

    // Runs `step` after the focus change under way has finished.
    static void AfterFocusChange(std::function<void()> step);

private:
    void FocusChanged(QWidget* now);
    bool IsControlOfWindow(const QWidget* w) const;
    static void Run(const std::map<QWidget*, std::vector<std::function<void()>>>& steps,
                    QWidget* control);

    QPointer<QWidget> window_;
    QPointer<QWidget> current_;
    QMetaObject::Connection connection_;
    std::map<QWidget*, std::vector<std::function<void()>>> got_;
    std::map<QWidget*, std::vector<std::function<void()>>> lost_;
};

}  // namespace screens
