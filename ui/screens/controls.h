// The controls of the input screens: declared in tables, built onto their
// pages and found again by their names.
//
// Every control carries the name the program has always given it as its
// object name; an element of a control array is "Name(index)" (`T揚(3)`,
// `cmd_TS(91)`). The screen transfer, the handlers of the pages and the
// tests reach a control only through ControlRegistry::Get by that name.
//
// A screen declares its frames and controls in two tables and builds them
// with BuildFrames and BuildControls:
//
//     const FrameDef kFrames[] = {
//         // name        parent   caption                 row col
//         {"FFF(13)",    "F2(0)", "中央室(m)",             0,  1},
//     };
//     const ControlDef kControls[] = {
//         // name   first last kind            captions                mask     frame
//         {"T単重",  1,    10,  Kind::NumberBox, "鉄筋コンクリート|ふた|…", "",     "FrameUnitWeight"},
//         {"txtNName", -1, -1,  Kind::TextBox,   "任意潮位名",           "",     "FFF(5)"},
//     };
//     BuildFrames(screens, kFrames);
//     BuildControls(screens, kControls);
//
// A row with first = -1 is one control without index; otherwise it makes
// the elements first..last. Captions are separated by "|", one per
// element; a box or list gets its caption as a label on its left, a
// button, option or check box as its own text, a label as its text. A
// number box with mask "" takes its mask from the number-box table
// (number_boxes.h). Elements run down the rows of the frame's grid from
// `row` (-1: below what the frame holds), the caption in column `col`, the
// box in `col` + 1.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace screens {

class InputScreens;

// What a table row makes.
enum class Kind {
    Label,          // QLabel; a text beginning "※" is a note, drawn blue
    TextBox,        // QLineEdit without focus handling (the project title)
    NumberBox,      // QLineEdit under the number-box rule with a mask
    NameBox,        // QLineEdit that selects its text on focus only
    OptionButton,   // QRadioButton; the elements of one frame exclude each other
    CheckBox,       // QCheckBox
    ComboBox,       // QComboBox, a drop-down list
    CommandButton,  // QPushButton
};

struct ControlDef {
    const char* name;
    int first = -1;  // -1: a single control without index
    int last = -1;
    Kind kind = Kind::Label;
    const char* captions = "";  // one per element, separated by "|"
    const char* mask = "";      // number boxes: "" = the number-box table's mask
    const char* frame = "";     // object name of the frame it sits in
    int row = -1;               // grid row of the first element; -1: next free row
    int col = 0;                // grid column of the caption
};

// A frame inside a page frame or inside another frame. With a caption it is
// drawn with a border and its caption (a Frame control); without one it is
// borderless.
struct FrameDef {
    const char* name;
    const char* parent;
    const char* caption = "";
    int row = 0;
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

// "Name(index)"; index < 0 gives the bare name.
std::string ElementName(const std::string& name, int index);

class ControlRegistry {
public:
    ControlRegistry();
    ~ControlRegistry();

    // Registers `w` under `name` and gives it that object name. A name that
    // is already taken is refused: false, reported as a failure, nothing
    // changed.
    bool Add(const std::string& name, QWidget* w);

    bool Has(const std::string& name) const;

    // The control of that name as a W. An unknown name or a control of
    // another kind is a fault of the program: it is reported as a failure
    // and a spare, never shown W is returned, so the caller goes on without
    // touching a null pointer.
    template <class W>
    W& Get(const std::string& name) {
        if (W* w = qobject_cast<W*>(Lookup(name))) return *w;
        ReportMissing(name);
        auto spare = std::make_unique<W>();
        W& ref = *spare;
        spares_.push_back(std::move(spare));
        return ref;
    }
    template <class W>
    W& Get(const std::string& name, int index) { return Get<W>(ElementName(name, index)); }
    QWidget& Widget(const std::string& name) { return Get<QWidget>(name); }

    // Every registered name, sorted.
    std::vector<std::string> Names() const;

    // Where failures go: an unknown name, a duplicate, a bad table row.
    // The program logs them as critical; tests make them fail the test.
    using FailureHandler = std::function<void(const std::string& message)>;
    static void SetFailureHandler(FailureHandler handler);
    static void Fail(const std::string& message);

private:
    QWidget* Lookup(const std::string& name) const;
    void ReportMissing(const std::string& name);

    std::map<std::string, QPointer<QWidget>> controls_;
    std::vector<std::unique_ptr<QWidget>> spares_;
};

// Builds the frames of a table into their parents (page frames or frames
// built before). 0, or -1 when a row was refused (duplicate name, unknown
// parent); the other rows are built all the same.
int BuildFrames(InputScreens& screens, std::span<const FrameDef> frames);

// Builds the controls of a table into their frames and attaches the focus
// rule of their kind. 0, or -1 when a row was refused (duplicate name,
// unknown frame, a number box without a mask).
int BuildControls(InputScreens& screens, std::span<const ControlDef> controls);

}  // namespace screens
