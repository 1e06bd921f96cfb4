/*
 * Checks the process-wide platform before any real one is installed: every default service returns
 * at once with a harmless answer, and SetPlatform fills in the default for each service left null
 * in a partial Platform while keeping the fields it was given.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"

// Before anything is installed every service answers without showing or
// starting anything.
TEST(PlatformDefault, HeadlessServicesNeverBlock) {
    EXPECT_EQ(plat::MsgBox("x", plat::MB_OK), plat::ID_OK);
    EXPECT_EQ(plat::MsgBox("x", plat::MB_YESNO), plat::ID_YES);
    plat::Platform& p = plat::Plat();
    std::filesystem::path chosen;
    EXPECT_FALSE(p.fileDialogs->ShowOpen({}, chosen));
    EXPECT_FALSE(p.fileDialogs->ShowSave({}, chosen));
    EXPECT_EQ(p.settings->GetSetting("Settings", "VerCheckFlag", "False"), "False");
    EXPECT_FALSE(p.processes->RunAndWait("AutoVerUp.exe", {}, ".", plat::WaitStyle::PollNoPause).started);
    EXPECT_FALSE(p.desktop->OpenDocument("x.pdf"));
    p.cursor->SetBusy(true);
    p.cursor->SetBusy(false);
    EXPECT_TRUE(p.instance->TryAcquire());
    EXPECT_FALSE(p.appTitle.empty());
}

TEST(PlatformDefault, ServicesLeftOutGetTheDefault) {
    // Copied before the switch and put back at the end, so later tests in the same process see the
    // platform they started with.
    const plat::Platform saved = plat::Plat();
    plat::Platform partial;
    partial.appTitle = "T";
    plat::SetPlatform(partial);
    EXPECT_NE(plat::Plat().settings, nullptr);
    EXPECT_NE(plat::Plat().clock, nullptr);
    EXPECT_EQ(plat::Plat().appTitle, "T");
    plat::SetPlatform(saved);
}
