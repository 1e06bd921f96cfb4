// The scripted platform for GoogleTest: unexpected boxes, dialogs and
// program starts, and answers queued but never asked for, fail the running
// test. Declare one at the top of a test (or as a fixture member):
//
//     testsupport::Scripted os;
//     os.QueueMsgBox(plat::ID_YES);
//     ... run the command ...
//     EXPECT_EQ(os.msgBoxes[0].title, "計算確認");
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted.h"

namespace testsupport {

inline void ReportScriptFailure(const std::string& message) {
    ADD_FAILURE() << "scripted platform: " << message;
}

class Scripted : public plat::ScriptedPlatform {
public:
    Scripted() : plat::ScriptedPlatform(&ReportScriptFailure) {}
};

}  // namespace testsupport
