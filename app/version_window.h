// The version window: product name, version and the maker's contact lines.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* picIcon = nullptr;
    QLineEdit* Text2 = nullptr;  // TEL
    QLineEdit* Text3 = nullptr;  // FAX
    QLineEdit* Text4 = nullptr;  // E-Mail
    QLineEdit* Text5 = nullptr;  // the maker's web page
    QPushButton* cmdOK = nullptr;

    // A click on the web address: the text turns purple and the page is
    // handed to the desktop (a failure shows nothing).
    void Text5_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace app
