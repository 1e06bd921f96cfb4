#include "ui/screens/focus_rules.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace screens {

FocusRules::FocusRules(QWidget* window) : window_(window) {
    connection_ = QObject::connect(qApp, &QApplication::focusChanged, window,
                                   [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

FocusRules::~FocusRules() { QObject::disconnect(connection_); }

void FocusRules::OnGotFocus(QWidget* control, std::function<void()> step) {
    got_[control].push_back(std::move(step));
}

void FocusRules::OnLostFocus(QWidget* control, std::function<void()> step) {
    lost_[control].push_back(std::move(step));
}

void FocusRules::AfterFocusChange(std::function<void()> step) {
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

// Menus, the menu bar and the toolbars belong to the window but are not
// controls of its screens: the focus passing through them is like the
// focus passing to another window.
bool FocusRules::IsControlOfWindow(const QWidget* w) const {
    if (!w || !window_ || w->window() != window_) return false;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QMenu*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const QToolBar*>(p))
            return false;
    }
    return true;
}

void FocusRules::FocusChanged(QWidget* now) {
    if (!IsControlOfWindow(now) || now == current_) return;
    QWidget* left = current_;
    current_ = now;
    if (left) Run(lost_, left);
    Run(got_, now);
}

void FocusRules::Run(const std::map<QWidget*, std::vector<std::function<void()>>>& steps,
                     QWidget* control) {
    const auto it = steps.find(control);
    if (it == steps.end()) return;
    // A copy: a step may add steps (a page built late).
    const std::vector<std::function<void()>> list = it->second;
    for (const auto& step : list) step();
}

}  // namespace screens
