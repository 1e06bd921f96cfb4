#include "platform/platform.h"

namespace plat {

namespace {

// Headless defaults: used only until the program or a test installs its own.
class NullMessages : public MessageService {
public:
    int MsgBox(const std::string&, int style, const std::string&) override {
        const int buttons = style & 7;
        if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) return ID_YES;
        return ID_OK;
    }
};

class SystemClock : public ClockService {
public:
    std::chrono::system_clock::time_point Now() override {
        return std::chrono::system_clock::now();
    }
};

NullMessages g_nullMessages;
SystemClock g_systemClock;

Platform MakeDefault() {
    Platform p;
    p.messages = &g_nullMessages;
    p.clock = &g_systemClock;
    p.appTitle = "ケーソン部材設計";
    return p;
}

Platform g_platform = MakeDefault();

}  // namespace

Platform& Plat() { return g_platform; }

void SetPlatform(const Platform& p) {
    g_platform = p;
    if (!g_platform.messages) g_platform.messages = &g_nullMessages;
    if (!g_platform.clock) g_platform.clock = &g_systemClock;
}

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return g_platform.messages->MsgBox(prompt, style, title);
}

}  // namespace plat
