/*
 * Implements the scripted test platform: each service call is added to a public record, then
 * answered from its own first-in, first-out queue filled by the Queue methods. The constructor
 * saves the services in force, fixes the clock, and installs this object for every service, with
 * the in-memory settings member as the settings store. The destructor reports unused answers and
 * then restores the saved services. Fail passes its message to the hook when one is set, so the
 * calling service still returns its fallback answer; without a hook it prints to stderr and
 * aborts.
 */
#include "platform/scripted.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

namespace {

std::string DescribeBox(const std::string& prompt, int style, const std::string& title) {
    return "message box \"" + prompt + "\" (style " + std::to_string(style) + ", title \"" +
           title + "\")";
}

}  // namespace

// Only the low three bits of the style choose the button set; icon and default-button bits are
// ignored. Any set other than these four accepts no answer, so every answer to it is reported as a
// failure.
bool AnswerFitsStyle(int answer, int style) {
    switch (style & 7) {
    case MB_OK: return answer == ID_OK;
    case MB_OKCANCEL: return answer == ID_OK || answer == ID_CANCEL;
    case MB_YESNOCANCEL: return answer == ID_YES || answer == ID_NO || answer == ID_CANCEL;
    case MB_YESNO: return answer == ID_YES || answer == ID_NO;
    default: return false;
    }
}

// previous_ is copied from Plat() before SetPlatform replaces it, so the destructor can put back
// exactly those services. appTitle is carried over so that boxes without a title still record the
// application title.
ScriptedPlatform::ScriptedPlatform(ScriptFailureHook hook) : hook_(hook), previous_(Plat()) {
    // A fixed start time, so code that reads the clock gives the same result on every run until
    // the test calls SetNow.
    SetNow(2000, 1, 1, 0, 0, 0);
    Platform p;
    p.messages = this;
    p.fileDialogs = this;
    p.settings = &settings;
    p.processes = this;
    p.desktop = this;
    p.cursor = this;
    p.instance = this;
    p.clock = this;
    p.appTitle = previous_.appTitle;
    SetPlatform(p);
}

// Every queue is checked before the old services are restored. Without a hook, the first non-empty
// queue aborts the process inside Fail.
ScriptedPlatform::~ScriptedPlatform() {
    if (!msgAnswers_.empty())
        Fail(std::to_string(msgAnswers_.size()) + " queued message box answer(s) not used");
    if (!dialogAnswers_.empty())
        Fail(std::to_string(dialogAnswers_.size()) + " queued file dialog answer(s) not used");
    if (!processAnswers_.empty())
        Fail(std::to_string(processAnswers_.size()) + " queued program result(s) not used");
    if (!desktopAnswers_.empty())
        Fail(std::to_string(desktopAnswers_.size()) + " queued desktop answer(s) not used");
    SetPlatform(previous_);
}

void ScriptedPlatform::Fail(const std::string& message) const {
    if (hook_) {
        hook_(message);
        return;
    }
    std::fprintf(stderr, "scripted platform: %s\n", message.c_str());
    std::abort();
}

bool ScriptedPlatform::AllAnswersUsed() const {
    return msgAnswers_.empty() && dialogAnswers_.empty() && processAnswers_.empty() &&
           desktopAnswers_.empty();
}

// ---- Queues ----------------------------------------------------------------

void ScriptedPlatform::QueueMsgBox(int answer, const std::string& expectedPrompt) {
    msgAnswers_.push_back({answer, expectedPrompt});
}
void ScriptedPlatform::QueueOpen(const std::filesystem::path& path) {
    dialogAnswers_.push_back({false, true, path});
}
void ScriptedPlatform::QueueOpenCancel() { dialogAnswers_.push_back({false, false, {}}); }
void ScriptedPlatform::QueueSave(const std::filesystem::path& path) {
    dialogAnswers_.push_back({true, true, path});
}
void ScriptedPlatform::QueueSaveCancel() { dialogAnswers_.push_back({true, false, {}}); }

void ScriptedPlatform::QueueProcessExit(int exitCode) {
    ProcessResult r;
    r.started = true;
    r.exitCode = exitCode;
    processAnswers_.push_back(r);
}

void ScriptedPlatform::QueueProcessMissing(const std::string& error) {
    ProcessResult r;
    r.started = false;
    r.error = error;
    processAnswers_.push_back(r);
}

void ScriptedPlatform::QueueDesktop(bool opened) { desktopAnswers_.push_back(opened); }

void ScriptedPlatform::SetNow(int year, int month, int day, int hour, int minute, int second) {
    // The time is taken as local time, as the program shows it.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime decide whether daylight saving applies. For example, SetNow(2000, 1, 1, 0, 0,
    // 0) stores tm_year 100 and tm_mon 0, which is midnight local time.
    t.tm_isdst = -1;
    now_ = std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// ---- Message boxes -----------------------------------------------------------

int ScriptedPlatform::MsgBox(const std::string& prompt, int style, const std::string& title) {
    // The title is resolved through Plat() at call time. ID_CANCEL is only a starting value; it is
    // replaced before the call is recorded.
    MsgBoxCall call{prompt, style, title.empty() ? Plat().appTitle : title, ID_CANCEL};
    const std::string what = DescribeBox(prompt, style, call.title);
    if (msgAnswers_.empty()) {
        // The harmless answer: Cancel where there is one, else No, else OK.
        const int buttons = style & 7;
        // For example, MB_YESNO gives ID_NO, MB_OK gives ID_OK, and every other set gives
        // ID_CANCEL. The call is recorded before Fail, so a test whose hook returns can still
        // inspect it.
        call.answer = (buttons == MB_YESNO) ? ID_NO : (buttons == MB_OK ? ID_OK : ID_CANCEL);
        msgBoxes.push_back(call);
        Fail("unexpected " + what);
        return call.answer;
    }
    const MsgAnswerItem a = msgAnswers_.front();
    msgAnswers_.pop_front();
    // An empty expected prompt matches any prompt. A wrong prompt or an unfitting answer is
    // reported, but the queued answer is still recorded and returned.
    if (!a.expectedPrompt.empty() && a.expectedPrompt != prompt)
        Fail(what + " where \"" + a.expectedPrompt + "\" was expected");
    if (!AnswerFitsStyle(a.answer, style))
        Fail("answer " + std::to_string(a.answer) + " is not a button of " + what);
    call.answer = a.answer;
    msgBoxes.push_back(call);
    return call.answer;
}

// ---- File dialogs --------------------------------------------------------------

bool ScriptedPlatform::TakeDialog(bool save, const FileDialogRequest& req,
                                  std::filesystem::path& chosen) {
    // When nothing was queued, the call is recorded as not chosen with an empty path. `chosen` is
    // written only when the answer chose a file.
    FileDialogCall call{save, req, false, {}};
    const char* kind = save ? "save" : "open";
    if (dialogAnswers_.empty()) {
        fileDialogs.push_back(call);
        Fail(std::string("unexpected ") + kind + " dialog \"" + req.title + "\"");
        return false;
    }
    const DialogAnswer a = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    // A queued answer of the other kind is reported but still consumed and used, so later answers
    // keep their order.
    if (a.save != save)
        Fail(std::string(kind) + " dialog shown where the other kind was queued");
    call.chosen = a.chosen;
    call.path = a.path;
    fileDialogs.push_back(call);
    if (a.chosen) chosen = a.path;
    return a.chosen;
}

bool ScriptedPlatform::ShowOpen(const FileDialogRequest& req, std::filesystem::path& chosen) {
    return TakeDialog(false, req, chosen);
}

bool ScriptedPlatform::ShowSave(const FileDialogRequest& req, std::filesystem::path& chosen) {
    return TakeDialog(true, req, chosen);
}

// ---- Programs ----------------------------------------------------------------------

ProcessResult ScriptedPlatform::RunAndWait(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path& workingDir,
                                           WaitStyle style) {
    // The call is recorded before the queue is checked, so unexpected starts also appear in
    // processes. The fallback result sets only the error text.
    processes.push_back({program, arguments, workingDir, style});
    if (processAnswers_.empty()) {
        Fail("unexpected start of program " + program.string());
        ProcessResult r;
        r.error = "no result queued";
        return r;
    }
    const ProcessResult r = processAnswers_.front();
    processAnswers_.pop_front();
    return r;
}

// ---- Desktop, pointer, instance, clock -----------------------------------------------

bool ScriptedPlatform::OpenDocument(const std::string& pathOrUrl) {
    // The call is recorded first, so an unexpected open is listed even though it returns false.
    openedDocuments.push_back(pathOrUrl);
    if (desktopAnswers_.empty()) {
        Fail("unexpected desktop open of " + pathOrUrl);
        return false;
    }
    const bool r = desktopAnswers_.front();
    desktopAnswers_.pop_front();
    return r;
}

void ScriptedPlatform::SetBusy(bool b) {
    cursorCalls.push_back(b);
    busy = b;
}

bool ScriptedPlatform::TryAcquire() {
    // Counts every check. The answer depends only on SetOtherInstanceRunning, so repeated checks
    // give the same result.
    ++instanceChecks;
    return !otherInstance_;
}

std::chrono::system_clock::time_point ScriptedPlatform::Now() { return now_; }

}  // namespace plat
