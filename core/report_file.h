// The report section file (".pdt") that the calculation writes for the
// report viewer, and the stamp line on its second line.
//
// A section file is code page 932 with CR LF after every line: line 1 the
// section title, line 2 the stamp line, then the body, one record per line:
//   "$M0 " ... "$M3 ", "$N0 " ... "$N4 "   headings
//   "$0  name" / "$1  name"               a template reference
//   "$0  " name padded to 16, figure      a template with a figure
//   "$0  " 17 blanks, figure              a figure alone
//   "$H  name" ... "$H"                   a table header and the end of a table
//   "$0  name /F"                         the row that closes a group
//   "$R  20" / "$R  21"                   region marks
//   "#text"                               a comment
//   "01  value" / "171 value"             field lines (the value in column 5)
// Superscripts inside a value stand between "$U" and "$Z".
//
// There is one current section at a time (CurrentReport()): the section
// writer opens it, the procedures that write a chapter, a table or a figure
// reference print to it and never open or close it, and the section writer
// closes it. The file is written under a temporary name and put in place by
// Close(); a section that fails, or is never closed, leaves no file behind.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace core {

class TextWriter;

// The section files of the report, each with its title line.
struct SectionFile {
    const char* name;
    const char* title;
};
inline constexpr SectionFile kChkSheetSection{"ChkSheet.pdt", "入力項目一覧"};
inline constexpr SectionFile kDesignCondSection{"K1.pdt", "設計条件"};
inline constexpr SectionFile kDesignLoadSection{"K2.pdt", "設計荷重"};
inline constexpr SectionFile kMemberForceSection{"K3.pdt", "各部材に作用する部材力計算"};
inline constexpr SectionFile kMemberDesignSection{"K4.pdt", "部材の設計"};
inline constexpr SectionFile kFatigueSection{"K5.pdt", "疲労限界状態の検討"};

// "  24   3  15  14   5   9          K1.pdt": year (last two digits), month,
// day, hour, minute and second of the platform clock, each without leading
// zeros right-aligned in 4 characters, then 10 blanks and the text.
std::string MakeStampLine(const std::string& text);

// "$U" text "$Z": a superscript inside a field value.
std::string Superscript(const std::string& text);
// A number with a power of ten as a field value: the mantissa written by
// FormatNum(6, 3, ...), then "×10" and the exponent as a superscript
// (2.345 and 6 give " 2.345×10$U6$Z"). Mantissa and exponent come from
// GetMantExp; the caller rounds the mantissa where its report says so.
std::string PowerOfTenText(double mant, double expo);

class ReportFile {
public:
    ReportFile();
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Starts the section file `name` in `folder` anew with its title line and
    // its stamp line (MakeStampLine(name)). A section still open is dropped
    // first. 0, or -1 after a message naming the file.
    int Open(const std::filesystem::path& folder, const std::string& name,
             const std::string& title);
    // The same in the program folder (WorkDir), as the calculation writes them.
    int Open(const SectionFile& section);
    bool IsOpen() const;

    // Puts the file in place. 0, or -1 after a message naming the file
    // (nothing is left of the section then, and an older file of the same
    // name is gone as well, so no stale section is mistaken for this one).
    int Close();
    // Drops the section being written.
    void Abandon();

    // ---- Body lines. A text's line breaks are left out, so one call is
    // ---- always one line. Lines written while no section is open are lost.

    // "$M0 " ... "$M3 " and "$N0 " ... "$N4 " followed by the heading.
    void HeadingM(int level, const std::string& text);
    void HeadingN(int level, const std::string& text);
    // "$0  " or "$1  " (kind 0 or 1) followed by the template name, and
    // " /F" after it when the row closes its group.
    void Template(int kind, const std::string& templateName, bool closesGroup = false);
    // "$0  " or "$1  ", the template name padded with blanks to 16
    // characters, then the figure file name.
    void TemplateFigure(int kind, const std::string& templateName, const std::string& figureName);
    // "$0  ", 17 blanks, then the figure file name.
    void FigureOnly(const std::string& figureName);
    // "$H  " followed by the header template, and the bare "$H" that ends a table.
    void TableHeader(const std::string& templateName);
    void TableEnd();
    // "$R  20" or "$R  21".
    void RegionMark(int mark);
    // "#" followed by the text.
    void Comment(const std::string& text);
    // A field line: the number 0 ... 99 with two digits and two blanks, or
    // 100 ... 999 with three digits and one blank, then the value. A value
    // that is not a finite number ("NaN", "Inf") is refused: the section
    // fails with a message naming the field.
    void Field(int number, const std::string& value);
    // A field line with a number written by FormatNum(width, decimals, value).
    void FieldNum(int number, int width, int decimals, double value);
    // Any other line, as it stands (refused, like a field, when it holds a
    // value that is not a finite number).
    void Line(const std::string& text);

    // The body so far, UTF-8, one entry per line (title and stamp included).
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::filesystem::path& Path() const { return path_; }
    // Lines refused since Open (a heading level, template kind, region mark
    // or field number out of range); any refusal makes Close fail.
    const std::vector<std::string>& Refused() const { return refused_; }

private:
    void Write(const std::string& line);
    void Refuse(const std::string& why);

    std::unique_ptr<TextWriter> writer_;
    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::vector<std::string> refused_;
    std::string badValue_;  // the first field refused for a non-finite value
    bool failed_ = false;
};

// The current report section that every section writer prints to.
ReportFile& CurrentReport();

// One line of a section's field table: the field number and its value text.
// A line whose condition does not hold is kept in the table with written
// false, so that the table reads in the section's order.
struct FieldLine {
    int id = 0;
    std::string value;
    bool written = true;
};
// The written lines of the table, in order.
void WriteFieldLines(ReportFile& rep, const std::vector<FieldLine>& fields);

}  // namespace core
