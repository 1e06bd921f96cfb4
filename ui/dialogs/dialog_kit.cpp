#include "ui/dialogs/dialog_kit.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include "core/format.h"
#include "core/textfile.h"
#include "platform/qt/qt_platform.h"

namespace ui {

using plat::qt::FromQ;
using plat::qt::ToQ;

namespace {

// A focus change that only goes to a menu or another window is no move
// between the controls of the dialog: the box neither leaves nor enters.
bool MovesBetweenControls(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Beyond ten decimals a box shows no more of a stored value.
constexpr int kMostDecimals = 10;

// The text of a stored value in a box with `mask`: the mask's decimals, or
// as many more as the value has. The value's decimals are those of its
// general number text (15 significant digits), so that the binary rest of
// a sum such as 0.1 + 0.2 shows no digits: it shows "0.3" in a "0.0" box.
std::string StoredValueText(double value, const std::string& mask) {
    const double held = core::LeadingNumber(core::GeneralNumber(value));
    std::string text = core::Format(value, mask);
    // A text with d decimals reads back as the value held exactly when d
    // is at least the value's count of decimals; so when the mask's text
    // does not, the first d that does lies beyond the mask's decimals.
    for (int d = 1; d <= kMostDecimals && core::LeadingNumber(text) != held; ++d) {
        text = core::Format(value, core::DecimalMask(d));
    }
    return text;
}

// An option button whose caption is painted in lines of at most
// `wrapWidth` pixels, broken where the text may break (between Japanese
// characters, never before a "、"). Its text, its name and its behaviour
// are those of any option button; the whole button takes the click.
class WrappingRadioButton : public QRadioButton {
public:
    WrappingRadioButton(const QString& caption, int wrapWidth, QWidget* parent)
        : QRadioButton(caption, parent), wrapWidth_(wrapWidth) {}

    QSize sizeHint() const override {
        ensurePolished();
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, Lines());
        return style()->sizeFromContents(QStyle::CT_RadioButton, &opt, text, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text = Lines();
        p.drawControl(QStyle::CE_RadioButton, opt);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // The caption with a line feed at each break.
    QString Lines() const {
        QTextLayout layout(text(), font());
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth_);
            lines << text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines.join('\n');
    }

    int wrapWidth_;
};

}  // namespace

QString ArrayName(const std::string& name, int index) {
    return ToQ(name) + QString("(%1)").arg(index);
}

// ---- NumberBox -------------------------------------------------------------

NumberBox::NumberBox(const QString& name, const std::string& mask, QWidget* parent,
                     bool focusRules)
    : QLineEdit(parent), mask_(mask), focusRules_(focusRules) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFixedWidth(72);
    plat::qt::ShowStartWithoutFocus(this);
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void NumberBox::ShowValue(double value) { Load(value, StoredValueText(value, mask_)); }

void NumberBox::ShowPlain(double value) { Load(value, core::GeneralNumber(value)); }

void NumberBox::Load(double value, const std::string& text) {
    loaded_ = true;
    loadedValue_ = value;
    loadedText_ = ToQ(text);
    typed_ = false;
    setText(loadedText_);
}

bool NumberBox::HoldsLoadedValue() const { return loaded_ && !typed_ && text() == loadedText_; }

double NumberBox::Value() const {
    if (HoldsLoadedValue()) return loadedValue_;
    const double typed = core::DialogVal(FromQ(text()));
    if (!focusRules_) return typed;
    return core::LeadingNumber(core::Format(typed, mask_));
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!focusRules_ || !MovesBetweenControls(event->reason())) return;
    selectAll();
    // The click that gave the focus puts the cursor where it hit; select
    // again once it is released.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnRelease_ = false;
    if (!focusRules_ || !MovesBetweenControls(event->reason()) || HoldsLoadedValue()) return;
    const std::string typed = FromQ(text());
    setText(ToQ(core::Format(core::DialogVal(typed), mask_)));
    plat::qt::ShowNoteTip(this, ToQ(core::ReadAsNote(typed, core::NumberRule::Dialog, FromQ(text()))));
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        selectAll();
    }
}

// ---- OptionGroup -----------------------------------------------------------

OptionGroup::OptionGroup(QWidget* owner) : group_(new QButtonGroup(owner)) {}

QRadioButton* OptionGroup::Add(const std::string& name, int index, const std::string& caption,
                               QWidget* parent, int wrapWidth) {
    QRadioButton* b = wrapWidth > 0 ? new WrappingRadioButton(ToQ(caption), wrapWidth, parent)
                                    : new QRadioButton(ToQ(caption), parent);
    b->setObjectName(ArrayName(name, index));
    group_->addButton(b, index);
    return b;
}

void OptionGroup::Select(int index) {
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // No button for the stored index: none is selected.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
    group_->setExclusive(true);
}

int OptionGroup::Selected() const { return group_->checkedId(); }

// ---- Captions, frames, buttons ----------------------------------------------

QLabel* Caption(const QString& name, const std::string& text, QWidget* parent) {
    auto* l = new QLabel(ToQ(text), parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QGroupBox* Frame(const QString& name, const std::string& caption, QWidget* parent) {
    auto* f = new QGroupBox(ToQ(caption), parent);
    if (!name.isEmpty()) f->setObjectName(name);
    return f;
}

QPushButton* Button(const QString& name, const std::string& caption, QWidget* parent) {
    auto* b = new QPushButton(ToQ(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void AddOkCancelRow(QDialog* dialog, QBoxLayout* top, const std::function<void()>& onOk) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = Button("cmdOK", "OK", dialog);
    QPushButton* cancel = Button("cmdCancel", "ｷｬﾝｾﾙ", dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, onOk);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// ---- Storer ----------------------------------------------------------------

void Storer::Store(double& variable, double value) {
    if (variable != value) changed_ = true;
    variable = value;
}

void Storer::Store(std::int16_t& variable, int value) {
    if (variable != value) changed_ = true;
    variable = static_cast<std::int16_t>(value);
}

void Storer::Store(std::int16_t& variable, const OptionGroup& group) {
    if (group.Selected() >= 0) Store(variable, group.Selected());
}

// ---- DetailDialog -----------------------------------------------------------

DetailDialog::DetailDialog(QWidget* owner, const QString& name, const std::string& caption)
    : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(ToQ(caption));
    setModal(true);
    // A fixed dialog: no resizing, no context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DetailDialog::AcceptStored(const Storer& storer) {
    storedAChange_ = storer.Changed();
    accept();
}

void DetailDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    adjustSize();
    setFixedSize(size());
    plat::qt::CentreOnScreen(this);
}

}  // namespace ui
