// The platform plugin: the social network's app events a second after its SDK is up, and the push
// token's registration with the backend (once logged in, after one forced login when not) and
// with the network.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PFAuthController.h"
#include "platform/AnalyticsService.h"
#include "platform/Service.h"
#include "services/PluginController.h"
#include "support/EngineTest.h"
#include "support/FakeBackend.h"
#include "support/FakePushMessaging.h"
#include "support/FakeSocialNetwork.h"

namespace {

class Properties : public platform::SocialAppEvents {
public:
    std::map<std::string, std::string> set;
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string& name, const std::string& value) override { set[name] = value; }
    void LogEvent(const std::string&, const platform::AnalyticsParams&) override {}
};

class PluginControllerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = &tw::test::FakeBackend::Install();
        push = &tw::test::FakePushMessaging::Install();
        appEvents = &platform::Service<platform::SocialAppEvents>::Install(std::make_unique<Properties>());
    }
    tw::test::FakeBackend* backend = nullptr;
    tw::test::FakePushMessaging* push = nullptr;
    Properties* appEvents = nullptr;
};

TEST_F(PluginControllerTest, ATokenWhileLoggedOutLogsInOnceAndRegistersOnce) {
    backend->loginSucceeds = true;
    PluginController::PushRemoteTokenCheck();
    ASSERT_TRUE(push->onToken) << "the dependencies are there: the token handler is set";
    ASSERT_FALSE(PFAuthController::IsClientLoggedIn());

    push->Issue("device-7");
    Frames(3);
    EXPECT_EQ(backend->logins.size(), 1u) << "one forced login";
    EXPECT_EQ(backend->pushTokens, std::vector<std::string>{"device-7"});
    EXPECT_EQ(appEvents->set["push_registration_id"], "device-7");

    push->Issue("device-8");
    Frames(3);
    EXPECT_EQ(backend->logins.size(), 1u) << "logged in now: no further login";
    EXPECT_EQ(backend->pushTokens.size(), 2u);
}

TEST_F(PluginControllerTest, ATokenThatCannotLogInIsNotRetriedAndAnEmptyOneIsIgnored) {
    PluginController::PushRemoteTokenCheck();
    push->Issue("");
    Frames(2);
    EXPECT_TRUE(backend->logins.empty());

    push->Issue("device-7");  // the login is refused
    Frames(3);
    EXPECT_EQ(backend->logins.size(), 1u);
    EXPECT_TRUE(backend->pushTokens.empty());
}

TEST_F(PluginControllerTest, WithoutItsDependenciesNoTokenHandlerIsSet) {
    push->available = false;
    PluginController::PushRemoteTokenCheck();
    EXPECT_FALSE(push->onToken);
    push->available = true;
    PluginController::PushRemoteTokenCheck();
    EXPECT_TRUE(push->onToken) << "the next check tries again";
}

TEST_F(PluginControllerTest, TheNetworksAppEventsStartWithItsSdk) {
    auto& social = tw::test::FakeSocialNetwork::Install();
    PluginController::FacebookInit();
    EXPECT_TRUE(social.initialized);
    EXPECT_EQ(social.activations, 1) << "without the game's root the activation comes at once";
}

} // namespace
