/*
 * Implements the calc_run command. ParseArguments fills an Arguments. CalcRunMain then replaces
 * the platform's message service with StderrMessages and calls Run, which opens the project, loads
 * the tables from the tables folder, switches the program folder and the current folder to OUTDIR,
 * and runs an automatic, modified or rules calculation. After Run returns, CalcRunMain restores
 * the previous platform and current folder, whatever the result.
 */
#include "tools/calc_run/calc_run.h"

#include <filesystem>
#include <iomanip>
#include <ostream>
#include <system_error>

#include "calc/rules_calculation.h"
#include "calc/run_calculation.h"
#include "core/design_data.h"
#include "core/project_file.h"
#include "core/textfile.h"
#include "figures/figure_file.h"
#include "platform/platform.h"
#include "rebar/auto_rules.h"
#include "rebar/newtek_file.h"
#include "rebar/khyo_file.h"
#include "rebar/screen_values.h"

namespace fs = std::filesystem;

namespace calcrun {

namespace {

constexpr int kDone = 0;
constexpr int kStopped = 1;
constexpr int kBadInput = 2;

const char* const kUsage =
    "usage: calc_run PROJECT.dov OUTDIR [--modified | --rules] [--yes] [--time] [--as-drawn] [--tables DIR]";

struct Arguments {
    fs::path project;
    fs::path outDir;
    // This is the default at compile time; --tables replaces it.
    fs::path tables = CAISSON_PROGRAM_DIR;
    bool modified = false;
    bool rules = false;
    bool yes = false;
    bool time = false;
    bool asDrawn = false;
};

bool ParseArguments(const std::vector<std::string>& args, Arguments& a, std::ostream& err) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (s == "--modified") {
            a.modified = true;
        } else if (s == "--rules") {
            a.rules = true;
        } else if (s == "--yes") {
            a.yes = true;
        } else if (s == "--time") {
            a.time = true;
        } else if (s == "--as-drawn") {
            a.asDrawn = true;
        } else if (s == "--tables") {
            // --tables uses the next argument as its folder, so a trailing --tables with nothing
            // after it is an error.
            if (++i == args.size()) {
                err << "calc_run: --tables needs a folder\n";
                return false;
            }
            a.tables = core::Utf8ToPath(args[i]);
        } else if (s.rfind("--", 0) == 0) {
            err << "calc_run: unknown option " << s << "\n";
            return false;
        } else {
            positional.push_back(s);
        }
    }
    if (a.modified && a.rules) {
        err << "calc_run: --modified and --rules exclude each other\n";
        return false;
    }
    // A wrong number of positional arguments fails without a message of its own; CalcRunMain then
    // prints the usage line.
    if (positional.size() != 2) return false;
    // Both paths are made absolute before Run changes the current folder, so relative arguments
    // keep pointing into the caller's folder.
    a.project = fs::absolute(core::Utf8ToPath(positional[0]));
    a.outDir = fs::absolute(core::Utf8ToPath(positional[1]));
    return true;
}

// Message boxes as lines on stderr. A question takes the answer the
// command line chose.
class StderrMessages : public plat::MessageService {
public:
    StderrMessages(std::ostream& err, bool yes) : err_(err), yes_(yes) {}

    // Carriage returns become line breaks so that prompts with several lines print readably. The
    // low three bits of the style choose the answer: OK/Cancel gives OK only with --yes, Yes/No
    // styles give Yes only with --yes, and every other style gives OK.
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        std::string text = prompt;
        for (char& c : text) {
            if (c == '\r') c = '\n';
        }
        err_ << "[" << (title.empty() ? "calc_run" : title) << "] " << text << "\n";
        switch (style & 7) {
            case plat::MB_OKCANCEL:
                return yes_ ? plat::ID_OK : plat::ID_CANCEL;
            case plat::MB_YESNOCANCEL:
            case plat::MB_YESNO:
                return yes_ ? plat::ID_YES : plat::ID_NO;
            default:
                return plat::ID_OK;
        }
    }

private:
    std::ostream& err_;
    bool yes_;
};

// The tables of the table folder: the plate coefficients and the bar
// standard of the project.
int LoadTables(const Arguments& a) {
    core::DesignData& d = core::D();
    // WorkDir points at the tables folder only while the tables are read; Run points it at OUTDIR
    // afterwards.
    d.Path.WorkDir = a.tables;
    if (rebar::ReadKhyoFile() < 0) return -1;
    // The bar standard comes from the project's options, so the project must already be open when
    // this runs.
    if (rebar::SetBarStandardData(d.Opt.RebarStdSw) < 0) return -1;
    return 0;
}

int Run(const Arguments& a, std::ostream& out, std::ostream& err) {
    core::DesignData& d = core::D();
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    if (!fs::is_regular_file(a.project, ec)) {
        err << "calc_run: no project file " << core::PathToUtf8(a.project) << "\n";
        return kBadInput;
    }
    if (core::OpenDataFile(a.project) != 0) return kBadInput;
    if (LoadTables(a) < 0) return kBadInput;

    // A failure to create the folder is not reported here; the is_directory check that follows
    // decides whether the folder can be used.
    fs::create_directories(a.outDir, ec);
    if (!fs::is_directory(a.outDir, ec)) {
        err << "calc_run: cannot use the folder " << core::PathToUtf8(a.outDir) << "\n";
        return kBadInput;
    }
    d.Path.WorkDir = a.outDir;
    // Relative output names of the calculation resolve against OUTDIR; a failure here is ignored.
    fs::current_path(a.outDir, ec);

    figures::SetKeepTextsApart(!a.asDrawn);
    calc::RunOptions opt;
    if (a.time) {
        // The lambda holds err by reference, which stays valid because opt is used only inside
        // Run.
        opt.stageTime = [&err](const std::string& stage, double seconds) {
            err << std::left << std::setw(20) << stage << std::right << std::fixed
                << std::setprecision(3) << seconds << " s\n";
        };
    }

    rebar::DataScreenValues screen;
    if (a.rules) {
        // RunRulesCalculation calls pass once for each of its passes, and every pass shares the
        // same screen values and options.
        auto pass = [&](int index) { calc::RunCalculation(index, screen, opt); };
        if (calc::RunRulesCalculation(pass, rebar::SetAutoBarRule) < 0) return kStopped;
    } else if (calc::RunCalculation(a.modified ? 2 : 1, screen, opt) < 0) {
        return kStopped;
    }
    out << "計算終了\n";
    return kDone;
}

}  // namespace

int CalcRunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Arguments a;
    if (!ParseArguments(args, a, err)) {
        err << kUsage << "\n";
        return kBadInput;
    }
    // The platform and the current folder as they were afterwards, so that
    // a caller (a test) goes on unchanged.
    const plat::Platform before = plat::Plat();
    std::error_code ec;
    const fs::path folder = fs::current_path(ec);

    StderrMessages messages(err, a.yes);
    plat::Platform p = before;
    p.messages = &messages;
    plat::SetPlatform(p);
    const int result = Run(a, out, err);
    plat::SetPlatform(before);
    fs::current_path(folder, ec);
    return result;
}

}  // namespace calcrun
