/*
 * Parses a figure file given as its lines. The first line is kept as the name, and the second must
 * hold two positive integers for the size. Each later line is a drawing command letter with a
 * fixed count of 16-bit integer operands, and a K command also takes the next line as its text.
 * Problems are collected in the figure's errors with the file name and line number, and parsing
 * goes on, so one file reports all of them; refused commands are left out of the command list.
 */
#include "app/viewer/figure_file.h"

#include "app/viewer/viewer_text.h"

#include <charconv>
#include <climits>

namespace viewer {

namespace {

// Operand counts of the drawing commands.
struct CommandShape {
    char letter;
    int operandCount;
};
// For example, "Y" must be followed by exactly seven integers; any other first word is refused as
// unknown.
const CommandShape kCommandShapes[] = {
    {'L', 6},
    {'Q', 6},
    {'K', 6},
    {'Y', 7},
};

int OperandCount(const std::string& word) {
    if (word.size() != 1) return -1;
    for (const CommandShape& shape : kCommandShapes)
        if (shape.letter == word[0]) return shape.operandCount;
    return -1;
}

enum class IntRead { Ok, NotInteger, OutOfRange };

// A whole number as the writers put it: an optional minus sign and digits.
// Coordinates are 16-bit values in the drawing model.
IntRead ReadInt(const std::string& word, int& value) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (first == last) return IntRead::NotInteger;
    // A lone "-" or a leading "+" fails as not an integer, since only digits may follow the
    // optional minus.
    size_t digitsAt = (word[0] == '-') ? 1 : 0;
    if (digitsAt == word.size()) return IntRead::NotInteger;
    for (size_t i = digitsAt; i < word.size(); ++i)
        if (word[i] < '0' || word[i] > '9') return IntRead::NotInteger;
    long long wide = 0;
    auto result = std::from_chars(first, last, wide);
    // Digits too long for long long make from_chars fail, and they are reported as out of range,
    // the same as 40000, not as a non-integer.
    if (result.ec != std::errc() || wide < -32768 || wide > 32767) return IntRead::OutOfRange;
    value = static_cast<int>(wide);
    return IntRead::Ok;
}

std::string Where(const std::string& fileName, int lineNo) {
    return fileName + " " + std::to_string(lineNo) + "行目: ";
}

void ReadSizeLine(Figure& fig, const std::vector<std::string>& lines) {
    // A missing or bad size line leaves hasSize false but does not stop the commands from being
    // read.
    if (lines.size() < 2) {
        fig.errors.push_back(Where(fig.fileName, 2) + "大きさの行がありません。");
        return;
    }
    std::vector<std::string> words = SplitBlanks(lines[1]);
    int across = 0, down = 0;
    if (words.size() != 2 || ReadInt(words[0], across) != IntRead::Ok ||
        ReadInt(words[1], down) != IntRead::Ok || across <= 0 || down <= 0) {
        fig.errors.push_back(Where(fig.fileName, 2) + "大きさの行「" + lines[1] +
                             "」が読めません（正の整数が2つ必要です）。");
        return;
    }
    fig.hasSize = true;
    fig.sizeAcross = across;
    fig.sizeDown = down;
}

// Reads one command line; false (with a message) when it is refused.
bool ReadCommand(Figure& fig, const std::string& line, int lineNo, FigureCommand& cmd) {
    std::vector<std::string> words = SplitBlanks(line);
    // The caller skips blank lines, so words holds at least one word here.
    const std::string& word = words[0];
    int wanted = OperandCount(word);
    if (wanted < 0) {
        fig.errors.push_back(Where(fig.fileName, lineNo) + "不明な描画命令「" + word + "」です。");
        return false;
    }
    int given = static_cast<int>(words.size()) - 1;
    if (given != wanted) {
        fig.errors.push_back(Where(fig.fileName, lineNo) + "「" + word + "」には値が" +
                             std::to_string(wanted) + "個必要ですが、" + std::to_string(given) +
                             "個あります。");
        return false;
    }
    cmd.letter = word[0];
    cmd.lineNo = lineNo;
    // Operands are read left to right, and the first bad one refuses the whole command; its
    // message gives the 1-based position.
    cmd.args.assign(wanted, 0);
    for (int i = 0; i < wanted; ++i) {
        IntRead read = ReadInt(words[i + 1], cmd.args[i]);
        if (read == IntRead::Ok) continue;
        std::string what = (read == IntRead::NotInteger)
                               ? "が整数ではありません。"
                               : "が範囲（-32768～32767）の外です。";
        fig.errors.push_back(Where(fig.fileName, lineNo) + "「" + word + "」の" +
                             std::to_string(i + 1) + "番目の値「" + words[i + 1] + "」" + what);
        return false;
    }
    return true;
}

}  // namespace

Figure ParseFigure(const std::vector<std::string>& lines, const std::string& fileName) {
    Figure fig;
    fig.fileName = fileName;
    if (lines.empty()) {
        fig.errors.push_back(fileName + ": 図ファイルが空です。");
        return fig;
    }
    fig.nameLine = lines[0];
    ReadSizeLine(fig, lines);

    size_t i = 2;
    while (i < lines.size()) {
        int lineNo = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        ++i;
        if (SplitBlanks(line).empty()) continue;  // a stray empty line draws nothing
        FigureCommand cmd;
        bool ok = ReadCommand(fig, line, lineNo, cmd);
        bool isText = SplitBlanks(line)[0] == "K";
        if (isText) {
            // The text line belongs to the command even when the command
            // itself was refused, so it is never read as a command.
            if (i >= lines.size()) {
                // A K on the last line is refused even when its operands were good.
                fig.errors.push_back(Where(fig.fileName, lineNo) +
                                     "「K」の次に文字の行がありません。");
                ok = false;
            } else {
                cmd.text = lines[i];
                ++i;
            }
        }
        if (ok) fig.commands.push_back(cmd);
    }
    return fig;
}

}  // namespace viewer
