// The figure file (".pzk"): the small vector drawing in plain text that the
// report viewer places beside a template of a report section.
//
//   line 1   name line (free text: the file name, or a title)
//   line 2   size line: "46 " and the number of the figure's kind
//   then     one drawing command per line, fields separated by blanks:
//            "L x1 y1 x2 y2 style pen"     straight line
//            "Q x1 y1 x2 y2 style pen"     axis-parallel box
//            "Y x1 y1 x2 y2 h1 h2 kind"    arrow, head at (x2, y2)
//            "K x y" + size/angle text     text; the text on the next line
//
// Coordinates are page units, x to the right and y downwards, written as
// whole numbers ("0" mask); a coordinate worked out as a real number is
// rounded half to even first (2.5 -> 2, 3.5 -> 4). The page is 4600 units
// across and 100 units down for each of the size line's second number.
//
// No text of a figure may print over another or run into it: Close()
// spreads texts that meet as little as will do, in their order and clear of
// the figure's lines where it can (text_clearance.h), so the drawing
// routines place each text where it belongs and need not know their
// neighbours. A figure whose texts stand apart is written as drawn.
//
// Every figure of the report is written through this one writer. A figure
// is kept in memory and put in place whole by Close(); the viewer must never
// meet a figure that is cut short or drawn with a wrong coordinate. So a
// value the format cannot hold (a coordinate outside the 16-bit range of
// the viewer, a scale of zero, a text with a line break) or a file that
// cannot be written fails the figure: nothing is left of it, a message is
// shown, and the report section that names it (the current section, whose
// reference line is printed before the figure is made) is dropped as well,
// so no report ever refers to a missing figure. The writer's caller then
// returns -1 and the calculation stops.
//
// The message of a refused value names the figure by its title and says
// which inputs lie outside what the figure can draw, as the engineer can
// mend them: "図「側壁の荷重図（内側からの荷重）」を描けません。" and
// "側壁のスパンまたはケーソンの高さが図に描ける範囲にありません。". The
// title is what the name line holds after the file name ("  モーメント計算",
// "K総側0.pzk  鉄筋のまとめ"), unless the writer gives one (SetTitle). A file
// that cannot be written is a write error, named by its path.
//
// Usage, in the order the report needs:
//     core::CurrentReport().TemplateFigure(0, "M帳票1.pfm", name);
//     figures::FigureFile fig;
//     if (fig.Create(name, "  モーメント計算", 9) != 0) return -1;
//     fig.Line(...); fig.Text(...); ...
//     if (fig.Close() != 0) return -1;
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/rounding.h"
#include "figures/text_clearance.h"

namespace figures {

// Text attributes written after the y of a text command: character sizes,
// angle and code, with the blanks each figure has always used.
inline constexpr const char* kText50 = "  50   50  0 3";     // normal text
inline constexpr const char* kText50V = "  50   50  90 3";   // turned by 90 degrees
inline constexpr const char* kText95 = "   95   95 0 3";     // large signs and labels


// Whether Close() keeps the texts of a figure apart: always in the program.
// A developer's run turns it off to see the texts where the drawing
// routines put them and compare them with their kept places.
void SetKeepTextsApart(bool on);

// A test may watch every figure put in place: `watch` gets its file and
// its lines as drawn and as written, texts kept apart (UTF-8, name and size
// lines included). An empty watch watches nothing.
using FigureWatch = std::function<void(const std::filesystem::path& file,
                                       const std::vector<std::string>& drawn,
                                       const std::vector<std::string>& written)>;
void SetFigureWatch(FigureWatch watch);

class FigureFile {
public:
    FigureFile() = default;
    ~FigureFile();  // a figure never closed leaves no file
    FigureFile(const FigureFile&) = delete;
    FigureFile& operator=(const FigureFile&) = delete;

    // Starts the figure `name` in `folder` (an existing file of that name is
    // replaced on Close) with its name line and the size line "46 " & size.
    // 0, or -1 after the failure handling described above.
    int Create(const std::filesystem::path& folder, const std::string& name,
               const std::string& nameLine, int size);
    // The same in the program folder (WorkDir), where the viewer reads it.
    int Create(const std::string& name, const std::string& nameLine, int size);
    bool IsOpen() const { return open_; }

    // "L x1 y1 x2 y2 style pen".
    void Line(double x1, double y1, double x2, double y2, int style = 0, int pen = 1);
    // "Q x1 y1 x2 y2 style pen".
    void Box(double x1, double y1, double x2, double y2, int style = 0, int pen = 1);
    // "Y x1 y1 x2 y2 head1 head2 kind": kind 1 load arrow, 2 dimension arrow.
    void Arrow(double x1, double y1, double x2, double y2, int head1, int head2, int kind);
    // "K x y" followed directly by `attributes` (such as kText50), then the
    // text on a line of its own, unchanged.
    void Text(double x, double y, const std::string& attributes, const std::string& text);

    // The title the messages name the figure by, when the name line holds
    // none the engineer would know ("β版", or the file name alone).
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Title() const { return title_; }

    // A drawing scale must not be zero (nor infinite or NaN): every length
    // drawn with it would collapse or overflow. False, and the figure fails,
    // when it is. `inputs` names what the scale was worked out from, as
    // the engineer enters it ("側壁に作用する荷重").
    bool CheckScale(double scale, const std::string& inputs);
    // Fails the figure for a reason the drawing routine found itself (a
    // section with more rooms than a load record holds, an unknown
    // direction), told as a sentence of the message: Close then fails with
    // the message.
    void Refuse(const std::string& why);

    // Puts the figure in place. 0, or -1 after the failure handling above.
    int Close();
    // Drops the figure silently (no message, the section is kept).
    void Abandon();

    // The lines so far (UTF-8), name and size lines included.
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::filesystem::path& Path() const { return path_; }
    bool Failed() const { return !refused_.empty(); }

private:
    std::string Coord(double value);
    std::string TextCommand(double x, double y, const std::string& attributes);
    void ClearOverprintedTexts();
    void AddArrowStrokes(const FigureLine& shaft, int head1, int head2, int kind);
    int Fail(const std::string& why);

    std::filesystem::path path_;
    std::string title_;
    std::vector<std::string> lines_;
    // The text commands and the line of each, and the strokes drawn: Close()
    // may move a text, clear of the strokes where it can.
    std::vector<FigureText> texts_;
    std::vector<size_t> textLines_;
    std::vector<FigureLine> strokes_;
    double pageBottom_ = 0;
    std::vector<std::string> refused_;
    bool open_ = false;
};

// Moves a figure counter (FigCnt, SlabFigCnt) on by one: 0, or -1 after a
// message when the 16-bit counter is already at its limit (it then stays,
// and the current section, which already names the figure, is dropped as
// when a figure fails).
int IncrementFigCounter(std::int16_t& counter);

}  // namespace figures
