// The platform for tests: every service answers from what the test queued
// and records every call, so a test can drive the program's commands and
// then check what was asked of the operating system. Nothing here blocks
// and nothing touches the real desktop, settings or processes.
//
// A modal box, a file dialog, a program start or a desktop open that the
// test did not queue an answer for is a failure of the test: it is reported
// through the failure hook (tests set it to the test framework's failure
// report) and answered with the most harmless answer (Cancel, not started,
// not opened). Answers still queued when the scripted platform ends are
// reported the same way: the test expected a box that never came.
//
// Constructing a ScriptedPlatform installs it; destroying it puts back the
// services that were in force before.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace plat {

using ScriptFailureHook = void (*)(const std::string& message);

struct MsgBoxCall {
    std::string prompt;
    int style = 0;
    std::string title;  // as shown: the application title when none was given
    int answer = 0;
};

struct FileDialogCall {
    bool save = false;  // false: open dialog
    FileDialogRequest request;
    bool chosen = false;
    std::filesystem::path path;
};

struct ProcessCall {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingDir;
    WaitStyle style = WaitStyle::PollNoPause;
};

class ScriptedPlatform : public MessageService,
                         public FileDialogService,
                         public ProcessService,
                         public DesktopService,
                         public CursorService,
                         public InstanceGuard,
                         public ClockService {
public:
    // `hook` reports unexpected calls; without one they print and abort.
    explicit ScriptedPlatform(ScriptFailureHook hook = nullptr);
    ~ScriptedPlatform() override;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    // ---- Answers queued by the test, taken first in, first out ----------
    // The next message box gets `answer`. With `expectedPrompt` given, the
    // box must show exactly that prompt (a different one is a failure).
    void QueueMsgBox(int answer, const std::string& expectedPrompt = "");
    // The next open or save dialog returns `path`, or is cancelled.
    void QueueOpen(const std::filesystem::path& path);
    void QueueOpenCancel();
    void QueueSave(const std::filesystem::path& path);
    void QueueSaveCancel();
    // The next program start ends with `exitCode`, or cannot be started.
    void QueueProcessExit(int exitCode);
    void QueueProcessMissing(const std::string& error = "program not found");
    // The next desktop open succeeds or fails.
    void QueueDesktop(bool opened);
    // Whether the instance guard finds this the only instance.
    void SetOtherInstanceRunning(bool running) { otherInstance_ = running; }
    // The fixed time of the clock.
    void SetNow(int year, int month, int day, int hour, int minute, int second);
    void SetNow(std::chrono::system_clock::time_point t) { now_ = t; }

    // ---- What was asked -------------------------------------------------
    std::vector<MsgBoxCall> msgBoxes;
    std::vector<FileDialogCall> fileDialogs;
    std::vector<ProcessCall> processes;
    std::vector<std::string> openedDocuments;  // every desktop open asked for
    std::vector<bool> cursorCalls;             // every SetBusy, in order
    bool busy = false;                         // the pointer now
    int instanceChecks = 0;

    // The settings store, in memory, installed as the settings service.
    // Tests may fill or inspect it directly.
    MemorySettings settings;

    // True when every queued answer was used.
    bool AllAnswersUsed() const;

    // ---- The services ---------------------------------------------------
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    bool ShowOpen(const FileDialogRequest& req, std::filesystem::path& chosen) override;
    bool ShowSave(const FileDialogRequest& req, std::filesystem::path& chosen) override;
    ProcessResult RunAndWait(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingDir,
                             WaitStyle style) override;
    bool OpenDocument(const std::string& pathOrUrl) override;
    void SetBusy(bool b) override;
    bool TryAcquire() override;
    std::chrono::system_clock::time_point Now() override;

private:
    struct MsgAnswerItem {
        int answer;
        std::string expectedPrompt;
    };
    struct DialogAnswer {
        bool save;
        bool chosen;
        std::filesystem::path path;
    };

    void Fail(const std::string& message) const;
    bool TakeDialog(bool save, const FileDialogRequest& req, std::filesystem::path& chosen);

    ScriptFailureHook hook_;
    Platform previous_;
    std::deque<MsgAnswerItem> msgAnswers_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<ProcessResult> processAnswers_;
    std::deque<bool> desktopAnswers_;
    bool otherInstance_ = false;
    std::chrono::system_clock::time_point now_;
};

// Answers a box with buttons `style` may give (OK, Cancel, Yes, No).
bool AnswerFitsStyle(int answer, int style);

}  // namespace plat
