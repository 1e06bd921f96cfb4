// Report section files (".pdt") read for showing and printing.
//
// Line 1 is the title, line 2 the stamp line, then one record per line:
// headings ("$M0 " ... "$M3 ", "$N0 " ... "$N4 "), template references
// ("$0  " / "$1  " with a template name, maybe a figure name and " /F"),
// table frames ("$H  name" opens, "$H" alone closes), region marks ("$R"),
// comments ("#") and field lines ("01  value", "171 value").
//
// The page templates the references name are not available to this
// viewer, so a section is shown as headings, rows of field values and the
// figures drawn where they are referenced.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

struct ReportField {
    std::string number;  // "01", "171"
    std::string value;   // from the fifth column on, as written
};

enum class ReportItemKind {
    Heading,     // text, family ('M' or 'N'), level
    Row,         // a template reference with its field lines
    TableStart,  // text = the header template name
    TableEnd,
    Text,        // a line of no known kind, shown as it is
    Damage,      // text = what is wrong with the file at this place
};

struct ReportItem {
    ReportItemKind kind = ReportItemKind::Text;
    char family = 'M';
    int level = 0;
    std::string text;
    std::string templateName;
    std::string figureName;   // a ".pzk" named on the reference line
    bool closesGroup = false; // " /F"
    std::vector<ReportField> fields;
    int lineNo = 0;
};

struct ReportSection {
    std::string fileName;
    std::string title;
    std::string stampLine;
    std::vector<ReportItem> items;
};

ReportSection ParseSection(const std::vector<std::string>& lines, const std::string& fileName);

// The columns of a table, found by field number rather than by a field's
// place in its row: one column per field number of the data rows, in the
// order the numbers first appear (the writers write a row from left to
// right), and every value in the column of its number, whatever order a
// row wrote it in. The header row's captions stand over the
// column of the same number; the few header templates known to number
// their captions in a way of their own are mapped through a table. A
// caption with no column of its number is never shifted onto another
// column: it goes into the caption line shown above the table.
struct TableGrid {
    std::vector<int> columns;           // field numbers, left to right
    std::vector<std::string> captions;  // per column; "" for none
    bool hasCaptions = false;           // at least one caption has a column
    std::string captionLine;            // the captions with no column
    // The column of a data field's number (-1 for none).
    int ColumnOf(const std::string& number) const;
};
TableGrid MakeTableGrid(const ReportItem* header, const std::vector<const ReportItem*>& rows,
                        const std::string& headerTemplate);

// The stamp line as a date and time ("2024年3月15日 14:05:09"); the line as
// written when it does not hold the six numbers.
std::string StampText(const std::string& stampLine);

// A value with its superscripts split out: "2.345×10$U6$Z" gives the parts
// "2.345×10" (normal), "6" (superscript).
struct ValuePart {
    std::string text;
    bool superscript = false;
};
std::vector<ValuePart> SplitSuperscripts(const std::string& value);

// The report files in a folder: sections in report order (ChkSheet, K1 to
// K5, then any other section by name) and every figure file, by name.
std::vector<std::filesystem::path> FindSectionFiles(const std::filesystem::path& folder);
std::vector<std::filesystem::path> FindFigureFiles(const std::filesystem::path& folder);

// Reads a section file; false when it cannot be read.
bool LoadSection(const std::filesystem::path& path, ReportSection& section);

}  // namespace viewer
