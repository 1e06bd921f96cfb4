// Why a file could not be read.
//
// A reader that refuses a file fills one ReadFailure: the file that failed
// (a project's companion ".dor" names itself), the reason in the engineer's
// words and, where it applies, the line. The Open command shows it as the
// second line of its read-error box, under "<path>読み込み中にエラー発生", so
// that the engineer learns which file and what to look at.
#pragma once

#include <filesystem>
#include <string>

namespace core {

struct ReadFailure {
    std::filesystem::path file;  // the file that failed
    std::string reason;          // "" while nothing has failed
    int line = 0;                // 1-based line of that file, 0 when none applies

    bool Failed() const { return !reason.empty(); }
};

// Reasons shared by the readers.
inline const std::string kReasonNotFound = "ファイルが見つかりません。";
inline const std::string kReasonNoPermission = "ファイルを読む権限がありません。";
inline const std::string kReasonEmpty = "ファイルが空です。";
inline const std::string kReasonCutShort = "ファイルが途中で終わっています。";
inline const std::string kReasonUnreadable = "ファイルを読めません。";

// Why `path` cannot be opened for reading: not found, no permission, or
// kReasonUnreadable for anything else.
std::string OpenFailureReason(const std::filesystem::path& path);

// The failure in one line: "「p.dor」の15行目: <reason>" when the failing
// file is not `shownPath` (the one the first line names), "15行目: <reason>"
// when it is, the bare reason without a line.
std::string ReadFailureLine(const ReadFailure& f, const std::filesystem::path& shownPath);

// The whole read-error text: `shownPath` followed by "読み込み中にエラー発生",
// then, when a reason is known, a carriage return and ReadFailureLine.
std::string ReadErrorMessage(const std::filesystem::path& shownPath, const ReadFailure& f);

}  // namespace core
