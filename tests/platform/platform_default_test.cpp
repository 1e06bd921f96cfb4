#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(PlatformDefault, HeadlessMessageBoxNeverBlocks) {
    EXPECT_EQ(plat::MsgBox("x", plat::MB_OK), plat::ID_OK);
    EXPECT_EQ(plat::MsgBox("x", plat::MB_YESNO), plat::ID_YES);
}
