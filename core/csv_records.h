// Records of the spreadsheet files that an engineer may edit and feed back
// (load file, moment files): one layout description serves the writer and
// the checking reader, so the two always agree.
//
// The reader is strict where the old sequential reading was not: a record
// must hold exactly its items on one line, a number cell must hold a
// number, a key cell must hold its text. Anything else stops the reading
// with the line and the reason, so that a damaged or foreign file is
// refused instead of read out of step.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/textfile.h"

namespace core {

struct CsvCell {
    enum class Kind {
        Fixed,    // a text the writer writes and the reader ignores
        Key,      // a text the writer writes and the reader requires
        Number,   // a number, read and written as it is
        Negated,  // a number written with its sign turned (read back the same way)
        Label,    // a text that is read back
    } kind = Kind::Fixed;
    std::string text;               // Fixed, Key
    double* number = nullptr;       // Number, Negated
    std::string* label = nullptr;   // Label

    static CsvCell Fixed(const std::string& s) { CsvCell c; c.kind = CsvCell::Kind::Fixed; c.text = s; return c; }
    static CsvCell Key(const std::string& s) { CsvCell c; c.kind = CsvCell::Kind::Key; c.text = s; return c; }
    static CsvCell Number(double* v) { CsvCell c; c.kind = CsvCell::Kind::Number; c.number = v; return c; }
    static CsvCell Negated(double* v) { CsvCell c; c.kind = CsvCell::Kind::Negated; c.number = v; return c; }
    static CsvCell Label(std::string* s) { CsvCell c; c.kind = CsvCell::Kind::Label; c.label = s; return c; }
};

// Where and why a file was refused. line 0 = the file as a whole.
struct CsvError {
    int line = 0;
    std::string reason;
};

// Writes one record: texts quoted, numbers bare.
void WriteCsvRecord(TextWriter& out, const std::vector<CsvCell>& cells);

// Reads exactly `count` items that make up one line.
bool ReadCsvItems(TextReader& in, int count, std::vector<std::string>& items, CsvError& err);
// Reads one record laid out as `cells` and stores its numbers and labels.
// On failure nothing of the record is stored.
bool ReadCsvRecord(TextReader& in, const std::vector<CsvCell>& cells, CsvError& err);
// Reads a line that holds one item. Empty items after it are allowed, as a
// spreadsheet pads short lines with commas.
bool ReadCsvSingle(TextReader& in, std::string& item, CsvError& err);
// Skips one whole line (whatever it holds); fails only at the end of file.
bool SkipCsvLine(TextReader& in, CsvError& err);

// A number cell: blanks around it are allowed, nothing else. False for an
// empty cell, a text, a number followed by other characters, or a value
// that is not finite.
bool ParseCsvNumber(const std::string& item, double& value);
// The same for cells that must hold a whole number.
bool ParseCsvWhole(const std::string& item, int& value);

// The message shown when a file is refused: what kind of file, its path,
// the line and the reason.
std::string CsvRefusalText(const std::string& fileKind, const std::filesystem::path& path,
                           const CsvError& err);

}  // namespace core
