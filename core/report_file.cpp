/*
 * Builds one report section file line by line through a TextWriter and keeps a copy of each line
 * written. Open resets every piece of state, creates the writer and writes the title and stamp
 * lines. Each record method checks its arguments, then either calls Write, which drops line
 * breaks, or Refuse, which marks the section failed. Close commits only a section with no refusal;
 * otherwise it abandons the section, removes the path and shows a message, naming the first
 * non-finite value when one was kept. CurrentReport returns the one static instance that all
 * callers share.
 */
#include "core/report_file.h"

#include <system_error>

#include "core/design_data.h"
#include "core/format.h"
#include "core/textfile.h"
#include "platform/platform.h"

namespace core {

namespace {

void ShowWriteError(const std::filesystem::path& p) {
    plat::MsgBox(PathToUtf8(p) + "書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

// A text as one line: line breaks are left out.
std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Only CR and LF are dropped, with nothing put in their place: "a\r\nb" becomes "ab", so
        // the words on either side of a break run together.
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

std::string TemplateMark(int kind) { return kind == 0 ? "$0  " : "$1  "; }

}  // namespace

std::string MakeStampLine(const std::string& text) {
    const plat::LocalDateTime now = plat::LocalNow();
    const int parts[6] = {now.year % 100, now.month, now.day, now.hour, now.minute, now.second};
    std::string line;
    for (int v : parts) line += FormatNum(4, 0, v);
    // Six parts of 4 characters each fill 24 characters, so after the 10 blanks the text starts at
    // character 35.
    return line + std::string(10, ' ') + text;
}

std::string Superscript(const std::string& text) { return "$U" + text + "$Z"; }

std::string PowerOfTenText(double mant, double expo) {
    return FormatNum(6, 3, mant) + "×10" + Superscript(Format(expo, "0"));
}

ReportFile::ReportFile() = default;
ReportFile::~ReportFile() = default;  // an unclosed section is dropped by its writer

int ReportFile::Open(const std::filesystem::path& folder, const std::string& name,
                     const std::string& title) {
    // The previous writer is dropped first, so an unfinished section is never committed under the
    // old path before path_ and the lists are replaced.
    Abandon();
    path_ = folder / std::filesystem::u8path(name);
    lines_.clear();
    refused_.clear();
    badValue_.clear();
    failed_ = false;
    writer_ = std::make_unique<TextWriter>();
    if (!writer_->Open(path_)) {
        writer_.reset();
        std::error_code ec;
        // The error_code overload does not throw, and a missing file is no error; an older file of
        // the same name is removed as well.
        std::filesystem::remove(path_, ec);
        ShowWriteError(path_);
        return -1;
    }
    Write(title);
    Write(MakeStampLine(name));
    return 0;
}

int ReportFile::Open(const SectionFile& section) {
    return Open(D().Path.WorkDir, section.name, section.title);
}

bool ReportFile::IsOpen() const { return writer_ != nullptr; }

int ReportFile::Close() {
    if (!writer_) return 0;
    bool ok = !failed_;
    if (ok) {
        // A section with any refused line skips Commit altogether.
        ok = writer_->Commit();
    } else {
        writer_->Abandon();
    }
    writer_.reset();
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        // If Field or Line recorded a non-finite value, the message names that value; otherwise
        // the general write error is shown.
        if (badValue_.empty()) {
            ShowWriteError(path_);
        } else {
            plat::MsgBox(PathToUtf8(path_) + "に書けない値があります（" + badValue_ + "）",
                         plat::MB_OK | plat::MB_ICONEXCLAMATION);
        }
        badValue_.clear();
        return -1;
    }
    return 0;
}

void ReportFile::Abandon() {
    if (writer_) writer_->Abandon();
    writer_.reset();
}

void ReportFile::Write(const std::string& line) {
    if (!writer_) return;
    const std::string one = OneLine(line);
    writer_->WriteLine(one);
    lines_.push_back(one);
}

void ReportFile::Refuse(const std::string& why) {
    // A line that cannot be written as asked spoils the section: it is not
    // put in place, rather than shown with a wrong line.
    if (!writer_) return;
    // failed_ stays set until the next Open, so one refusal makes Close fail however many good
    // lines follow.
    failed_ = true;
    refused_.push_back(why);
}

void ReportFile::HeadingM(int level, const std::string& text) {
    if (level < 0 || level > 3) return Refuse("$M" + std::to_string(level));
    Write("$M" + std::to_string(level) + " " + text);
}

void ReportFile::HeadingN(int level, const std::string& text) {
    if (level < 0 || level > 4) return Refuse("$N" + std::to_string(level));
    Write("$N" + std::to_string(level) + " " + text);
}

void ReportFile::Template(int kind, const std::string& templateName, bool closesGroup) {
    if (kind != 0 && kind != 1) return Refuse("template kind " + std::to_string(kind));
    Write(TemplateMark(kind) + templateName + (closesGroup ? " /F" : ""));
}

void ReportFile::TemplateFigure(int kind, const std::string& templateName,
                                const std::string& figureName) {
    if (kind != 0 && kind != 1) return Refuse("template kind " + std::to_string(kind));
    // The figure name stands in a fixed column: a longer template name
    // would move it, so it is refused rather than written shifted or cut.
    if (CharLength(templateName) > 16) return Refuse("template name " + templateName);
    Write(TemplateMark(kind) + LeftAlign(templateName, 16) + figureName);
}

void ReportFile::FigureOnly(const std::string& figureName) {
    Write("$0  " + std::string(17, ' ') + figureName);
}

void ReportFile::TableHeader(const std::string& templateName) { Write("$H  " + templateName); }

void ReportFile::TableEnd() { Write("$H"); }

void ReportFile::RegionMark(int mark) {
    if (mark != 20 && mark != 21) return Refuse("$R " + std::to_string(mark));
    Write("$R  " + std::to_string(mark));
}

void ReportFile::Comment(const std::string& text) { Write("#" + text); }

void ReportFile::Field(int number, const std::string& value) {
    if (number < 0 || number > 999) return Refuse("field " + std::to_string(number));
    // The number 7 gives "07  " and 171 gives "171 ", so the value starts at character 5 either
    // way.
    const std::string id = number <= 99 ? Format(number, "00  ") : Format(number, "000") + " ";
    if (HasNonFiniteText(value)) {
        const std::string why = "field " + Format(number, "00") + ": " + value;
        // Only the first non-finite value of an open section is kept for Close's message.
        if (badValue_.empty() && writer_) badValue_ = why;
        return Refuse(why);
    }
    Write(id + value);
}

void ReportFile::FieldNum(int number, int width, int decimals, double value) {
    Field(number, FormatNum(width, decimals, value));
}

void WriteFieldLines(ReportFile& rep, const std::vector<FieldLine>& fields) {
    for (const FieldLine& f : fields) {
        // Lines with written false are skipped; the rest are written in the vector's order.
        if (f.written) rep.Field(f.id, f.value);
    }
}

void ReportFile::Line(const std::string& text) {
    // Some field lines are written whole ("01 " and the value).
    if (HasNonFiniteText(text)) {
        if (badValue_.empty() && writer_) badValue_ = text;
        return Refuse(text);
    }
    Write(text);
}

ReportFile& CurrentReport() {
    // The function-local static is built on the first call, only once even with several threads,
    // and lives until program exit.
    static ReportFile report;
    return report;
}

}  // namespace core
