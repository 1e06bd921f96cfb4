#include "core/textfile.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

#include "core/format.h"

namespace fs = std::filesystem;

namespace core {

// ===========================================================================
// Encoding
// ===========================================================================

namespace {

// One converter per direction, opened on first use and kept for the life of
// the process (the program converts at every file boundary).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; at a sequence that cannot be converted, `skip(p, left)`
    // tells how many input bytes to drop and `bad` is written instead.
    template <class SkipFn>
    std::string Run(const std::string& in, const std::string& bad, SkipFn skip) const {
        std::string out;
        if (!Valid()) return in;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;  // buffer full: go on with a fresh one
            // EILSEQ (cannot be converted) or EINVAL (cut short at the end).
            out += bad;
            size_t n = skip(src, srcLeft);
            if (n == 0 || n > srcLeft) n = srcLeft < 1 ? 0 : 1;
            src += n;
            srcLeft -= n;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with byte `c` (1 for a stray byte).
size_t Utf8SeqLen(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    return 1;
}

const Converter& ToCp932() {
    static const Converter c("CP932", "UTF-8");
    return c;
}

const Converter& FromCp932() {
    static const Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

std::string Utf8ToCp932(const std::string& utf8) {
    // A character the code page has no place for becomes "?", one per
    // character; the rest of the text is kept.
    return ToCp932().Run(utf8, "?", [](const char* p, size_t left) {
        // The lead byte and the continuation bytes that really follow it;
        // a broken sequence never swallows the character after it.
        const size_t len = Utf8SeqLen(static_cast<unsigned char>(*p));
        size_t n = 1;
        while (n < len && n < left && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80) ++n;
        return n;
    });
}

std::string Cp932ToUtf8(const std::string& cp932) {
    return FromCp932().Run(cp932, "\xEF\xBF\xBD", [](const char*, size_t) { return size_t{1}; });
}

bool HasUndecodable(const std::string& utf8) {
    return utf8.find("\xEF\xBF\xBD") != std::string::npos;
}

std::string UndecodableNotice(const std::filesystem::path& path, int line, const std::string& item) {
    return PathToUtf8(path) + "\n" + std::to_string(line) + "行目: " + item +
           "の文字の一部を読めません。保存すると「?」になります。";
}

bool HoldsInCp932(const std::string& utf8) { return Cp932ToUtf8(Utf8ToCp932(utf8)) == utf8; }

int GetStrByteLen(const std::string& utf8) {
    return static_cast<int>(Utf8ToCp932(utf8).size());
}

std::string FormatPlainNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";  // also -0
    // The largest number of 15 significant digits that a double holds: a
    // value above it would round to a text that reads back as overflow.
    constexpr double kLargest15 = 1.79769313486231e308;
    if (std::fabs(value) > kLargest15) value = std::copysign(kLargest15, value);
    // The digits are those of the general number text (15 significant
    // digits, as the screens and reports show a value); only its exponent,
    // when it has one, is written out as zeros.
    const std::string general = GeneralNumber(value);
    const size_t e = general.find('E');
    if (e == std::string::npos) return general;
    const bool negative = general[0] == '-';
    const std::string mantissa = general.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const int exp10 = std::atoi(general.c_str() + e + 1);
    std::string digits;  // the value is d.ddd... times 10^exp10
    for (char c : mantissa) {
        if (c != '.') digits += c;
    }
    std::string text;
    if (exp10 < 0) {
        text = "0." + std::string(-exp10 - 1, '0') + digits;
    } else if (exp10 + 1 >= static_cast<int>(digits.size())) {
        text = digits + std::string(exp10 + 1 - digits.size(), '0');
    } else {
        text = digits.substr(0, exp10 + 1) + "." + digits.substr(exp10 + 1);
    }
    return negative ? "-" + text : text;
}

std::string PathToUtf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

fs::path Utf8ToPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// ===========================================================================
// Writing
// ===========================================================================

namespace {

// Texts of a record have no escape: a double quote or a line break inside
// one would end the item or the record early and shift everything after it.
std::string CleanRecordText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '"' || c == '\r' || c == '\n') continue;
        out += c;
    }
    return out;
}

// One call writes one line: line breaks inside the text are dropped.
std::string CleanLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\r' || c == '\n') continue;
        out += c;
    }
    return out;
}

// Creates an empty file under a name of its own beside `target` (its name
// followed by ".~tmp" and a number) and returns its path; an empty path
// when none can be created. Beside the target, so that a folder that cannot
// be written is known early and the rename over the target never crosses
// file systems.
fs::path CreateTempBeside(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string base = PathToUtf8(target.filename());
    for (int n = 0; n < 1000; ++n) {
        const fs::path candidate = folder / Utf8ToPath(base + ".~tmp" + std::to_string(n));
        // "x": create, never open an existing file.
#ifdef _WIN32
        std::FILE* f = _wfopen(candidate.c_str(), L"wbx");
#else
        std::FILE* f = std::fopen(candidate.c_str(), "wbx");
#endif
        if (f) {
            std::fclose(f);
            return candidate;
        }
        if (errno != EEXIST) break;
    }
    return fs::path();
}

// `bytes` as the whole content of the file `path`; false on a write error.
bool WriteWholeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

FileSteps& StepsInForce() {
    static FileSteps steps;
    return steps;
}

bool RenameStep(const fs::path& from, const fs::path& to) {
    if (StepsInForce().rename) return StepsInForce().rename(from, to);
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool RemoveStep(const fs::path& path) {
    if (StepsInForce().remove) return StepsInForce().remove(path);
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

}  // namespace

FileSteps SetFileSteps(const FileSteps& steps) {
    const FileSteps before = StepsInForce();
    StepsInForce() = steps;
    return before;
}

TextWriter::~TextWriter() { Abandon(); }

bool TextWriter::Open(const fs::path& path) {
    Abandon();
    path_ = path;
    buffer_.clear();
    failed_ = false;
    if (!ToCp932().Valid()) return false;  // no code page 932: never write another
    // Created now, so that a folder that cannot be written is known before
    // anything is prepared.
    tempPath_ = CreateTempBeside(path);
    open_ = !tempPath_.empty();
    return open_;
}

bool TextWriter::IsOpen() const { return open_; }

void TextWriter::WriteLine(const std::string& line) {
    if (!open_) return;
    buffer_ += Utf8ToCp932(CleanLine(line));
    buffer_ += "\r\n";
}

void TextWriter::WriteRecord(const std::vector<Item>& items) {
    if (!open_) return;
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        const Item& it = items[i];
        switch (it.kind) {
        case Item::Empty:
            break;
        case Item::Text:
            line += '"';
            line += CleanRecordText(it.text);
            line += '"';
            break;
        case Item::Number:
            // A value that is not a number has no form in the file; writing
            // a stand-in would store a wrong value, so the file is refused.
            if (!std::isfinite(it.number)) failed_ = true;
            line += FormatPlainNumber(it.number);
            break;
        }
    }
    buffer_ += Utf8ToCp932(line);
    buffer_ += "\r\n";
}

bool TextWriter::Commit() {
    FileSet one;
    return one.Add(*this) && one.Replace();
}

void TextWriter::Abandon() {
    if (!tempPath_.empty()) {
        std::error_code ec;
        fs::remove(tempPath_, ec);
    }
    tempPath_.clear();
    buffer_.clear();
    open_ = false;
}

// ===========================================================================
// Files that change together
// ===========================================================================

FileSet::~FileSet() {
    for (const Staged& f : files_) RemoveQuietly(f.temp);
}

bool FileSet::Add(TextWriter& writer) {
    if (!writer.open_) return false;
    if (writer.failed_ || !WriteWholeFile(writer.tempPath_, writer.buffer_)) {
        writer.Abandon();
        return false;
    }
    files_.push_back({writer.tempPath_, writer.path_});
    // The temporary file is the set's now.
    writer.tempPath_.clear();
    writer.Abandon();
    return true;
}

bool FileSet::AddCopy(const fs::path& source, const fs::path& target) {
    const fs::path temp = CreateTempBeside(target);
    if (temp.empty()) return false;
    std::error_code ec;
    fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        RemoveQuietly(temp);
        return false;
    }
    files_.push_back({temp, target});
    return true;
}

bool FileSet::Replace(fs::path* failed, std::vector<Unrestored>* unrestored) {
    if (unrestored) unrestored->clear();
    const size_t count = files_.size();
    size_t failedAt = count;  // the file that could not be put in place
    // What each target held, kept beside it until every file is in place.
    // The last one needs no copy: when it cannot be replaced it is as it was.
    std::vector<fs::path> kept(count);
    for (size_t i = 0; failedAt == count && i + 1 < count; ++i) {
        std::error_code ec;
        if (!fs::exists(files_[i].target, ec)) continue;
        kept[i] = CreateTempBeside(files_[i].target);
        if (!kept[i].empty()) fs::copy_file(files_[i].target, kept[i], fs::copy_options::overwrite_existing, ec);
        if (kept[i].empty() || ec) failedAt = i;
    }
    size_t placed = 0;
    while (failedAt == count && placed < count) {
        if (RenameStep(files_[placed].temp, files_[placed].target)) ++placed;
        else failedAt = placed;
    }
    if (failedAt < count) {
        if (failed) *failed = files_[failedAt].target;
        // Undone last first: a target replaced gets its old file back, one
        // that did not exist is removed again. A copy that cannot be put
        // back stays beside its target, the one copy of the old file.
        for (size_t i = placed; i-- > 0;) {
            const bool undone = kept[i].empty() ? RemoveStep(files_[i].target)
                                                : RenameStep(kept[i], files_[i].target);
            if (!undone && unrestored)
                unrestored->insert(unrestored->begin(), {files_[i].target, kept[i]});
            kept[i].clear();
        }
        for (size_t i = placed; i < count; ++i) RemoveQuietly(files_[i].temp);
    }
    for (const fs::path& k : kept)
        if (!k.empty()) RemoveQuietly(k);
    files_.clear();
    return failedAt == count;
}

// ===========================================================================
// Reading
// ===========================================================================

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool TextReader::Open(const fs::path& path) {
    open_ = false;
    data_.clear();
    contentEnd_ = 0;
    pos_ = 0;
    line_ = 1;
    std::error_code ec;
    if (!FromCp932().Valid() || !fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // In one piece rather than character by character.
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) return false;
    const std::string bytes = whole.str();
    OpenFromBytes(bytes);
    return true;
}

void TextReader::OpenFromBytes(const std::string& cp932Bytes) {
    data_ = Cp932ToUtf8(cp932Bytes);
    // The end of the last item: past it only line ends remain. Found once,
    // so that the end test before every read costs nothing however many
    // empty lines a file holds.
    contentEnd_ = data_.size();
    while (contentEnd_ > 0 && IsLineEnd(data_[contentEnd_ - 1])) --contentEnd_;
    afterComma_ = false;
    pos_ = 0;
    line_ = 1;
    open_ = true;
}

bool TextReader::Eof() const {
    if (afterComma_) return false;  // the item after a comma, even if empty
    return pos_ >= contentEnd_;
}

void TextReader::SkipLineEnd() {
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        ++line_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
        ++line_;
    }
}

bool TextReader::ReadItem(std::string& out) {
    out.clear();
    if (!open_ || Eof()) return false;
    const size_t n = data_.size();
    while (pos_ < n && IsBlank(data_[pos_])) ++pos_;

    if (pos_ < n && data_[pos_] == '"') {
        // A quoted text runs to the closing quote; commas inside belong to
        // it. A quote left open ends at the line end, so that one damaged
        // item cannot swallow the rest of the file.
        ++pos_;
        const size_t start = pos_;
        while (pos_ < n && data_[pos_] != '"' && !IsLineEnd(data_[pos_])) ++pos_;
        out = data_.substr(start, pos_ - start);
        if (pos_ < n && data_[pos_] == '"') ++pos_;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < n && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < n && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
        size_t end = pos_;
        while (end > start && IsBlank(data_[end - 1])) --end;
        out = data_.substr(start, end - start);
    }

    // The delimiter: a comma, or the line end, which is consumed with the
    // record's last item.
    afterComma_ = pos_ < n && data_[pos_] == ',';
    if (afterComma_) {
        ++pos_;
    } else {
        SkipLineEnd();
    }
    return true;
}

bool TextReader::ReadNumber(double& out, bool* ok) {
    std::string item;
    out = 0;
    if (!ReadItem(item)) {
        if (ok) *ok = false;
        return false;
    }
    size_t used = 0;
    out = LeadingNumber(item, &used);
    if (ok) {
        // An empty item is a valid zero; anything else must be a number and
        // nothing but a number.
        size_t end = item.size();
        while (end > 0 && IsBlank(item[end - 1])) --end;
        *ok = end == 0 || (used > 0 && used == end);
    }
    return true;
}

bool TextReader::ReadLine(std::string& out) {
    out.clear();
    if (!open_ || Eof()) return false;
    afterComma_ = false;
    const size_t start = pos_;
    while (pos_ < data_.size() && !IsLineEnd(data_[pos_])) ++pos_;
    out = data_.substr(start, pos_ - start);
    SkipLineEnd();
    return true;
}

// ===========================================================================
// Numbers in texts
// ===========================================================================

namespace {

// Power of ten of the leading digit of the number text[begin, end) (digits,
// optional point and digits, optional exponent), for telling an overflow
// from an underflow.
long DecimalMagnitude(const std::string& text, size_t begin, size_t end) {
    long intDigits = 0, fracZeros = 0;
    bool seenNonZero = false, inFraction = false;
    size_t p = begin;
    for (; p < end && text[p] != 'E' && text[p] != 'e'; ++p) {
        const char c = text[p];
        if (c == '.') { inFraction = true; continue; }
        if (c != '0') seenNonZero = true;
        if (!inFraction) {
            if (seenNonZero) ++intDigits;
        } else if (!seenNonZero) {
            ++fracZeros;
        }
    }
    long exponent = 0;
    if (p < end) {
        ++p;
        bool neg = false;
        if (p < end && (text[p] == '+' || text[p] == '-')) neg = text[p++] == '-';
        for (; p < end; ++p) {
            if (exponent < 100000) exponent = exponent * 10 + (text[p] - '0');
        }
        if (neg) exponent = -exponent;
    }
    return exponent + (intDigits > 0 ? intDigits : -fracZeros);
}

}  // namespace

double LeadingNumber(const std::string& text, size_t* consumed) {
    if (consumed) *consumed = 0;
    const size_t n = text.size();
    size_t p = 0;
    while (p < n && IsBlank(text[p])) ++p;

    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    const size_t digitsStart = p;
    size_t digits = 0;
    while (p < n && text[p] >= '0' && text[p] <= '9') { ++p; ++digits; }
    if (p < n && text[p] == '.') {
        ++p;
        while (p < n && text[p] >= '0' && text[p] <= '9') { ++p; ++digits; }
    }
    if (digits == 0) return 0;  // no number: "", "abc", ".", "-"
    size_t end = p;
    // The exponent counts only when at least one digit follows it.
    if (p < n && (text[p] == 'E' || text[p] == 'e')) {
        size_t q = p + 1;
        if (q < n && (text[q] == '+' || text[q] == '-')) ++q;
        if (q < n && text[q] >= '0' && text[q] <= '9') {
            while (q < n && text[q] >= '0' && text[q] <= '9') ++q;
            end = q;
        }
    }
    double value = 0;
    const auto res = std::from_chars(text.data() + digitsStart, text.data() + end, value,
                                     std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large is no number the program can hold.
        if (DecimalMagnitude(text, digitsStart, end) > 0) return 0;
        value = 0;
    } else if (res.ec != std::errc()) {
        return 0;
    }
    if (consumed) *consumed = end;
    return negative ? -value : value;
}

namespace {

// The characters a Japanese input method types for a number, and their
// ASCII forms: full-width digits, point and signs, and the minus sign of
// mathematics.
struct WideForm {
    const char* wide;
    char ascii;
};
const WideForm kWideForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"．", '.'}, {"－", '-'}, {"−", '-'}, {"＋", '+'},
};

// `text` with the wide forms as ASCII, and without blanks, tabs and line
// feeds when `packBlanks`.
std::string NarrowNumberText(const std::string& text, bool packBlanks) {
    std::string narrow;
    narrow.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (packBlanks && (c == ' ' || c == '\t' || c == '\n')) {
            ++i;
            continue;
        }
        bool wide = false;
        for (const WideForm& f : kWideForms) {
            const std::string_view w(f.wide);
            if (text.compare(i, w.size(), w) == 0) {
                narrow += f.ascii;
                i += w.size();
                wide = true;
                break;
            }
        }
        if (!wide) narrow += text[i++];
    }
    return narrow;
}

bool IsBlankText(const std::string& text) {
    static const std::string_view kIdeographicBlank = "\u3000";
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
            ++i;
        } else if (text.compare(i, kIdeographicBlank.size(), kIdeographicBlank) == 0) {
            i += kIdeographicBlank.size();
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

double Val(const std::string& text, bool* whole) {
    const std::string packed = NarrowNumberText(text, true);
    size_t used = 0;
    const double value = LeadingNumber(packed, &used);
    if (whole) *whole = used > 0 && used == packed.size();
    return value;
}

double DialogVal(const std::string& text, bool* whole) {
    const std::string narrow = NarrowNumberText(text, false);
    size_t used = 0;
    const double value = LeadingNumber(narrow, &used);
    if (whole) *whole = used > 0 && narrow.find_first_not_of(" \t", used) == std::string::npos;
    return value;
}

std::string ReadAsNote(const std::string& typed, NumberRule rule, const std::string& shown) {
    bool whole = false;
    if (rule == NumberRule::Dialog) {
        DialogVal(typed, &whole);
    } else {
        Val(typed, &whole);
    }
    if (whole || IsBlankText(typed)) return "";
    return "「" + typed + "」を" + shown + "として読み取りました。";
}

// ===========================================================================
// Files named like the original
// ===========================================================================

namespace {

// Code points of a UTF-8 text, ASCII letters folded to upper case (the
// case-insensitivity the original names were written for).
std::u32string FoldedCodePoints(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = Utf8SeqLen(c);
        if (i + len > s.size()) len = 1;
        char32_t cp = c;
        if (len > 1) {
            cp = c & (0xFF >> (len + 1));
            for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp >= 'a' && cp <= 'z') cp -= 'a' - 'A';
        out += cp;
        i += len;
    }
    return out;
}

// Wildcard match, "*" any run, "?" one character.
bool WildMatch(const std::u32string& pat, const std::u32string& name) {
    size_t p = 0, n = 0, starP = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    return p == pat.size();
}

}  // namespace

bool NameMatchesNoCase(const std::string& name, const std::string& pattern) {
    if (pattern == "*.*" || pattern == "*") return true;
    return WildMatch(FoldedCodePoints(pattern), FoldedCodePoints(name));
}

std::vector<fs::path> FindFilesNoCase(const fs::path& folder, const std::string& pattern) {
    std::vector<fs::path> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return found;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        const std::string name = PathToUtf8(it->path().filename());
        if (NameMatchesNoCase(name, pattern)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

int DeleteFilesNoCase(const fs::path& folder, const std::string& pattern) {
    int count = 0;
    for (const fs::path& p : FindFilesNoCase(folder, pattern)) {
        std::error_code ec;
        if (fs::remove(p, ec) && !ec) ++count;
    }
    return count;
}

fs::path ResolveNoCase(const fs::path& folder, const std::string& name) {
    const fs::path exact = folder / Utf8ToPath(name);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    const std::u32string want = FoldedCodePoints(name);
    fs::directory_iterator it(folder, ec);
    if (ec) return exact;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (FoldedCodePoints(PathToUtf8(it->path().filename())) == want) return it->path();
    }
    return exact;
}

}  // namespace core
