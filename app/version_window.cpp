/*
 * Builds the modal version dialog: the window icon, the application title with its subtitle, the
 * version label, four read-only contact boxes filled from kContacts and an OK button. The
 * web-address box Text5 is watched through eventFilter, so releasing the mouse on it calls
 * Text5_Click, which hands the box's text to the desktop.
 */
#include "app/version_window.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/splash.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

namespace app {

namespace {

const char* const kSubtitle = "港湾ケーソン鉄筋コンクリート部材の詳細設計";

// The maker's contact lines. They belong to whoever distributes the
// program and are filled in there; an empty line shows an empty box.
struct ContactLine {
    const char* label;
    const char* value;
};
// The order of these entries must follow the boxes Text2 to Text5 in the constructor, which pairs
// them by index.
const ContactLine kContacts[] = {
    {"TEL：", ""},
    {"FAX：", ""},
    {"E-Mail：", ""},
    {"URL：", ""},
};

}  // namespace

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    using plat::qt::ToQ;
    setObjectName("frmAbout");
    setModal(true);
    setWindowTitle(ToQ(plat::Plat().appTitle + "のﾊﾞｰｼﾞｮﾝ情報"));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    // Falls back to the style's standard computer icon when the application has no window icon.
    picIcon->setPixmap(QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                           : QApplication::windowIcon().pixmap(32, 32));

    lblTitle = new QLabel(ToQ(plat::Plat().appTitle) + "\n" + ToQ(kSubtitle), this);
    lblTitle->setObjectName("lblTitle");
    lblVersion = new QLabel(VersionLabelText(), this);
    lblVersion->setObjectName("lblVersion");

    auto* grid = new QGridLayout(this);
    grid->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1, 1, 2);
    grid->addWidget(lblVersion, 1, 1, 1, 2);

    QLineEdit** boxes[] = {&Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(ToQ(kContacts[i].label), this);
        // Labels are numbered from 1 and boxes from 2, so row i gets Label(i+1) and Text(i+2).
        label->setObjectName(QString("Label%1").arg(i + 1));
        auto* box = new QLineEdit(ToQ(kContacts[i].value), this);
        box->setObjectName(QString("Text%1").arg(i + 2));
        box->setReadOnly(true);
        *boxes[i] = box;
        grid->addWidget(label, 2 + i, 1);
        grid->addWidget(box, 2 + i, 2);
    }
    // Only the last box, the web address, reacts to clicks.
    Text5->installEventFilter(this);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(cmdOK, 6, 2, Qt::AlignRight);
}

void frmAbout::Text5_Click() {
    QPalette pal = Text5->palette();
    // Purple marks the address as followed, the way a visited link is shown.
    pal.setColor(QPalette::Text, QColor(128, 0, 128));
    Text5->setPalette(pal);
    plat::Plat().desktop->OpenDocument(plat::qt::FromQ(Text5->text()));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text5 && event->type() == QEvent::MouseButtonRelease) Text5_Click();
    return QDialog::eventFilter(watched, event);
}

}  // namespace app
