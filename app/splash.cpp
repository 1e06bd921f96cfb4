/*
 * Builds the frameless splash window: a boxed frame holding the application title in large bold
 * type and, below it, the version label from VersionLabelText; any key closes it.
 */
#include "app/splash.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/design_data.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

namespace app {

QString VersionLabelText() {
    return plat::qt::ToQ("ﾊﾞｰｼﾞｮﾝ " + core::D().Pres.SysVerText);
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    // Strong focus lets the window take key presses, so keyPressEvent can close it.
    setFocusPolicy(Qt::StrongFocus);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    lblProductName = new QLabel(plat::qt::ToQ(plat::Plat().appTitle), frame);
    lblProductName->setObjectName("lblProductName");
    QFont big = lblProductName->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    lblProductName->setFont(big);
    lblProductName->setAlignment(Qt::AlignCenter);

    lblVersion = new QLabel(VersionLabelText(), frame);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 16);
    // The stretches above and below the title center it vertically and push the version label down
    // to the foot of the frame.
    layout->addStretch();
    layout->addWidget(lblProductName);
    layout->addStretch();
    layout->addWidget(lblVersion);
    resize(420, 240);
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

}  // namespace app
