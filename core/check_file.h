// A check file of the program folder opened for appending ("Chk_Mo_So.csv",
// "Chk_SyousaKyoN.csv" ...). The lines it already holds are carried over and
// the new ones follow; the whole file is put in place by Commit through a
// temporary file and a rename, so a failed write never leaves a file cut
// short. A missing file is created, even when nothing is added to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/textfile.h"

namespace core {

// A print line of two items, the second starting at the next print zone of
// 14 columns after the first; the columns count code page 932 bytes, so
// "σs" (3 bytes) is followed by 11 blanks and "W ひび割れ幅(cm)" (16 bytes)
// by 12.
std::string ZoneLine(const std::string& first, const std::string& second);

class CheckFileAppender {
public:
    // The file `name` in the program folder (WorkDir), its name matched
    // without regard to case.
    explicit CheckFileAppender(const char* name);

    // A record of items (texts quoted, numbers bare).
    void Record(const std::vector<Item>& items);
    // A plain print line.
    void Line(const std::string& text);

    // 0, or -1 after a message naming the file (the file then keeps the
    // lines it had before).
    int Commit();

private:
    std::filesystem::path path_;
    TextWriter writer_;
    bool ok_ = false;
};

}  // namespace core
