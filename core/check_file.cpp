/*
 * Copies a check file's old lines into the writer before anything new is added, so Record and Line
 * append after them and Commit either puts the whole file in place or reports the failure.
 */
#include "core/check_file.h"

#include "core/design_data.h"
#include "platform/platform.h"

namespace core {

std::string ZoneLine(const std::string& first, const std::string& second) {
    constexpr int kPrintZone = 14;
    // A first item of exactly 14 bytes gets a full 14 blanks, never none, because the remainder is
    // 0.
    const int pad = kPrintZone - GetStrByteLen(first) % kPrintZone;
    return first + std::string(pad, ' ') + second;
}

CheckFileAppender::CheckFileAppender(const char* name)
    : path_(ResolveNoCase(D().Path.WorkDir, name)) {
    // If the writer cannot open, ok_ stays false, so Record and Line do nothing and Commit shows
    // the message.
    ok_ = writer_.Open(path_);
    if (!ok_) return;
    TextReader old;
    if (!old.Open(path_)) return;  // no file yet
    std::string line;
    while (!old.Eof() && old.ReadLine(line)) writer_.WriteLine(line);
}

void CheckFileAppender::Record(const std::vector<Item>& items) {
    if (ok_) writer_.WriteRecord(items);
}

void CheckFileAppender::Line(const std::string& text) {
    if (ok_) writer_.WriteLine(text);
}

int CheckFileAppender::Commit() {
    if (ok_ && writer_.Commit()) return 0;
    writer_.Abandon();
    plat::MsgBox(PathToUtf8(path_) + "書き込み中にエラー発生", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace core
