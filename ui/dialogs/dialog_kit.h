// What every detail dialog is made of: number boxes, option-button groups,
// captions and frames named as the program names its controls, the storing
// at OK, and the modal dialog itself.
//
// A detail dialog loads its boxes from the shared design data when it is
// built, stores them only in its OK handler and discards them on Cancel, Esc
// or the close box. Controls carry their names as object names; an element
// of a control array is named "Name(index)" ("txt_I(3)", "OK2(1)"), so that
// tests and the screens reach them by name.
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {

// The object name of element `index` of a control array: "Name(index)".
QString ArrayName(const std::string& name, int index);

// A number box. Its value is the number its text begins with (0 when it
// begins with none; core::DialogVal). Gaining the focus selects the whole
// text, also when a mouse click gave the focus; losing it shows the value
// again with the box's mask, which fires textChanged like any other change
// of the text, and a text read as a number it does not spell leaves a note
// under the box (core::ReadAsNote). Neither happens when the focus only
// goes to a menu or another window. Without the focus, a text longer than
// the box shows its first character, the sign included, as on the screens
// (plat::qt::ShowStartWithoutFocus).
//
// A box loaded with a stored value (ShowValue, ShowPlain) gives that value
// back as long as the engineer has not typed in it and its text is the one
// it was loaded with: OK then stores exactly what was there, and leaving
// the box does not round it to the mask. What the engineer types is read
// and rounded to the mask as described above.
class NumberBox : public QLineEdit {
public:
    // `focusRules` false: a box without focus handlers, whose text stays as
    // typed (it is still filled with the mask when a dialog loads it).
    NumberBox(const QString& name, const std::string& mask, QWidget* parent, bool focusRules = true);

    // Loads a stored `value`, shown with the mask's decimals or with as
    // many more as the value has: 0.5 in a "0.00" box shows "0.50", 0.065
    // shows "0.065", never the 0.07 the mask would make of it.
    void ShowValue(double value);
    // Loads a stored `value`, shown in its general number text with no
    // decimals added (2 shows "2", 200.5 "200.5").
    void ShowPlain(double value);
    // The value OK stores: the loaded value while the box holds it
    // untouched; otherwise the value as the box shows it once the focus has
    // left it, so that pressing Enter in a box stores what leaving it would
    // have shown. A box without focus handlers gives the value of its text.
    double Value() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Load(double value, const std::string& text);
    // The box still shows the stored value it was loaded with.
    bool HoldsLoadedValue() const;

    std::string mask_;
    bool focusRules_;
    bool selectOnRelease_ = false;
    bool loaded_ = false;     // a stored value was loaded
    double loadedValue_ = 0;
    QString loadedText_;
    bool typed_ = false;      // the engineer has typed in the box since
};

// Option buttons whose stored value is the index of the selected one.
class OptionGroup {
public:
    explicit OptionGroup(QWidget* owner);
    // Button `index` of the array `name`, named "name(index)". With
    // `wrapWidth` above 0 its caption is shown in lines of at most that
    // many pixels (its text stays the whole caption), for a caption too
    // long for one line of a dialog that fits the screen.
    QRadioButton* Add(const std::string& name, int index, const std::string& caption,
                      QWidget* parent, int wrapWidth = 0);
    // Selects button `index`; an index without a button selects none.
    void Select(int index);
    // The index of the selected button, -1 when none is selected.
    int Selected() const;

private:
    QButtonGroup* group_;
};

// A caption (`name` may be empty for captions the program does not name).
QLabel* Caption(const QString& name, const std::string& text, QWidget* parent);
// A framed group with a caption.
QGroupBox* Frame(const QString& name, const std::string& caption, QWidget* parent);
QPushButton* Button(const QString& name, const std::string& caption, QWidget* parent);
// The row of OK (`cmdOK`, calling `onOk`) and ｷｬﾝｾﾙ (`cmdCancel`, rejecting
// the dialog) at the right, added to the bottom of `top`.
void AddOkCancelRow(QDialog* dialog, QBoxLayout* top, const std::function<void()>& onOk);

// The storing of an OK handler: every value goes through Store, which
// notes whether any stored value differs from what the variable held.
class Storer {
public:
    void Store(double& variable, double value);
    void Store(std::int16_t& variable, int value);
    // The index of the selected button; a group without a selected button
    // (a stored code it has no button for) leaves the variable as it is.
    void Store(std::int16_t& variable, const OptionGroup& group);
    bool Changed() const { return changed_; }

private:
    bool changed_ = false;
};

// A modal detail dialog, owned by the main window and centred on the
// screen when it is shown. Esc and the close box cancel.
//
// A dialog touches no state flag. Its change is the engineer's edit, as a
// change typed on the screens is: the opener marks the screens edited when
// StoredAChange() (screens::InputScreens::MarkEdited), so that closing the
// program, 新規, 開く and a recent file ask to save it, and a save clears the
// mark. ChangedSw stays for what it means to the save commands: data
// changed by an import, or calculated without saving.
class DetailDialog : public QDialog {
public:
    DetailDialog(QWidget* owner, const QString& name, const std::string& caption);

    // Whether OK stored a value that differs from what its variable held.
    bool StoredAChange() const { return storedAChange_; }

protected:
    // The end of an OK handler that stored its values through `storer`:
    // remembers whether they changed anything and closes the dialog.
    void AcceptStored(const Storer& storer);
    void showEvent(QShowEvent* event) override;

private:
    bool storedAChange_ = false;
};

}  // namespace ui
