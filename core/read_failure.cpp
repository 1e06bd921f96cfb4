/*
 * Builds the read-error texts of the Open command: why a file cannot be opened, where a failure
 * lies, and the whole message under the path.
 */
#include "core/read_failure.h"

#include <fstream>
#include <system_error>

#include "core/textfile.h"

namespace fs = std::filesystem;

namespace core {

std::string OpenFailureReason(const fs::path& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A path whose status cannot be determined also counts as not found.
    if (!fs::exists(st)) return kReasonNotFound;
    if (fs::is_regular_file(st)) {
        std::ifstream in(path, std::ios::binary);
        // Only a regular file that exists yet will not open is put down to permission; a folder or
        // other entry falls through to unreadable.
        if (!in) return kReasonNoPermission;
    }
    return kReasonUnreadable;
}

std::string ReadFailureLine(const ReadFailure& f, const fs::path& shownPath) {
    std::string where;
    // The file name is named only for another file, such as the companion ".dor".
    if (!f.file.empty() && f.file != shownPath) {
        where = "「" + PathToUtf8(f.file.filename()) + "」";
        if (f.line > 0) where += "の";
    }
    if (f.line > 0) where += std::to_string(f.line) + "行目";
    return where.empty() ? f.reason : where + ": " + f.reason;
}

std::string ReadErrorMessage(const fs::path& shownPath, const ReadFailure& f) {
    std::string text = PathToUtf8(shownPath) + "読み込み中にエラー発生";
    if (f.Failed()) text += "\r" + ReadFailureLine(f, shownPath);
    return text;
}

}  // namespace core
