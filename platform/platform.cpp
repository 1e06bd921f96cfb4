/*
 * Supplies the headless default services and the in-memory settings store behind Plat().
 * g_platform starts as MakeDefault(). SetPlatform copies a given Platform and fills each null
 * member with these defaults, so MsgBox and LocalNow use the service pointers without checks.
 * LocalNow turns the installed clock's time into local calendar fields.
 */
#include "platform/platform.h"

#include <ctime>

namespace plat {

namespace {

// Headless defaults: used only until the program or a test installs its own.
class NullMessages : public MessageService {
public:
    int MsgBox(const std::string&, int style, const std::string&) override {
        // The low three bits pick the buttons. For example, style 51 gives 51 & 7 = 3,
        // Yes/No/Cancel, so the answer is ID_YES.
        const int buttons = style & 7;
        if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) return ID_YES;
        return ID_OK;
    }
};

class NullFileDialogs : public FileDialogService {
public:
    bool ShowOpen(const FileDialogRequest&, std::filesystem::path&) override { return false; }
    bool ShowSave(const FileDialogRequest&, std::filesystem::path&) override { return false; }
};

class NullProcesses : public ProcessService {
public:
    ProcessResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>&,
                             const std::filesystem::path&, WaitStyle) override {
        // started stays false and only error is set.
        ProcessResult r;
        r.error = "programs cannot be started here: " + program.string();
        return r;
    }
};

class NullDesktop : public DesktopService {
public:
    bool OpenDocument(const std::string&) override { return false; }
};

class NullCursor : public CursorService {
public:
    void SetBusy(bool) override {}
};

class NullInstance : public InstanceGuard {
public:
    bool TryAcquire() override { return true; }
};

class SystemClock : public ClockService {
public:
    std::chrono::system_clock::time_point Now() override {
        return std::chrono::system_clock::now();
    }
};

// These objects live for the whole program, so the default pointers stay valid.
NullMessages g_nullMessages;
NullFileDialogs g_nullFileDialogs;
MemorySettings g_memorySettings;
NullProcesses g_nullProcesses;
NullDesktop g_nullDesktop;
NullCursor g_nullCursor;
NullInstance g_nullInstance;
SystemClock g_systemClock;

void FillDefaults(Platform& p) {
    if (!p.messages) p.messages = &g_nullMessages;
    if (!p.fileDialogs) p.fileDialogs = &g_nullFileDialogs;
    if (!p.settings) p.settings = &g_memorySettings;
    if (!p.processes) p.processes = &g_nullProcesses;
    if (!p.desktop) p.desktop = &g_nullDesktop;
    if (!p.cursor) p.cursor = &g_nullCursor;
    if (!p.instance) p.instance = &g_nullInstance;
    if (!p.clock) p.clock = &g_systemClock;
    if (p.appTitle.empty()) p.appTitle = "ケーソン部材設計";
}

Platform MakeDefault() {
    Platform p;
    FillDefaults(p);
    return p;
}

// Defined after the default objects in this file, so those are constructed first.
Platform g_platform = MakeDefault();

}  // namespace

Platform& Plat() { return g_platform; }

// ---- Settings kept in memory ---------------------------------------------------

MemorySettings::Values* MemorySettings::Section(const std::string& section, bool create) {
    // A linear search by exact name. With create set, a missing section is appended, which keeps
    // creation order.
    for (auto& s : sections_)
        if (s.first == section) return &s.second;
    if (!create) return nullptr;
    sections_.emplace_back(section, Values{});
    return &sections_.back().second;
}

std::string MemorySettings::GetSetting(const std::string& section, const std::string& key,
                                       const std::string& defaultValue) {
    if (const Values* v = Section(section, false))
        for (const auto& kv : *v)
            if (kv.first == key) return kv.second;
    return defaultValue;
}

void MemorySettings::SaveSetting(const std::string& section, const std::string& key,
                                 const std::string& value) {
    // Saving creates the section when it is missing.
    Values& v = *Section(section, true);
    for (auto& kv : v) {
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    }
    // A new key is appended, while an existing key keeps its position and takes the new value.
    v.emplace_back(key, value);
}

void MemorySettings::DeleteSetting(const std::string& section, const std::string& key) {
    Values* v = Section(section, false);
    if (!v) return;
    for (auto it = v->begin(); it != v->end(); ++it) {
        if (it->first == key) {
            // Only the first match is erased; SaveSetting never stores a key twice.
            v->erase(it);
            return;
        }
    }
}

std::vector<std::pair<std::string, std::string>>
MemorySettings::GetAllSettings(const std::string& section) {
    const Values* v = Section(section, false);
    // Returns a copy, or an empty list for an unknown section.
    return v ? *v : Values{};
}

void SetPlatform(const Platform& p) {
    g_platform = p;
    // Run after the copy so that members left null, and an empty appTitle, take the defaults.
    FillDefaults(g_platform);
}

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return g_platform.messages->MsgBox(prompt, style, title);
}

LocalDateTime LocalNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(g_platform.clock->Now());
    std::tm tm{};
#ifdef _WIN32
    // The reentrant variants fill the caller's tm instead of a shared buffer.
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    LocalDateTime d;
    // tm counts years from 1900 and months from 0. For example, tm_mon 11 gives month 12.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

}  // namespace plat
