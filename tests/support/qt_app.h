// One QApplication for a test executable that builds widgets, on the
// offscreen platform unless the environment names another. Include it in
// one source file of the executable.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace testsupport {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override { delete app_; }

private:
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

[[maybe_unused]] inline ::testing::Environment* const g_qtAppEnv =
    ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace testsupport
