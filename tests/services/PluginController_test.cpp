// The platform plugin: its one copy for the run, which makes the browser build's ad bridge, the
// social network's app events a second after its SDK is up, and the push token's registration with
// the backend (once logged in, after one forced login when not) and with the network, on the main
// thread whatever thread the SDK answers on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "backend/PFAuthController.h"
#include "core/SceneController.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Service.h"
#include "services/PluginController.h"
#include "services/SuperSonicWebglEvents.h"
#include "support/EngineTest.h"
#include "support/FakeBackend.h"
#include "support/FakePushMessaging.h"
#include "support/FakeSocialNetwork.h"

namespace {

class Properties : public platform::SocialAppEvents {
public:
    std::map<std::string, std::string> set;
    std::thread::id setOn;  // the thread of the last property set
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string& name, const std::string& value) override {
        set[name] = value;
        setOn = std::this_thread::get_id();
    }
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
    // The push check, whose answer is taken on the main thread at the next frame.
    void Check() {
        PluginController::PushRemoteTokenCheck();
        Frames(1);
    }
    tw::test::FakeBackend* backend = nullptr;
    tw::test::FakePushMessaging* push = nullptr;
    Properties* appEvents = nullptr;
};

TEST_F(PluginControllerTest, ATokenWhileLoggedOutLogsInOnceAndRegistersOnce) {
    backend->loginSucceeds = true;
    Check();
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
    Check();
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
    Check();
    EXPECT_FALSE(push->onToken);
    push->available = true;
    Check();
    EXPECT_TRUE(push->onToken) << "the next check tries again";
}

TEST_F(PluginControllerTest, TheNetworksAppEventsStartWithItsSdk) {
    auto& social = tw::test::FakeSocialNetwork::Install();
    PluginController::FacebookInit();
    EXPECT_TRUE(social.initialized);
    EXPECT_EQ(social.activations, 1) << "without the game's root the activation comes at once";
}

// The SDK issues its token on a thread of its own: the registration (the backend's session, the
// forced login, the app events) happens on the main thread, at the next frame.
TEST_F(PluginControllerTest, ATokenFromTheSdksThreadIsHandledOnTheMainThread) {
    backend->loginSucceeds = true;
    // The dependency answer comes from the SDK's thread too.
    push->answerOnThread = true;
    Check();
    ASSERT_TRUE(push->onToken);
    std::thread([this] { push->Issue("device-9"); }).join();
    EXPECT_TRUE(appEvents->set.empty()) << "nothing done on the SDK's thread";
    EXPECT_TRUE(backend->logins.empty());
    Frames(3);
    EXPECT_EQ(appEvents->set["push_registration_id"], "device-9");
    EXPECT_EQ(appEvents->setOn, std::this_thread::get_id());
    EXPECT_EQ(backend->logins.size(), 1u);
    EXPECT_EQ(backend->pushTokens, std::vector<std::string>{"device-9"});
}

// One plugin for the run: the loading scene's copy keeps itself across scene loads with the ad
// bridge it made; the copy of a later loading scene removes itself and makes no second bridge.
TEST_F(PluginControllerTest, OneCopyForTheRunWithOneAdBridge) {
    PluginController::RegisterTemplates();
    engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("PluginController")->AddComponent<PluginController>(); });
    engine::SceneManager::Register("Other", [] {});
    const size_t waiting = SceneController::OnMainSceneStart.Count();
    engine::SceneManager::LoadScene("Boot");
    Frames(2);
    PluginController* first = PluginController::Instance();
    ASSERT_NE(first, nullptr);
    SuperSonicWebglEvents* bridge = SuperSonicWebglEvents::instance.get();
    ASSERT_NE(bridge, nullptr) << "the ad bridge came with it";
    EXPECT_EQ(bridge->gameObject()->name(), SuperSonicWebglEvents::kObjectName);
    EXPECT_EQ(SceneController::OnMainSceneStart.Count(), waiting + 1) << "it waits for the main scene";
    SceneController::OnMainSceneStart.Invoke();
    EXPECT_EQ(SceneController::OnMainSceneStart.Count(), waiting) << "and only stops waiting then";

    for (const char* scene : {"Other", "Boot"}) {
        SCOPED_TRACE(scene);
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        EXPECT_EQ(PluginController::Instance(), first);
        EXPECT_EQ(engine::Object::FindObjectsOfType<PluginController>().size(), 1u);
        EXPECT_EQ(SuperSonicWebglEvents::instance.get(), bridge);
        EXPECT_EQ(engine::Object::FindObjectsOfType<SuperSonicWebglEvents>().size(), 1u) << "no second bridge";
    }
}

} // namespace
