/*
 * Writes and strictly reads the records of the editable spreadsheet files, with one list of cells
 * describing each record for both directions. Reading a record goes through ReadCsvItems, which
 * demands exactly the expected number of items on one line, then checks keys and numbers, and only
 * then stores. Every error carries the line the record started on, and CsvRefusalText turns it
 * into the refusal message.
 */
#include "core/csv_records.h"

#include <cmath>

namespace core {

namespace {

// Only spaces and tabs are trimmed, and an all-blank cell becomes empty; for example " 3\t" gives
// "3".
std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

}  // namespace

void WriteCsvRecord(TextWriter& out, const std::vector<CsvCell>& cells) {
    std::vector<Item> items;
    items.reserve(cells.size());
    for (const CsvCell& c : cells) {
        switch (c.kind) {
            case CsvCell::Kind::Fixed:
            case CsvCell::Kind::Key: items.push_back(Item::Txt(c.text)); break;
            case CsvCell::Kind::Number: items.push_back(Item::Num(*c.number)); break;
            case CsvCell::Kind::Negated: items.push_back(Item::Num(-*c.number)); break;
            case CsvCell::Kind::Label: items.push_back(Item::Txt(*c.label)); break;
        }
    }
    out.WriteRecord(items);
}

bool ReadCsvItems(TextReader& in, int count, std::vector<std::string>& items, CsvError& err) {
    items.clear();
    // Taken before any item is read, so an error names the record's own line even after the reader
    // has moved on.
    const int line = in.LineNumber();
    if (in.Eof()) {
        err = {line, "ファイルが途中で終わっています"};
        return false;
    }
    for (int k = 0; k < count; ++k) {
        std::string item;
        if (!in.ReadItem(item)) {
            err = {line, "ファイルが途中で終わっています"};
            return false;
        }
        items.push_back(item);
        // The line has ended when the reader's line number has moved or the file is at its end;
        // with count 3 and a line of two items, k is 1 here and the message reports 2.
        const bool lineEnded = in.LineNumber() != line || in.Eof();
        if (k < count - 1 && lineEnded) {
            err = {line, "項目が" + std::to_string(count) + "個ありません(" +
                             std::to_string(k + 1) + "個)"};
            return false;
        }
        // Unlike ReadCsvSingle, trailing empty items after the last expected one also count as too
        // many.
        if (k == count - 1 && !lineEnded) {
            err = {line, "項目が" + std::to_string(count) + "個より多くあります"};
            return false;
        }
    }
    return true;
}

bool ReadCsvRecord(TextReader& in, const std::vector<CsvCell>& cells, CsvError& err) {
    const int line = in.LineNumber();
    std::vector<std::string> items;
    if (!ReadCsvItems(in, static_cast<int>(cells.size()), items, err)) return false;
    // Check the whole record before storing any of it.
    std::vector<double> numbers(cells.size(), 0.0);
    // The first pass only validates into `numbers`; the second pass stores, so a failure at any
    // cell leaves every target unchanged.
    for (size_t k = 0; k < cells.size(); ++k) {
        const CsvCell& c = cells[k];
        const std::string where = std::to_string(k + 1) + "番目の項目";
        // The key is compared after trimming, but the message quotes the item as read.
        if (c.kind == CsvCell::Kind::Key && Trimmed(items[k]) != c.text) {
            err = {line, where + "が「" + c.text + "」ではなく「" + items[k] +
                             "」です(室数・フーチングがファイルを作成したときと異なります)"};
            return false;
        }
        if ((c.kind == CsvCell::Kind::Number || c.kind == CsvCell::Kind::Negated) &&
            !ParseCsvNumber(items[k], numbers[k])) {
            err = {line, where + "「" + items[k] + "」が数値ではありません"};
            return false;
        }
    }
    for (size_t k = 0; k < cells.size(); ++k) {
        const CsvCell& c = cells[k];
        if (c.kind == CsvCell::Kind::Number) *c.number = numbers[k];
        // The sign is turned back, so a stored 2.5 written as -2.5 reads back as 2.5.
        if (c.kind == CsvCell::Kind::Negated) *c.number = -numbers[k];
        if (c.kind == CsvCell::Kind::Label) *c.label = items[k];
    }
    return true;
}

bool ReadCsvSingle(TextReader& in, std::string& item, CsvError& err) {
    const int line = in.LineNumber();
    if (in.Eof() || !in.ReadItem(item)) {
        err = {line, "ファイルが途中で終わっています"};
        return false;
    }
    std::string more;
    while (in.LineNumber() == line && !in.Eof()) {
        // A failed read here ends the check and the line is accepted; only a non-blank extra item
        // fails.
        if (!in.ReadItem(more)) break;
        if (!Trimmed(more).empty()) {
            err = {line, "項目が1個より多くあります"};
            return false;
        }
    }
    return true;
}

bool SkipCsvLine(TextReader& in, CsvError& err) {
    const int line = in.LineNumber();
    std::string rest;
    if (in.Eof() || !in.ReadLine(rest)) {
        err = {line, "ファイルが途中で終わっています"};
        return false;
    }
    return true;
}

bool ParseCsvNumber(const std::string& item, double& value) {
    const std::string t = Trimmed(item);
    if (t.empty()) return false;
    size_t used = 0;
    const double v = LeadingNumber(t, &used);
    // The whole trimmed text must be used: for "12abc", used is 2 and the size is 5, so it is
    // refused; infinity and NaN are refused too.
    if (used != t.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseCsvWhole(const std::string& item, int& value) {
    double v = 0;
    // Refuses fractions such as 2.5 and magnitudes above 32767, such as 40000.
    if (!ParseCsvNumber(item, v) || v != std::floor(v) || std::fabs(v) > 32767) return false;
    value = static_cast<int>(v);
    return true;
}

std::string CsvRefusalText(const std::string& fileKind, const std::filesystem::path& path,
                           const CsvError& err) {
    std::string text = fileKind + "を読み込めません。\n" + PathToUtf8(path) + "\n";
    // A line of 0 means the whole file, so no line prefix is written.
    if (err.line > 0) text += std::to_string(err.line) + "行目: ";
    text += err.reason + "\nこのファイルの値は使われません。";
    return text;
}

}  // namespace core
