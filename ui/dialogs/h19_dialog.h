// frm2007 "H19基準詳細": the choices the H19 edition of the standard leaves
// to the engineer: K2 of the crack-width formula (shared with frm2002), the
// wave height in the front water level of the side walls, for the ordinary
// checks and for the fatigue limit, and the correction of the unbalanced
// corner moments.
#pragma once

#include "ui/dialogs/dialog_kit.h"

namespace ui {

class frm2007 : public DetailDialog {
public:
    explicit frm2007(QWidget* owner);

    void cmdOK_Click();

private:
    void Form_Load();

    NumberBox* txtK2_ = nullptr;
    OptionGroup ok2_, ohd_, ohdH_, omHosei_;
};

// Shows frm2007 modally over `owner`; OK stores the choices. True when
// OK changed a stored value.
bool Showfrm2007(QWidget* owner);

}  // namespace ui
