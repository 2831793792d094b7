// Ctrl-C and SIGTERM end a run as closing the window does: the frame loop sees a quit request and
// shuts down normally; a second signal does not wait for that.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "engine/Application.h"

using engine::Application;

namespace {

class QuitSignalsTest : public ::testing::Test {
protected:
    void TearDown() override {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        Application::ClearQuitRequest();
    }
};

TEST_F(QuitSignalsTest, ASignalAsksForANormalQuit) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        Application::ClearQuitRequest();
        Application::HandleQuitSignals();
        ASSERT_FALSE(Application::QuitRequested());
        std::raise(signal);
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(Application::QuitSignal(), signal);
    }
}

TEST_F(QuitSignalsTest, ASecondSignalEndsTheProgramAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Application::HandleQuitSignals();
            std::raise(SIGTERM);
            std::raise(SIGTERM);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
