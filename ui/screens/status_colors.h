// The status colours of the rebar-edit screen: one button per rebar
// location, named "cmd_TS(n)" with n = location + 40 × direction table,
// light red when the location fails a check, light green when a check value
// lies above the threshold share of its limit, the normal button face
// otherwise (rebar/check_status.h).
#pragma once

#include <QColor>

class QAbstractButton;
class QWidget;

namespace screens {

// The back colour of a status: QBColor(12) (RGB 255, 0, 0) for 1,
// QBColor(10) (RGB 0, 255, 0) for 2, the button face for anything else.
QColor StatusBackColor(int status);

// Sets the back colour of a button for a status.
void SetStatusColor(int status, QAbstractButton& button);

// Colours every status button in use among the children of `screen`, in the
// order and under the conditions of rebar::GetAllPosStatus. A button the
// screen does not hold is passed over. Called when the rebar-edit screen
// opens and when a new threshold is applied.
void SetAllStatusColor(QWidget& screen);

}  // namespace screens
