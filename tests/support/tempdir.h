// A fresh empty folder for one test, removed with everything in it when the
// test ends.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <iterator>
#include <system_error>
#include <vector>

namespace testsupport {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("caisson-test-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter++));
            std::error_code ec;
            if (std::filesystem::create_directory(path_, ec)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    }

    // Writes `bytes` as they are into the file `name`.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(*this / name, std::ios::binary);
        out << bytes;
    }
    // The bytes of the file `name` ("" when it is missing).
    std::string Read(const std::string& name) const {
        std::ifstream in(*this / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::exists(*this / name, ec);
    }
    // Names of everything in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

inline std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) {
        const std::u8string n = e.path().filename().u8string();
        names.emplace_back(n.begin(), n.end());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
