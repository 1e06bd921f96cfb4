// Damaged files for the readers' fuzz tests: a reproducible generator that
// spoils a good file the way disks, editors and other programs spoil them
// (cut lines, flipped bytes, bytes code page 932 cannot decode, huge
// numbers, runs of empty lines, lines inserted, deleted or doubled).
//
// Each reader gets a hundred or two cases, so that the suite stays fast
// under the sanitizers; CAISSON_FUZZ_SCALE=10 (any whole number) in the
// environment runs that many times more, by hand.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/design_data.h"
#include "platform/scripted.h"

namespace testsupport {

// A small generator with a fixed sequence for every seed, the same on every
// platform and library (splitmix64).
class FuzzRng {
public:
    explicit FuzzRng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (0 when n is 0).
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

private:
    std::uint64_t state_;
};

// The number of cases a test runs: `normal`, times CAISSON_FUZZ_SCALE.
inline int FuzzCases(int normal) {
    const char* scale = std::getenv("CAISSON_FUZZ_SCALE");
    const int k = scale ? std::atoi(scale) : 1;
    return normal * (k > 0 ? k : 1);
}

namespace damage {

// Start of every line (byte offsets), the end of the file last.
inline std::vector<size_t> LineStarts(const std::string& s) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && i + 1 < s.size()) starts.push_back(i + 1);
    }
    starts.push_back(s.size());
    return starts;
}

// A whole line (CR LF included) chosen at random: [begin, end).
inline void PickLine(const std::string& s, FuzzRng& rng, size_t& begin, size_t& end) {
    const std::vector<size_t> starts = LineStarts(s);
    const size_t i = rng.Below(starts.size() - 1);
    begin = starts[i];
    end = starts[i + 1];
}

inline size_t LineStartAt(const std::string& s, FuzzRng& rng) {
    const std::vector<size_t> starts = LineStarts(s);
    return starts[rng.Below(starts.size())];
}

// Numbers that readers must refuse or hold: beyond a double, beyond 16 and
// 32 bits, too large for a sum, denormal, not numbers at all.
inline const std::vector<std::string>& OddNumbers() {
    static const std::vector<std::string> odd = {
        "1e308", "-1e308", "1e999", "-1e999", "99999999999", "32768", "-32769", "2147483648",
        "1e-320", "NaN", "inf", "-0", "1E+", ".", "-", "0x10", "1,5", "\"7\"", "", " "};
    return odd;
}

// Bytes that code page 932 cannot decode, and a lead byte with no trail.
inline const std::vector<std::string>& BadBytes() {
    static const std::vector<std::string> bad = {"\x80", "\xFD", "\xFF", "\xA0", "\x82",
                                                 "\x82\"", "\x82\r\n"};
    return bad;
}

// One damage, chosen at random.
inline void DamageOnce(std::string& s, FuzzRng& rng) {
    size_t b = 0, e = 0;
    switch (rng.Below(13)) {
        case 0:  // cut anywhere
            s.resize(rng.Below(s.size() + 1));
            break;
        case 1:  // cut at a line end
            s.resize(LineStartAt(s, rng));
            break;
        case 2:  // a line deleted
            PickLine(s, rng, b, e);
            s.erase(b, e - b);
            break;
        case 3:  // an empty line inserted
            s.insert(LineStartAt(s, rng), "\r\n");
            break;
        case 4: {  // a run of empty lines
            const size_t k = 2 + rng.Below(3000);
            std::string run;
            for (size_t i = 0; i < k; ++i) run += "\r\n";
            s.insert(LineStartAt(s, rng), run);
            break;
        }
        case 5:  // a line doubled
            PickLine(s, rng, b, e);
            s.insert(e, s.substr(b, e - b));
            break;
        case 6:  // a byte changed
            if (!s.empty()) s[rng.Below(s.size())] = static_cast<char>(rng.Below(256));
            break;
        case 7:  // a byte the code page cannot decode
            s.insert(rng.Below(s.size() + 1), BadBytes()[rng.Below(BadBytes().size())]);
            break;
        case 8: {  // a number replaced by an odd one
            const size_t at = rng.Below(s.size() + 1);
            size_t p = s.find_first_of("0123456789", at);
            if (p == std::string::npos) p = s.find_first_of("0123456789");
            if (p == std::string::npos) break;
            auto delimiter = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
            size_t q = p;
            while (q < s.size() && !delimiter(s[q])) ++q;
            while (p > 0 && !delimiter(s[p - 1])) --p;
            s.replace(p, q - p, OddNumbers()[rng.Below(OddNumbers().size())]);
            break;
        }
        case 9:  // a comma more
            s.insert(rng.Below(s.size() + 1), ",");
            break;
        case 10: {  // two lines swapped
            size_t b2 = 0, e2 = 0;
            PickLine(s, rng, b, e);
            PickLine(s, rng, b2, e2);
            if (b2 < b) {
                std::swap(b, b2);
                std::swap(e, e2);
            }
            if (e > b2) break;  // the same line
            const std::string first = s.substr(b, e - b), second = s.substr(b2, e2 - b2);
            s.replace(b2, e2 - b2, first);
            s.replace(b, e - b, second);
            break;
        }
        case 11:  // items added at the end
            s += rng.Below(2) ? "1,2,\"more\"\r\n" : "\r\n\r\n0\r\n";
            break;
        default:  // a line end removed, two lines joined
            PickLine(s, rng, b, e);
            if (e >= 2 && e < s.size() && s.compare(e - 2, 2, "\r\n") == 0) s.erase(e - 2, 2);
            break;
    }
}

}  // namespace damage

// `good` spoiled by one to three damages.
inline std::string DamageFile(const std::string& good, FuzzRng& rng) {
    std::string s = good;
    const size_t n = 1 + rng.Below(3);
    for (size_t i = 0; i < n; ++i) damage::DamageOnce(s, rng);
    return s;
}

// The group of the shared data in which `a` and `b` differ ("" when they
// are equal), for a readable failure. The work data (design loads, moments,
// report cells: nine tenths of the whole) are compared only with
// `withWork`, because comparing them takes most of a case's time.
inline std::string DifferingGroup(const core::DesignData& a, const core::DesignData& b,
                                  bool withWork = true) {
    if (!(a.Inp == b.Inp)) return "Inp";
    if (!(a.Opt == b.Opt)) return "Opt";
    if (!(a.Fac == b.Fac)) return "Fac";
    if (!(a.State == b.State)) return "State";
    if (!(a.Path == b.Path)) return "Path";
    if (!(a.Pres == b.Pres)) return "Pres";
    if (!(a.Tbl == b.Tbl)) return "Tbl";
    if (!(a.Res == b.Res)) return "Res";
    if (withWork && !(a.Work == b.Work)) return "Work";
    return "";
}

// Whether the n-th refusal (from 0) of a reader that never writes the work
// data compares them too: the first twenty, then every tenth, enough to
// catch a reader or a reset that touches them at all.
inline bool CompareWorkAt(int refusal) { return refusal < 20 || refusal % 10 == 0; }

// A copy of the shared data, in static storage (the data are too large for
// a stack), taken before each case.
inline core::DesignData& Snapshot() {
    static core::DesignData copy;
    return copy;
}

// A scripted platform for damaged files: whatever box a reader shows (its
// refusal, a notice) is answered with its harmless button, and none fails
// the test by itself; the tests judge the data the reader leaves.
inline void IgnoreScriptFailure(const std::string&) {}

class QuietScripted : public plat::ScriptedPlatform {
public:
    QuietScripted() : plat::ScriptedPlatform(&IgnoreScriptFailure) {}
};

// Times one case; a reader that stalls fails its test.
class CaseClock {
public:
    CaseClock() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// The longest a single damaged file may take to read, sanitizers included.
inline constexpr double kCaseSecondsLimit = 5.0;

}  // namespace testsupport
