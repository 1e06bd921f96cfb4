// The splash window shown while the main window loads.
#pragma once

#include <QWidget>

class QLabel;

namespace app {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Filled from SysVerText and the application title when built.
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* lblVersion = nullptr;
    QLabel* lblProductName = nullptr;

protected:
    // Any key closes it.
    void keyPressEvent(QKeyEvent* event) override;
};

// "ﾊﾞｰｼﾞｮﾝ " and the version text, as both windows show it.
QString VersionLabelText();

}  // namespace app
