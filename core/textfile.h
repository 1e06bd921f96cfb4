// The one text-file layer of the program.
//
// Every file the program reads or writes is code page 932 (Windows-31J) on
// disk with CR LF line ends, and UTF-8 in memory. Conversion happens here and
// nowhere else. The sequential-file primitives follow the classic BASIC
// manner the data files were designed around:
//   - a record is a list of items separated by commas, one record per line;
//   - texts are written between double quotes (no escapes), numbers bare in
//     plain decimal notation with a period, an empty item is nothing;
//   - readers take items one after the other and treat a line end like a
//     comma; reading a record's last item consumes its line end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core {

// ---- Encoding -------------------------------------------------------------

// UTF-8 -> code page 932. A character the code page cannot hold becomes "?".
std::string Utf8ToCp932(const std::string& utf8);
// Code page 932 -> UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string Cp932ToUtf8(const std::string& cp932);
// Length of a text in code page 932 bytes (full-width 2, half-width 1).
int GetStrByteLen(const std::string& utf8);

// Number in plain decimal notation as data files write it: shortest form
// that reads back to the same double, no exponent, "." as separator
// ("0.5", "-12", "0.00001").
std::string FormatPlainNumber(double value);

// ---- One item of a record -------------------------------------------------

struct Item {
    enum Kind { Empty, Text, Number } kind = Empty;
    std::string text;   // Text (UTF-8)
    double number = 0;  // Number

    static Item Txt(const std::string& s) { Item i; i.kind = Text; i.text = s; return i; }
    static Item Num(double v) { Item i; i.kind = Number; i.number = v; return i; }
    static Item None() { return Item(); }
};

// ---- Writing ----------------------------------------------------------------

// Writes a file in one pass. The file is written to a temporary name in the
// same folder and renamed over the target by Commit(); a writer destroyed
// without Commit() leaves no file behind (and the old file untouched).
class TextWriter {
public:
    TextWriter() = default;
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool Open(const std::filesystem::path& path);
    bool IsOpen() const;

    // A plain line (UTF-8 in, CP932 + CR LF out).
    void WriteLine(const std::string& line);
    // A record of items: texts quoted, numbers bare, commas between.
    void WriteRecord(const std::vector<Item>& items);

    // Flushes, closes and puts the file in place. False on any write error
    // (nothing is then left at the target path but what was there before).
    bool Commit();
    // Drops the file being written.
    void Abandon();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
    std::string buffer_;  // CP932 bytes
    bool open_ = false;
};

// ---- Reading ----------------------------------------------------------------

// Reads a whole file into memory and hands out items and lines in order.
class TextReader {
public:
    bool Open(const std::filesystem::path& path);  // false: cannot be read
    bool IsOpen() const { return open_; }
    void OpenFromBytes(const std::string& cp932Bytes);  // for tests and imports

    bool Eof() const;  // nothing left to read (trailing line end ignored)

    // Reads the next item. Quoted texts may hold commas; an unquoted item
    // runs to the next comma or line end (surrounding blanks trimmed).
    // False at end of file.
    bool ReadItem(std::string& out);
    // Reads the next item as a number: the leading number of the item
    // ("", a text without a number reads as 0). `ok` false when the item is
    // not a number (so readers can refuse damaged files).
    bool ReadNumber(double& out, bool* ok = nullptr);
    // Reads the rest of the current line (without its line end).
    bool ReadLine(std::string& out);

    int LineNumber() const { return line_; }  // 1-based line of the next read

private:
    std::string data_;  // UTF-8 text of the whole file, CR LF kept
    size_t pos_ = 0;
    int line_ = 1;
    bool open_ = false;
};

// ---- Numbers in texts -------------------------------------------------------

// The leading number of a text, read the way the screens and data files
// read numbers: leading blanks skipped, "." as the decimal point whatever
// the locale, optional exponent, reading stops at the first character that
// cannot continue the number; no number reads as 0. `consumed` (optional)
// is the count of characters that made up the number (0 when none).
double LeadingNumber(const std::string& text, size_t* consumed = nullptr);

// ---- Files named like the original ------------------------------------------

// Files in `folder` whose names match `pattern` ("K*.PDT", "Khyo.new"),
// ignoring case, as Windows does. "*" and "?" are the wildcards.
std::vector<std::filesystem::path> FindFilesNoCase(const std::filesystem::path& folder,
                                                   const std::string& pattern);
// Deletes those files; returns how many were deleted.
int DeleteFilesNoCase(const std::filesystem::path& folder, const std::string& pattern);
// The existing file in `folder` whose name equals `name` ignoring case, or
// `folder / name` when there is none.
std::filesystem::path ResolveNoCase(const std::filesystem::path& folder, const std::string& name);

}  // namespace core
