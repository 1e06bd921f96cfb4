#include "app/viewer/report_section.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "app/viewer/figure_file.h"
#include "app/viewer/viewer_text.h"
#include "core/textfile.h"

namespace viewer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "01  value" or "171 value": the value starts in the fifth column.
bool ReadFieldLine(const std::string& line, ReportField& field) {
    if (line.size() >= 4 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]) &&
        line[3] == ' ') {
        field.number = line.substr(0, 3);
        field.value = line.substr(4);
        return true;
    }
    if (line.size() >= 4 && IsDigit(line[0]) && IsDigit(line[1]) && line[2] == ' ' &&
        line[3] == ' ') {
        field.number = line.substr(0, 2);
        field.value = line.substr(4);
        return true;
    }
    return false;
}

// The part of a reference line after "$0  ": a template name (padded to 16
// characters, or run straight into the figure name when it is that long),
// a figure name, and " /F" on the last row of a group.
void ReadReference(const std::string& rest, ReportItem& item) {
    for (std::string word : SplitBlanks(rest)) {
        if (word == "/F" || word == "/f") {
            item.closesGroup = true;
            continue;
        }
        size_t pfm = Lower(word).find(".pfm");
        if (pfm != std::string::npos && pfm + 4 < word.size()) {
            item.templateName = word.substr(0, pfm + 4);
            word = word.substr(pfm + 4);
        }
        if (core::NameMatchesNoCase(word, "*.pzk"))
            item.figureName = word;
        else if (item.templateName.empty())
            item.templateName = word;
    }
}

bool StartsWith(const std::string& s, const std::string& head) {
    return s.compare(0, head.size(), head) == 0;
}

// Heading lines: "$M0 " to "$M3 " and "$N0 " to "$N4 ".
bool ReadHeading(const std::string& line, ReportItem& item) {
    if (line.size() < 3 || line[0] != '$' || (line[1] != 'M' && line[1] != 'N') ||
        !IsDigit(line[2]))
        return false;
    item.kind = ReportItemKind::Heading;
    item.family = line[1];
    item.level = line[2] - '0';
    item.text = Trim(line.substr(3));
    return true;
}

}  // namespace

namespace {

// What the text layer puts in place of bytes that are not code page 932.
constexpr const char* kUndecodable = "\xEF\xBF\xBD";  // U+FFFD

ReportItem Damage(int lineNo, const std::string& text) {
    ReportItem item;
    item.kind = ReportItemKind::Damage;
    item.lineNo = lineNo;
    item.text = text;
    return item;
}

}  // namespace

ReportSection ParseSection(const std::vector<std::string>& lines, const std::string& fileName) {
    ReportSection section;
    section.fileName = fileName;
    if (!lines.empty()) section.title = Trim(lines[0]);
    if (lines.size() > 1) section.stampLine = lines[1];

    // The row that collects the field lines that follow it.
    const size_t kNoRow = static_cast<size_t>(-1);
    size_t row = kNoRow;
    bool tableOpen = false;
    bool undecodableTold = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int lineNo = static_cast<int>(i) + 1;
        // Said once, where the first such character stands; the rest of
        // the section is shown as well as it can be.
        if (!undecodableTold && line.find(kUndecodable) != std::string::npos) {
            section.items.push_back(Damage(lineNo, "帳票ファイル「" + fileName + "」の" +
                                                       std::to_string(lineNo) +
                                                       "行目以降に、シフトJISとして読めない文字があります。"));
            undecodableTold = true;
            row = kNoRow;
        }
        if (i < 2) continue;  // title and stamp
        ReportField field;
        if (ReadFieldLine(line, field)) {
            if (row == kNoRow) {
                ReportItem bare;
                bare.kind = ReportItemKind::Row;
                bare.lineNo = lineNo;
                section.items.push_back(bare);
                row = section.items.size() - 1;
            }
            section.items[row].fields.push_back(field);
            continue;
        }
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#' || StartsWith(trimmed, "$R")) continue;

        ReportItem item;
        item.lineNo = lineNo;
        if (ReadHeading(line, item)) {
        } else if (StartsWith(line, "$0") || StartsWith(line, "$1")) {
            item.kind = ReportItemKind::Row;
            ReadReference(line.substr(2), item);
        } else if (trimmed == "$H") {
            item.kind = ReportItemKind::TableEnd;
            tableOpen = false;
        } else if (StartsWith(line, "$H")) {
            item.kind = ReportItemKind::TableStart;
            item.text = Trim(line.substr(2));
            tableOpen = true;
        } else {
            item.kind = ReportItemKind::Text;
            item.text = line;
        }
        section.items.push_back(item);
        row = (item.kind == ReportItemKind::Row) ? section.items.size() - 1 : kNoRow;
    }
    // A table is closed by a bare "$H": a file that ends inside one was cut
    // short.
    if (tableOpen) {
        section.items.push_back(Damage(static_cast<int>(lines.size()),
                                       "帳票ファイル「" + fileName +
                                           "」は表の途中で終わっています。ファイルが途中で切れています。"));
    }
    return section;
}

namespace {

// Header templates whose caption fields are not numbered like the data
// columns. The moment table names X, MX, Y and MY as its fields 04 to 07
// over the data fields 02 to 05 (coefficient and moment of each
// direction); the corner-correction table's head is a block of names and
// factors, not column captions (-1: to the caption line).
struct CaptionPlace {
    const char* headerTemplate;
    int headerField;
    int dataField;
};
const CaptionPlace kCaptionPlaces[] = {
    {"M表H.pfm", 4, 2},  {"M表H.pfm", 5, 3},  {"M表H.pfm", 6, 4},  {"M表H.pfm", 7, 5},
    {"M不F.pfm", 80, -1}, {"M不F.pfm", 81, -1}, {"M不F.pfm", 20, -1}, {"M不F.pfm", 30, -1},
    {"M不F.pfm", 10, -1}, {"M不F.pfm", 11, -1},
};

int FieldNumber(const std::string& number) { return std::atoi(number.c_str()); }

// The data field a caption belongs over.
int CaptionField(const std::string& headerTemplate, int headerField) {
    for (const CaptionPlace& p : kCaptionPlaces)
        if (Lower(headerTemplate) == Lower(p.headerTemplate) && p.headerField == headerField)
            return p.dataField;
    return headerField;
}

}  // namespace

int TableGrid::ColumnOf(const std::string& number) const {
    const auto it = std::find(columns.begin(), columns.end(), FieldNumber(number));
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin());
}

TableGrid MakeTableGrid(const ReportItem* header, const std::vector<const ReportItem*>& rows,
                        const std::string& headerTemplate) {
    TableGrid grid;
    for (const ReportItem* row : rows) {
        for (const ReportField& f : row->fields) {
            const int n = FieldNumber(f.number);
            if (std::find(grid.columns.begin(), grid.columns.end(), n) == grid.columns.end())
                grid.columns.push_back(n);
        }
    }
    grid.captions.assign(grid.columns.size(), std::string());
    if (!header) return grid;
    for (const ReportField& f : header->fields) {
        const int place = CaptionField(headerTemplate, FieldNumber(f.number));
        const auto it = std::find(grid.columns.begin(), grid.columns.end(), place);
        if (place >= 0 && it != grid.columns.end()) {
            grid.captions[it - grid.columns.begin()] = Trim(f.value);
            grid.hasCaptions = true;
        } else if (!Trim(f.value).empty()) {
            if (!grid.captionLine.empty()) grid.captionLine += "　";
            grid.captionLine += Trim(f.value);
        }
    }
    return grid;
}

std::string StampText(const std::string& stampLine) {
    int v[6];
    char rest = 0;
    std::string head = stampLine.substr(0, std::min<size_t>(stampLine.size(), 24));
    if (std::sscanf(head.c_str(), "%d %d %d %d %d %d %c", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &rest) != 6)
        return Trim(stampLine);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d年%d月%d日 %d:%02d:%02d", 2000 + v[0], v[1], v[2], v[3],
                  v[4], v[5]);
    return buf;
}

std::vector<ValuePart> SplitSuperscripts(const std::string& value) {
    std::vector<ValuePart> parts;
    size_t i = 0;
    while (i < value.size()) {
        size_t up = value.find("$U", i);
        if (up == std::string::npos) {
            parts.push_back({value.substr(i), false});
            break;
        }
        if (up > i) parts.push_back({value.substr(i, up - i), false});
        size_t down = value.find("$Z", up + 2);
        size_t end = (down == std::string::npos) ? value.size() : down;
        parts.push_back({value.substr(up + 2, end - up - 2), true});
        i = (down == std::string::npos) ? value.size() : down + 2;
    }
    return parts;
}

namespace {

// ChkSheet first, then K1 ... K5, then the rest by name.
int SectionRank(const std::string& name) {
    std::string stem = Lower(name.substr(0, name.rfind('.')));
    if (stem == "chksheet") return 0;
    if (stem.size() == 2 && stem[0] == 'k' && stem[1] >= '1' && stem[1] <= '5') return stem[1] - '0';
    return 6;
}

std::vector<std::filesystem::path> SortedByName(std::vector<std::filesystem::path> files) {
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return Lower(Utf8FileName(a)) < Lower(Utf8FileName(b));
    });
    return files;
}

}  // namespace

std::vector<std::filesystem::path> FindSectionFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = SortedByName(core::FindFilesNoCase(folder, "*.pdt"));
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return SectionRank(Utf8FileName(a)) < SectionRank(Utf8FileName(b));
    });
    return files;
}

std::vector<std::filesystem::path> FindFigureFiles(const std::filesystem::path& folder) {
    return SortedByName(core::FindFilesNoCase(folder, "*.pzk"));
}

bool LoadSection(const std::filesystem::path& path, ReportSection& section) {
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) return false;
    section = ParseSection(lines, Utf8FileName(path));
    return true;
}

}  // namespace viewer
