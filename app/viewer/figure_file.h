// Figure files (".pzk"): small vector drawings in text form.
//
// Line 1 is a free name line, line 2 the size line ("46 9": the drawing
// area in hundreds of page units across and down), then one drawing
// command per line:
//   L x1 y1 x2 y2 style pen        straight line
//   Q x1 y1 x2 y2 style pen        axis-parallel rectangle
//   K x y size1 size2 angle code   text, the text itself on the next line
//   Y x1 y1 x2 y2 head1 head2 kind arrow with its head at (x2, y2)
// Page units are integers, x to the right, y downwards. Operands are
// separated by runs of blanks.
//
// The parser refuses a line it cannot read with a message naming the file
// and the line, and keeps every other command, so a damaged figure still
// shows what it can.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace viewer {

struct FigureCommand {
    char letter = 0;        // 'L', 'Q', 'K' or 'Y'
    std::vector<int> args;  // the operands, in file order
    std::string text;       // the text line of a 'K' command (UTF-8)
    int lineNo = 0;         // 1-based line of the command in the file
};

struct Figure {
    std::string fileName;   // for messages
    std::string nameLine;   // line 1, as written
    bool hasSize = false;   // a readable size line was found
    int sizeAcross = 0;     // size line, first number (hundreds of units)
    int sizeDown = 0;       // size line, second number
    std::vector<FigureCommand> commands;
    std::vector<std::string> errors;  // one message per refused line
};

// Parses the lines of a figure file (UTF-8, line ends removed).
Figure ParseFigure(const std::vector<std::string>& lines, const std::string& fileName);

// Reads and parses a figure file. A file that cannot be read gives a figure
// without commands and with one message.
Figure LoadFigure(const std::filesystem::path& path);

// A file's name as UTF-8 text, for messages and matching.
std::string Utf8FileName(const std::filesystem::path& path);

// The lines of a text file in memory (CP932 on disk). False when the file
// cannot be read.
bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines);

}  // namespace viewer
