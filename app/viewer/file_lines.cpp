#include "app/viewer/figure_file.h"
#include "core/textfile.h"

namespace viewer {

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    lines.clear();
    core::TextReader reader;
    if (!reader.Open(path)) return false;
    std::string line;
    while (!reader.Eof() && reader.ReadLine(line)) lines.push_back(line);
    return true;
}

Figure LoadFigure(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::string name = path.filename().string();
    if (!ReadTextLines(path, lines)) {
        Figure fig;
        fig.fileName = name;
        fig.errors.push_back(name + ": 図ファイルが読めません。");
        return fig;
    }
    return ParseFigure(lines, name);
}

}  // namespace viewer
