/*
 * Maps a location's check status to a button back colour and paints the cmd_TS buttons found under
 * a screen. SetAllStatusColor walks rebar::GetAllPosStatus, builds each button's control name from
 * its number, and colours it through StatusBackColor.
 */
#include "ui/screens/status_colors.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include "rebar/check_status.h"
#include "ui/screens/colours.h"

namespace screens {

QColor StatusBackColor(int status) {
    switch (rebar::GetStatusColour(status)) {
        case rebar::StatusColour::Red: return QBColor(12);
        case rebar::StatusColour::Green: return QBColor(10);
        // The button-face case leaves the switch and ends at the return below it.
        case rebar::StatusColour::ButtonFace: break;
    }
    return VbColor(kButtonFace);
}

void SetStatusColor(int status, QAbstractButton& button) { SetBackColor(&button, StatusBackColor(status)); }

void SetAllStatusColor(QWidget& screen) {
    for (const rebar::ButtonStatus& b : rebar::GetAllPosStatus()) {
        const QString name = QString("cmd_TS(%1)").arg(b.button);
        if (QAbstractButton* button = screen.findChild<QAbstractButton*>(name))
            SetStatusColor(b.status, *button);
    }
}

}  // namespace screens
