/*
 * Answers the calculation's screen queries by control name, straight from the widgets in the main
 * window's registry.
 */
#include "app/window_screen_values.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/qt_platform.h"
#include "ui/screens/controls.h"

namespace app {

// A combo box gives its current item's text; any other control is read as a line edit.
std::string WindowScreenValues::ControlText(const std::string& name) const {
    QWidget& w = reg_->Widget(name);
    if (auto* combo = qobject_cast<QComboBox*>(&w)) return plat::qt::FromQ(combo->currentText());
    return plat::qt::FromQ(reg_->Get<QLineEdit>(name).text());
}

int WindowScreenValues::ControlListIndex(const std::string& name) const {
    return reg_->Get<QComboBox>(name).currentIndex();
}

bool WindowScreenValues::OptionSelected(const std::string& name) const {
    return reg_->Get<QRadioButton>(name).isChecked();
}

}  // namespace app
