/*
 * Builds input screens from definition tables and keeps the created widgets in a name-to-widget
 * registry. BuildFrames must run before BuildControls, and a parent frame's entry must come before
 * its children, because each step looks its parent up by name in the registry. Failures go to one
 * process-wide handler, or to qCritical when none is set. Both builders skip the failing entry,
 * carry on, and return -1 if any entry failed.
 */
#include "ui/screens/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtGlobal>

#include <algorithm>

#include "platform/qt/qt_platform.h"
#include "ui/screens/colours.h"
#include "ui/screens/input_framework.h"
#include "ui/screens/number_boxes.h"

namespace screens {

namespace {

using plat::qt::ToQ;

ControlRegistry::FailureHandler& Handler() {
    // A single static shared by every registry, so SetFailureHandler affects all screens.
    static ControlRegistry::FailureHandler handler;
    return handler;
}

// The caption of element k of a row: the k-th text between "|".
std::string CaptionAt(const std::string& captions, int k) {
    // For "A|B|C", k = 1 gives "B"; k = 3 finds no third bar and gives "".
    size_t start = 0;
    for (int i = 0; i < k; ++i) {
        const size_t bar = captions.find('|', start);
        if (bar == std::string::npos) return "";
        start = bar + 1;
    }
    const size_t end = captions.find('|', start);
    // The last caption has no closing bar, so npos takes the rest of the string.
    return captions.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

QGridLayout* GridOf(QWidget* frame) {
    auto* grid = qobject_cast<QGridLayout*>(frame->layout());
    // A frame without a grid gets one at first use, aligned top-left like the frames BuildFrames
    // makes.
    if (!grid) {
        grid = new QGridLayout(frame);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }
    return grid;
}

// The widget of one element, its caption placed by the kind.
QWidget* MakeControl(Kind kind, const QString& caption, QWidget* parent) {
    switch (kind) {
        case Kind::Label: {
            auto* label = new QLabel(caption, parent);
            MarkNote(label);
            return label;
        }
        case Kind::TextBox:
        case Kind::NumberBox:
        case Kind::NameBox: return new QLineEdit(parent);
        case Kind::OptionButton: return new QRadioButton(caption, parent);
        case Kind::CheckBox: return new QCheckBox(caption, parent);
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(false);
            return combo;
        }
        case Kind::CommandButton: return new QPushButton(caption, parent);
    }
    return nullptr;
}

bool CaptionBeside(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::NumberBox || kind == Kind::NameBox ||
           kind == Kind::ComboBox;
}

// The mask of element `index` of a number-box row; "" when it has none.
std::string RowMask(const ControlDef& def, int index) {
    // A non-empty mask on the row applies to every element; otherwise MaskOf gives one per element
    // name.
    if (def.mask && *def.mask) return def.mask;
    return MaskOf(def.name, index);
}

}  // namespace

std::string ElementName(const std::string& name, int index) {
    // ElementName("Tせ", 2) gives "Tせ(2)"; a negative index gives the bare name for a single
    // control.
    if (index < 0) return name;
    return name + "(" + std::to_string(index) + ")";
}

ControlRegistry::ControlRegistry() = default;
ControlRegistry::~ControlRegistry() = default;

void ControlRegistry::SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void ControlRegistry::Fail(const std::string& message) {
    if (Handler()) {
        Handler()(message);
    } else {
        qCritical("input screens: %s", message.c_str());
    }
}

bool ControlRegistry::Add(const std::string& name, QWidget* w) {
    // A duplicate name is refused and the existing widget is kept; the caller deletes the new one.
    if (Has(name)) {
        Fail("control declared twice: " + name);
        return false;
    }
    w->setObjectName(ToQ(name));
    controls_[name] = w;
    return true;
}

bool ControlRegistry::Has(const std::string& name) const { return Lookup(name) != nullptr; }

QWidget* ControlRegistry::Lookup(const std::string& name) const {
    const auto it = controls_.find(name);
    // An unknown name and an entry whose stored pointer is null both give null; Names skips the
    // latter.
    return it == controls_.end() ? nullptr : it->second.data();
}

void ControlRegistry::ReportMissing(const std::string& name) {
    Fail(Lookup(name) ? "control of another kind: " + name : "unknown control: " + name);
}

std::vector<std::string> ControlRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, w] : controls_) {
        if (w) names.push_back(name);
    }
    return names;
}

int BuildFrames(InputScreens& screens, std::span<const FrameDef> frames) {
    ControlRegistry& reg = screens.Controls();
    int result = 0;
    for (const FrameDef& f : frames) {
        if (!reg.Has(f.parent)) {
            ControlRegistry::Fail(std::string("frame ") + f.name + " in unknown frame " + f.parent);
            result = -1;
            continue;
        }
        QWidget& parent = reg.Widget(f.parent);
        QWidget* frame = nullptr;
        // An empty caption gives a borderless QFrame instead of a titled group box.
        if (*f.caption) {
            frame = new QGroupBox(ToQ(f.caption), &parent);
        } else {
            auto* plain = new QFrame(&parent);
            plain->setFrameShape(QFrame::NoFrame);
            frame = plain;
        }
        if (!reg.Add(f.name, frame)) {
            // The frame is not yet in any layout, so deleting it here leaves the parent untouched.
            delete frame;
            result = -1;
            continue;
        }
        // Each frame gets its grid at once, so controls placed in it find a grid to join.
        auto* grid = new QGridLayout(frame);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        GridOf(&parent)->addWidget(frame, f.row, f.col, f.rowSpan, f.colSpan);
    }
    return result;
}

int BuildControls(InputScreens& screens, std::span<const ControlDef> controls) {
    ControlRegistry& reg = screens.Controls();
    int result = 0;
    for (const ControlDef& def : controls) {
        if (!reg.Has(def.frame)) {
            ControlRegistry::Fail(std::string("control ") + def.name + " in unknown frame " + def.frame);
            result = -1;
            continue;
        }
        QWidget& frame = reg.Widget(def.frame);
        QGridLayout* grid = GridOf(&frame);
        // A row of -1 appends below whatever the grid already holds.
        int row = def.row >= 0 ? def.row : grid->rowCount();
        // A fresh grid reports one row although it holds nothing.
        if (def.row < 0 && grid->count() == 0) row = 0;
        // With first below 0 the loop runs once with index -1, giving one unindexed control; first
        // 2 and last 4 give X(2), X(3), X(4) with captions 0 to 2 on successive rows.
        const int first = def.first < 0 ? -1 : def.first;
        const int last = def.first < 0 ? -1 : def.last;
        for (int index = first, k = 0; index <= last; ++index, ++k, ++row) {
            const std::string name = ElementName(def.name, index);
            const QString caption = ToQ(CaptionAt(def.captions, k));
            const std::string mask = def.kind == Kind::NumberBox ? RowMask(def, index) : "";
            if (def.kind == Kind::NumberBox && mask.empty()) {
                ControlRegistry::Fail("number box without a mask: " + name);
                result = -1;
                // A skipped element still advances row and k, so the following elements keep their
                // places.
                continue;
            }
            QWidget* w = MakeControl(def.kind, caption, &frame);
            if (!reg.Add(name, w)) {
                delete w;
                result = -1;
                continue;
            }
            if (CaptionBeside(def.kind)) {
                // Text, number, name and combo boxes carry their caption as a separate label in
                // the column to their left.
                if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, &frame), row, def.col);
                grid->addWidget(w, row, def.col + 1);
            } else {
                grid->addWidget(w, row, def.col);
            }
            auto* box = qobject_cast<QLineEdit*>(w);
            // Name boxes are attached with an empty mask, because only number boxes get one.
            if (def.kind == Kind::NumberBox || def.kind == Kind::NameBox) {
                AttachNumberBox(screens, box, mask);
            }
        }
    }
    return result;
}

}  // namespace screens
