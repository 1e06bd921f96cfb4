#include <fstream>
#include <iterator>

#include "app/viewer/figure_file.h"
#include "core/textfile.h"

namespace viewer {

std::string Utf8FileName(const std::filesystem::path& path) {
    return core::PathToUtf8(path.filename());
}

// Lines are split here rather than by the item reader, because that one
// drops empty lines at the end of a file, and a figure's last text line may
// be empty on purpose.
bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::string text = core::Cp932ToUtf8(bytes);
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    // A last line without its line end still counts.
    if (start < text.size()) lines.push_back(text.substr(start));
    return true;
}

Figure LoadFigure(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::string name = Utf8FileName(path);
    if (!ReadTextLines(path, lines)) {
        Figure fig;
        fig.fileName = name;
        fig.errors.push_back(name + ": 図ファイルが読めません。");
        return fig;
    }
    return ParseFigure(lines, name);
}

}  // namespace viewer
