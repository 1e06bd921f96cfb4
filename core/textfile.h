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
#include <functional>
#include <string>
#include <vector>

namespace core {

// ---- Encoding -------------------------------------------------------------

// UTF-8 -> code page 932. A character the code page cannot hold becomes "?".
std::string Utf8ToCp932(const std::string& utf8);
// Code page 932 -> UTF-8. Bytes that are not valid CP932 become U+FFFD.
std::string Cp932ToUtf8(const std::string& cp932);
// Whether a text read from a file holds U+FFFD, the mark of a byte that code
// page 932 cannot decode. The code page has no such character, so the mark
// never stands for a character the file really held; writing the text back
// would store "?" in its place.
bool HasUndecodable(const std::string& utf8);
// The notice shown when a file was read but one of its texts had bytes that
// cannot be decoded: the file, the line and the item, and what a save does.
std::string UndecodableNotice(const std::filesystem::path& path, int line, const std::string& item);
// Whether code page 932 holds the text exactly: written and read back it
// is the same text (no "?" in place of a character, no look-alike).
bool HoldsInCp932(const std::string& utf8);
// Length of a text in code page 932 bytes (full-width 2, half-width 1).
int GetStrByteLen(const std::string& utf8);

// Number in plain decimal notation as data files write it: the digits of
// its general number text (GeneralNumber: at most 15 significant digits, no
// trailing zeros), with no exponent and "." as separator ("0.5", "-12",
// "0.00001", "1000000000000000000000"). A value typed as 4.6 is written 4.6
// even when arithmetic left it at 4.6000000000000005; a value whose
// shortest exact text has 15 digits or fewer is written as that text (any
// double but the denormal ones below 2.2E-308, whose texts are shorter). A
// value that needs 16 or 17 digits to come back bit for bit is written
// rounded to 15, and comes back as the double nearest that text (within
// half a unit of the 15th digit); written again, it gives the same text.
// Values beyond the largest 15-digit number a double holds are written as
// that number, so the text never reads back as an overflow. -0 is "0"; a
// value that is not finite is "0" (record writers refuse such a value, see
// TextWriter::WriteRecord).
std::string FormatPlainNumber(double value);

// File-system paths to and from UTF-8 texts (the form paths take in the
// shared data and in files), the same on every platform.
std::string PathToUtf8(const std::filesystem::path& p);
std::filesystem::path Utf8ToPath(const std::string& utf8);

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

class FileSet;

// Writes a file in one pass. The file is written to a temporary name in the
// same folder and renamed over the target by Commit(), or, with other files
// that must change together, by a FileSet; a writer destroyed without
// either leaves no file behind (and the old file untouched).
class TextWriter {
public:
    TextWriter() = default;
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool Open(const std::filesystem::path& path);
    bool IsOpen() const;

    // A plain line (UTF-8 in, CP932 + CR LF out). One call is one line:
    // CR and LF inside the text are dropped.
    void WriteLine(const std::string& line);
    // A record of items: texts quoted, numbers bare, commas between, CR LF
    // after the last. The format has no escape, so a double quote, CR or LF
    // inside a text is dropped. A number that is not finite cannot be
    // stored: the record is written with 0 and Commit() then fails.
    void WriteRecord(const std::vector<Item>& items);

    // Writes, closes and puts the file in place. False on any write error
    // or refused value (nothing is then left at the target path but what
    // was there before). False also when the writer is not open.
    bool Commit();
    // Drops the file being written.
    void Abandon();

    const std::filesystem::path& Path() const { return path_; }

private:
    friend class FileSet;

    std::filesystem::path path_;
    std::filesystem::path tempPath_;
    std::string buffer_;  // CP932 bytes
    bool open_ = false;
    bool failed_ = false;  // a value was refused: Commit() must fail
};

// Files that change together: every target gets its new file, or every one
// keeps what it held. Each file is first written complete under a temporary
// name in its target's folder (Add, AddCopy); Replace then renames them over
// their targets in the order added. When one cannot be put in place, those
// already replaced get back what they held before (from a copy kept beside
// them), and one that did not exist before is removed again. No temporary
// file stays behind, whatever happens; only a copy of an old file that could
// not be put back is left beside its target, as the one copy of it, and
// Replace tells where (Unrestored).
class FileSet {
public:
    FileSet() = default;
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // The file `writer` wrote, written out under its temporary name; the
    // writer is then done. False on a write error or a refused value (see
    // TextWriter::Commit), or when the writer is not open; its temporary
    // file is then gone.
    bool Add(TextWriter& writer);
    // A copy of the file `source`, to replace `target`. False when it
    // cannot be copied.
    bool AddCopy(const std::filesystem::path& source, const std::filesystem::path& target);
    // A target that could not get back what it held after a failed
    // Replace: it holds its new file, and `kept` is where its old file now
    // is, the one copy of it; `kept` is empty when the target had no file
    // before and the new one could not be removed.
    struct Unrestored {
        std::filesystem::path target;
        std::filesystem::path kept;
    };

    // Puts every file in place. False when one could not be: `failed`
    // (optional) names its target, and every target holds what it held
    // before, but those listed in `unrestored` (optional, in the order
    // added; empty when every one got back what it held). The set is empty
    // afterwards.
    bool Replace(std::filesystem::path* failed = nullptr,
                 std::vector<Unrestored>* unrestored = nullptr);

private:
    struct Staged {
        std::filesystem::path temp;
        std::filesystem::path target;
    };
    std::vector<Staged> files_;
};

// The two steps a FileSet takes on the disk to put its files in place and,
// after a failure, back: renaming a file over a target, and removing a new
// file whose target had none before. Each returns false when the step
// failed. The program uses the file system's own; tests put in steps that
// fail where they choose. No arrangement of files can make the putting
// back fail, since it renames over a file that the same Replace has just
// renamed over.
struct FileSteps {
    std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
    std::function<bool(const std::filesystem::path& path)> remove;
};
// Puts `steps` in force and returns those in force before. A step left
// empty is the file system's own.
FileSteps SetFileSteps(const FileSteps& steps);

// ---- Reading ----------------------------------------------------------------

// Reads a whole file into memory and hands out items and lines in order.
class TextReader {
public:
    bool Open(const std::filesystem::path& path);  // false: cannot be read
    bool IsOpen() const { return open_; }
    void OpenFromBytes(const std::string& cp932Bytes);  // for tests and imports

    // Nothing left to read: only line ends (if anything) remain.
    bool Eof() const;

    // Reads the next item. Quoted texts may hold commas (a quote left open
    // ends at the line end); an unquoted item runs to the next comma or line
    // end (surrounding blanks trimmed). An empty line is one empty item.
    // The line end after a record's last item is consumed with it.
    // False at end of file.
    bool ReadItem(std::string& out);
    // Reads the next item as a number: the leading number of the item
    // ("", a text without a number reads as 0). `ok` false when the item is
    // neither empty nor a number and nothing else (so readers can refuse
    // damaged files), and at end of file.
    bool ReadNumber(double& out, bool* ok = nullptr);
    // Reads the rest of the current line (without its line end). Line ends
    // are CR LF, and also a lone LF or CR.
    bool ReadLine(std::string& out);

    int LineNumber() const { return line_; }  // 1-based line of the next read
    // The next read begins a line: nothing read yet, or the last item ended
    // at its line end (not at a comma), or a whole line was read.
    bool AtLineStart() const { return !afterComma_; }

private:
    void SkipLineEnd();

    std::string data_;  // UTF-8 text of the whole file, CR LF kept
    size_t contentEnd_ = 0;  // one past the last character that is not a line end
    size_t pos_ = 0;
    int line_ = 1;
    bool afterComma_ = false;  // the last item ended at a comma
    bool open_ = false;
};

// ---- Numbers in texts -------------------------------------------------------

// The leading number of a text, read the way the screens and data files
// read numbers: leading blanks skipped, "." as the decimal point whatever
// the locale, optional exponent, reading stops at the first character that
// cannot continue the number; no number reads as 0. A number too large for
// a double is no number (0). `consumed` (optional) is the count of bytes of
// `text` read up to the end of the number, leading blanks included (0 when
// there is no number), so text.substr(consumed) is what follows it.
double LeadingNumber(const std::string& text, size_t* consumed = nullptr);

// Numbers typed by a person are read by one of two rules, each with one
// routine. Both read the digits, point and signs an input method types in
// full width ("５．５", "－３．２", "１２", also the minus "−") as their
// ASCII forms, and then the leading number as LeadingNumber reads it (the
// first other character ends it; no number, or one too large for a
// double, reads 0; never inf or NaN). "&H"/"&O" prefixes are not numbers.
// `whole` (optional) tells whether the text was a number and nothing else,
// blanks aside; a blank text is not.

// The main window's rule, for its number boxes and grid cells: blanks,
// tabs and line feeds are skipped wherever they stand ("1 2.5" reads 12.5).
double Val(const std::string& text, bool* whole = nullptr);

// The detail dialogs' rule: the number the text begins with, leading blanks
// skipped ("1 2" reads 1, and is not whole; blanks after the number are).
double DialogVal(const std::string& text, bool* whole = nullptr);

enum class NumberRule {
    Screen,  // Val
    Dialog,  // DialogVal
};

// The note a box gives when it reads its text as a number the text does
// not spell: 「typed」をshownとして読み取りました。, quoting the text as
// it was typed and `shown`, what the box shows for it. "" when the text
// is a number and nothing else under `rule`, and for a blank text (empty,
// or blanks only, the ideographic blank too), which no one types as a
// number.
std::string ReadAsNote(const std::string& typed, NumberRule rule, const std::string& shown);

// ---- Files named like the original ------------------------------------------

// Regular files in `folder` whose names match `pattern` ("K*.PDT",
// "Khyo.new"), ignoring the case of ASCII letters, as Windows does. "*"
// (any run of characters) and "?" (one character) are the wildcards; "*.*"
// matches every name. Sorted by name; none when the folder is missing.
std::vector<std::filesystem::path> FindFilesNoCase(const std::filesystem::path& folder,
                                                   const std::string& pattern);
// Whether one file name matches `pattern` in that same way.
bool NameMatchesNoCase(const std::string& name, const std::string& pattern);
// Deletes those files; returns how many were deleted.
int DeleteFilesNoCase(const std::filesystem::path& folder, const std::string& pattern);
// The existing file in `folder` whose name equals `name` ignoring case, or
// `folder / name` when there is none.
std::filesystem::path ResolveNoCase(const std::filesystem::path& folder, const std::string& name);

}  // namespace core
