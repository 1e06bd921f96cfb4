// The project file (".dov") and the item stream it shares with its
// companion file (".dor").
//
// The project file keeps every input of one caisson design. The writer always
// writes the current layout (version 40); the reader takes the current and
// every older layout, fills what an old file lacks with defaults or derived
// values, converts values whose meaning changed and normalises option codes.
//
// Safety of the engineer's work:
//   - Saving prepares both files completely (a value that cannot be stored
//     stops the save before anything is written) and writes each, with the
//     exchange files Save As carries, to a temporary file beside it; only
//     when all are complete do they replace the old ones, as one change
//     (core::FileSet): a save that fails leaves every old file as it was,
//     and never a new project file beside an old companion file. Only when
//     putting an old file back fails too does a new file stay; the message
//     then names it and where its old file is kept.
//   - Reading fills the shared data only when the project file and its
//     companion file were read without error; on any error the data are put
//     back exactly as they were before the call.
//   - The format has no escape for a double quote inside a text. The writer
//     stores it as the full-width quotation mark "＂" (a character of code
//     page 932) and the reader turns that mark back into '"', so a title or
//     name holding a quote survives a save and an open, and the file stays
//     readable by every reader of the format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/read_failure.h"
#include "core/textfile.h"

namespace core {

// The layout version this program writes, and the newest it reads.
inline constexpr std::int16_t kProjectFileVersion = 40;

// ---------------------------------------------------------------------------
// Items of a data file, moved in either direction.
//
// One description of a layout serves the writer and the reader: each call
// names one item and its type, and the stream writes the variable's value or
// reads the next item into it. The writer keeps the layout's line breaks
// (EndLine); the reader takes items one after the other, a line end ending an
// item like a comma, and expects the line breaks where the layout has them.
//
// Reading refuses what a damaged file holds: an end of file, a text where a
// number belongs, an Integer outside 16 bits or a Long outside 32 bits. After
// the first failure every further call does nothing and Ok() stays false;
// Failure() then tells why and on which line, for the read-error box.
//
// The reader also holds the file to the layout's lines: a line that ends
// before its last item, or holds items after it, means a line was inserted,
// deleted or damaged, and every item after it would land in the wrong
// variable; so does anything but line ends after the layout's last item
// (EndOfLayout). Such a file is refused with that line.
// ---------------------------------------------------------------------------
class DataItems {
public:
    explicit DataItems(TextWriter& out) : out_(&out) {}
    explicit DataItems(TextReader& in) : in_(&in) {}

    bool Writing() const { return out_ != nullptr; }
    bool Reading() const { return in_ != nullptr; }
    bool Ok() const { return ok_; }
    // Marks the data read as unusable. `reason` is what the engineer is
    // told; the line is the one `variable` was read from, or without one the
    // line of the item read last (reader; 0 when writing). Only the first
    // failure is kept.
    void Fail(const std::string& reason = "値が範囲外です。", const void* variable = nullptr);
    // Reader: why reading failed, and where (the file is left to the caller).
    const ReadFailure& Failure() const { return failure_; }
    // Reader: the line `variable` was read from, 0 when it was not read.
    int LineOf(const void* variable) const;

    void I(std::int16_t& value);  // Integer
    void L(std::int32_t& value);  // Long
    void D(double& value);        // Double
    // A text; `name` is what the engineer calls the item, for the notice
    // about characters that cannot be decoded.
    void T(std::string& value, const char* name);
    void E(int count = 1);        // empty items: written as nothing, read and dropped
    void EndLine();               // writer: ends the line; reader: nothing

    // A line for a human reader ("部材情報", 0, m): the writer writes it, the
    // reader skips one whole line without looking at it.
    void Marker(const std::vector<Item>& items);
    // Reader: skips `count` whole lines (writer: nothing).
    void SkipLines(int count);
    // Reader: the layout's last item has been read; only line ends may
    // follow, or, when `endLine` is set, one line that the layout does not
    // read (the project file's end mark) and then line ends. `endLineText`,
    // when not empty, is what that line must hold. Writer: nothing.
    void EndOfLayout(bool endLine = false, const std::string& endLineText = "");

    // Reader: the first text read that held bytes code page 932 cannot
    // decode (line 0: none), and the name of its item.
    int UndecodableLine() const { return undecodableLine_; }
    const std::string& UndecodableItem() const { return undecodableItem_; }

private:
    bool BeginItem(const void* variable);
    void FailAt(int line, const std::string& reason);
    bool ReadWhole(double& value, double lowest, double highest);
    void Flush();

    TextWriter* out_ = nullptr;
    TextReader* in_ = nullptr;
    std::vector<Item> line_;
    bool ok_ = true;
    ReadFailure failure_;
    int itemLine_ = 0;   // line of the item being read
    int itemIndex_ = 0;  // its place on that line, from 1
    std::unordered_map<const void*, int> lineOf_;
    int lineItems_ = 0;  // items read of the layout line in progress
    int undecodableLine_ = 0;
    std::string undecodableItem_;
};

// Texts in data files: the double quote has no place in the format.
std::string QuoteToStored(const std::string& text);    // '"' -> "＂"
std::string QuoteFromStored(const std::string& text);  // "＂" -> '"'

// The project path without its extension (its last four characters, the
// extension ".dov" with its dot), as the companion and exchange files are
// named from it.
std::filesystem::path ProjectBase(const std::filesystem::path& dataPath);

// ---------------------------------------------------------------------------
// The project file
// ---------------------------------------------------------------------------

// Writes the project file at DataPath and its companion file DataBase +
// ".dor", then carries the settlement exchange files of `oldBase` (".FTW",
// ".FTR") over to the new base when the names differ (Save As passes the
// DataBase that was current before the new name; Save passes an empty path,
// and nothing is carried). Nothing is validated, rounded or converted.
// Returns 0, or -1 after showing the file that could not be written (the
// project file, the companion file or a carried exchange file; the program
// folder when there is no project path) followed by "書き込み中にエラー発生";
// the old files then stay as they were, and no new one is left (a project
// saved for the first time has no file afterwards). When a file already
// replaced cannot get its old file back, the message goes on, one line per
// such file, with its path and the path of the copy ("name.~tmpN") that now
// holds its old file (or, for a file that had none, that it stays). The
// state flags are not touched.
int WriteDataFile(const std::filesystem::path& oldBase);

// Reads the project file at DataPath and then its companion file into the
// shared data. The caller runs ResetState and InitData just before (an item
// an old file lacks keeps its default).
//   0  read;
//   1  the file is of a newer version: refused with its message, nothing
//      read, the data stay as the caller prepared them;
//  -1  read error (missing, damaged or cut-short file, a value out of
//      range): DataPath followed by "読み込み中にエラー発生" and a second
//      line with the reason (ReadFailureLine: the failing file when it is the
//      companion file, the line, what is wrong) was shown, and the data are
//      exactly as before the call.
// `failure` (optional) receives the reason on -1, and is cleared otherwise.
int ReadDataFile(ReadFailure* failure = nullptr);

// The data half of Open: takes `path` as DataPath and DataBase, runs
// ResetState and InitData and reads the file. Results as ReadDataFile; on
// -1 everything, DataPath and DataBase included, is as before the call, so
// the previous project stays open. On 1 the data are the defaults and the
// project is untitled: DataPath is empty and DataBase is the file's folder
// (with a trailing separator, as at start-up), so that a later Save cannot
// overwrite the newer file with these defaults.
int OpenDataFile(const std::filesystem::path& path, ReadFailure* failure = nullptr);

}  // namespace core
