#include "ui/screens/status_colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "rebar/check_status.h"

namespace ui {

QColor StatusBackColor(int status) {
    switch (rebar::GetStatusColour(status)) {
        case rebar::StatusColour::Red: return QColor(255, 0, 0);
        case rebar::StatusColour::Green: return QColor(0, 255, 0);
        case rebar::StatusColour::ButtonFace: break;
    }
    return QApplication::palette().color(QPalette::Button);
}

void SetStatusColor(int status, QAbstractButton& button) {
    QPalette pal = button.palette();
    pal.setColor(QPalette::Button, StatusBackColor(status));
    button.setPalette(pal);
}

void SetAllStatusColor(QWidget& screen) {
    for (const rebar::ButtonStatus& b : rebar::GetAllPosStatus()) {
        const QString name = QString("cmd_TS(%1)").arg(b.button);
        if (QAbstractButton* button = screen.findChild<QAbstractButton*>(name))
            SetStatusColor(b.status, *button);
    }
}

}  // namespace ui
