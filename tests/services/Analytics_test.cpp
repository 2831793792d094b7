// The analytics hub and its three service loggers: delivery in a later frame and in order, one
// set of loggers however often started, the last events a first purchase carries, and what each
// service receives of an event (its whitelist, renamings, number or text, dropped entries).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/Service.h"
#include "services/AmplitudeLogger.h"
#include "services/Analytics.h"
#include "services/FBAppEventLogger.h"
#include "services/FirebaseLogger.h"
#include "support/EngineTest.h"
#include "support/FakeSocialNetwork.h"

namespace {

// Puts recorders in place of the three analytics services, logs through the Analytics hub and
// reads back what each service was handed. Users, properties, events, screens and purchases go
// into one list per service, so their order across kinds can be checked too. Events pass through
// the main thread's queue and show up after a call to Frames, while user ids and properties arrive
// at once. The fixture installs the recorders in SetUp, and a test that calls FreshGame has to
// install them again.
struct Call {
    std::string kind, name;
    AnalyticsParams parameters;
};

// One body serves the three service interfaces, as they share these three methods; the subclasses
// add what a single service has beyond them.
template <class Interface>
class Recorder : public Interface {
public:
    std::vector<Call> calls;
    void SetUserId(const std::string& id) override { calls.push_back({"user", id, {}}); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back({"property", name, {{"value", value}}});
    }
    void LogEvent(const std::string& name, const AnalyticsParams& parameters) override {
        calls.push_back({"event", name, parameters});
    }
    // Gives the names without the kind: a screen appears under its screen name and a purchase as
    // an empty text.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.name);
        return out;
    }
};

class Product : public Recorder<platform::ProductAnalytics> {};
class Mobile : public Recorder<platform::MobileAnalytics> {
public:
    void SetCurrentScreen(const std::string& name, const std::string& cls) override {
        calls.push_back({"screen", name, {{"class", cls}}});
    }
};
class Social : public Recorder<platform::SocialAppEvents> {
public:
    void LogAppEvent(const std::string& name, float sum, const AnalyticsParams& parameters) override {
        AnalyticsParams p = parameters;
        // The '@' keeps the call's own arguments apart from the event's parameters in the same
        // map, where "value" or "currency" may already be keys.
        p["@sum"] = static_cast<double>(sum);
        calls.push_back({"event", name, p});
    }
    void LogPurchase(float amount, const std::string& currency, const AnalyticsParams& parameters) override {
        AnalyticsParams p = parameters;
        p["@amount"] = static_cast<double>(amount);
        p["@currency"] = currency;
        calls.push_back({"purchase", "", p});
    }
};

class AnalyticsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallServices();
    }
    void InstallServices() {
        // The service takes ownership of the recorder and the fixture just borrows a pointer. A
        // further call sets all the pointers anew, and the old ones must not be used after it.
        product = &platform::Service<platform::ProductAnalytics>::Install(std::make_unique<Product>());
        mobile = &platform::Service<platform::MobileAnalytics>::Install(std::make_unique<Mobile>());
        social = &platform::Service<platform::SocialAppEvents>::Install(std::make_unique<Social>());
        sdk = &tw::test::FakeSocialNetwork::Install();
        // The social logger sends nothing until the network's SDK has started, so started is the
        // default here and a test turns it off where that matters.
        sdk->initialized = true;
    }
    Product* product = nullptr;
    Mobile* mobile = nullptr;
    Social* social = nullptr;
    tw::test::FakeSocialNetwork* sdk = nullptr;
};

// The hub has not been started, so the first LogEvent must start it and still deliver that event.
// Both events are queued in one frame and arrive together in the next, in the order logged.
TEST_F(AnalyticsTest, EventsReachEveryLoggerInALaterFrameInTheOrderLogged) {
    ASSERT_FALSE(Analytics::IsInitialised());
    Analytics::LogEvent(AnalyticsEvent::FirstMinutes, {{"content", std::string("1")}});
    Analytics::LogEvent(AnalyticsEvent::ResetGame, {});
    EXPECT_TRUE(Analytics::IsInitialised()) << "the first event starts the hub";
    EXPECT_TRUE(AmplitudeLogger::Exists() && FBAppEventLogger::Exists() && FirebaseLogger::Exists());
    EXPECT_TRUE(product->calls.empty() && social->calls.empty() && mobile->calls.empty()) << "not in the same frame";

    Frames(1);
    const std::vector<std::string> both{"FirstMinutes", "ResetGame"};
    EXPECT_EQ(product->Names(), both);
    EXPECT_EQ(social->Names(), both);
    EXPECT_EQ(mobile->Names(), both);
}

TEST_F(AnalyticsTest, StartingTwiceSubscribesEachLoggerOnce) {
    Analytics::Init();
    Analytics::Init();
    // A logger's own start is tried as well, on top of the two starts of the hub.
    AmplitudeLogger::Instance()._Init();
    // Three is one handler for each of the three loggers; a double subscription would send each
    // event twice.
    EXPECT_EQ(Analytics::OnLogCall.Count(), 3u);
    EXPECT_EQ(Analytics::OnUserPropertyChangeCall.Count(), 3u);
    EXPECT_EQ(Analytics::OnPlayfabIDSet.Count(), 3u);
}

TEST_F(AnalyticsTest, AFirstPurchaseCarriesTheEventsLoggedBeforeIt) {
    struct Case {
        std::vector<std::string> before;
        const char* lastKey;  // nullptr: absent
        const char* last;
    };
    // AppOpen and Error count as last events but not as key events. After MissionCompleted and
    // AppOpen the last event is AppOpen and the last key event is still MissionCompleted; after
    // AppOpen alone the key entry is absent.
    const Case cases[] = {
        {{}, nullptr, nullptr},
        {{"MissionCompleted", "AppOpen"}, "MissionCompleted", "AppOpen"},
        {{"AppOpen"}, nullptr, "AppOpen"},
        {{"BiomeEvent", "Error"}, "BiomeEvent", "Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.size());
        // The last events outlive a single log call, so each case needs a fresh game, or the first
        // case would find those of an earlier one.
        FreshGame();
        InstallServices();
        for (const auto& name : c.before) Analytics::LogEvent(name, {});
        Analytics::LogEvent(AnalyticsEvent::PurchaseConversion, {{"content", std::string("pack")}});
        Frames(1);
        // The purchase is logged last and delivery keeps the order, so it is the last entry.
        const auto& p = social->calls.back().parameters;
        EXPECT_EQ(p.contains("LastKeyEventLogged"), c.lastKey != nullptr);
        EXPECT_EQ(p.contains("LastEventLogged"), c.last != nullptr);
        if (c.lastKey) {
            EXPECT_EQ(std::get<std::string>(p.at("LastKeyEventLogged")), c.lastKey);
        }
        if (c.last) {
            EXPECT_EQ(std::get<std::string>(p.at("LastEventLogged")), c.last);
        }
        // The purchase becomes the last event itself, but after its parameters were filled: they
        // name the event before it.
        EXPECT_EQ(Analytics::LastEventLogged(), "PurchaseConversion");
    }
}

TEST_F(AnalyticsTest, AnEventWithoutAQueueIsLostButStillCountsAsTheLastOne) {
    // While the queue accepts nothing the event is dropped, not put off: two frames after it opens
    // again nothing has come. The last events are noted when logging, before the queue matters.
    engine::MainThreadQueue::SetAccepting(false);
    Analytics::LogEvent(AnalyticsEvent::ResetGame, {});
    engine::MainThreadQueue::SetAccepting(true);
    Frames(2);
    EXPECT_TRUE(product->calls.empty());
    EXPECT_EQ(Analytics::LastEventLogged(), "ResetGame");
    EXPECT_EQ(Analytics::LastKeyEventLogged(), "ResetGame");
}

TEST_F(AnalyticsTest, UserIdsAndPropertiesGoAtOnceToStartedLoggersOnly) {
    // With no logger subscribed yet these two calls go nowhere, and Init does not repeat them.
    Analytics::PlayFabIDSet("early");
    Analytics::UpdateUserProperty("early", "1");
    Analytics::Init();
    // An empty id is not passed on; the counts below would otherwise be one higher.
    Analytics::PlayFabIDSet("");
    Analytics::PlayFabIDSet("P1");
    Analytics::UpdateUserProperty("LifetimePicks", "5");
    ASSERT_EQ(product->calls.size(), 1u) << "product analytics takes the id, not the properties";
    EXPECT_EQ(product->calls[0].name, "P1");
    // The id P1 and then the property.
    ASSERT_EQ(mobile->calls.size(), 2u);
    EXPECT_EQ(mobile->calls[1].kind, "property");
    EXPECT_EQ(social->calls.size(), 2u);

    sdk->initialized = false;
    Analytics::PlayFabIDSet("P2");
    Analytics::UpdateUserProperty("LifetimePicks", "6");
    EXPECT_EQ(social->calls.size(), 2u) << "the network's SDK has not started";
}

TEST_F(AnalyticsTest, TheShortFormSetsContentAndATypeOnlyWhenGiven) {
    // The empty type is left out altogether and not sent as an empty text.
    Analytics::LogEvent(AnalyticsEvent::ResetGame, "Open", "");
    Analytics::LogEvent(AnalyticsEvent::ResetGame, "Open", "Gold");
    Frames(1);
    ASSERT_EQ(product->calls.size(), 2u);
    EXPECT_EQ(product->calls[0].parameters, (AnalyticsParams{{"content", std::string("Open")}}));
    EXPECT_EQ(product->calls[1].parameters,
              (AnalyticsParams{{"content", std::string("Open")}, {"type", std::string("Gold")}}));
}

TEST_F(AnalyticsTest, EachServiceGetsTheEventUnderItsOwnNames) {
    Analytics::LogEvent(AnalyticsEvent::FirstMinutes,
                        {{"content", std::string("3")}, {"type", std::string("minutes")}, {"value", 3}});
    Frames(1);
    ASSERT_EQ(product->calls.size(), 1u);
    // Product analytics gets the three parameters with their names and types unchanged.
    EXPECT_EQ(product->calls[0].parameters.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(product->calls[0].parameters.at("value")), 3);

    ASSERT_EQ(social->calls.size(), 1u);
    // For the social network, content and type get its own fb_ names, while value keeps its name
    // and stays an integer.
    const auto& fb = social->calls[0].parameters;
    EXPECT_EQ(social->calls[0].name, "FirstMinutes");
    EXPECT_EQ(std::get<std::string>(fb.at("fb_content_id")), "3");
    EXPECT_EQ(std::get<std::string>(fb.at("fb_content_type")), "minutes");
    EXPECT_EQ(std::get<int32_t>(fb.at("value")), 3);
    EXPECT_EQ(std::get<double>(fb.at("@sum")), 0.0) << "an integer value sums nothing";

    ASSERT_EQ(mobile->calls.size(), 1u);
    // Mobile analytics gets numbers where it can: the text "3" and the integer 3 both become 3.0.
    // "minutes" is no number and stays text, under the name content_type.
    const auto& fm = mobile->calls[0].parameters;
    EXPECT_EQ(std::get<double>(fm.at("content")), 3.0);
    EXPECT_EQ(std::get<std::string>(fm.at("content_type")), "minutes");
    EXPECT_EQ(std::get<double>(fm.at("value")), 3.0);
}

// Eight events go out in one frame, and the lists below show what each service makes of them. The
// indexes used further down are positions in these lists, so a new event in the middle shifts
// them.
TEST_F(AnalyticsTest, WhatEachServiceDropsOrTurnsIntoSomethingElse) {
    Analytics::LogEvent(TunnelwightAnalyticsEvent::BiomeEvent, {{"content", std::string("Unlock")}});
    Analytics::LogEvent(TunnelwightAnalyticsEvent::FTE_FirstClick, {});
    Analytics::LogEvent(AnalyticsEvent::ResetGame, {{"content", std::string("")}, {"extra", std::string("x")}});
    Analytics::LogEvent(AnalyticsEvent::AppOpen, {});
    Analytics::LogEvent(AnalyticsEvent::ScreenEvent, {{"screen_name", std::string("Store")}});
    Analytics::LogEvent(AnalyticsEvent::ScreenEvent,
                        {{"screen_name", std::string("Store")}, {"screen_class", std::string("UIStore")}});
    Analytics::LogEvent(AnalyticsEvent::PurchaseSuccess, {{"value", 4.99}, {"currency", std::string("USD")}});
    Analytics::LogEvent(AnalyticsEvent::Rated, {{"content", std::string("OpenStore")}, {"value", 5}});
    Frames(1);

    // Two of the eight events are on product analytics' list; the rest are dropped.
    EXPECT_EQ(product->Names(), (std::vector<std::string>{"FTE_FirstClick", "ResetGame"}));
    EXPECT_EQ(product->calls[1].parameters.size(), 2u) << "the empty text stays with product analytics";

    EXPECT_EQ(sdk->activations, 1) << "AppOpen activates the app";
    // AppOpen leaves no entry, as it became an activation. The empty name at index 5 is
    // PurchaseSuccess, sent as a purchase, and Rated arrives as fb_mobile_rate.
    EXPECT_EQ(social->Names(), (std::vector<std::string>{"BiomeEvent", "FTE_FirstClick", "ResetGame", "ScreenEvent",
                                                         "ScreenEvent", "", "fb_mobile_rate"}));
    EXPECT_FALSE(social->calls[2].parameters.contains("fb_content_id")) << "an empty text is dropped";
    const auto& purchase = social->calls[5].parameters;
    EXPECT_EQ(social->calls[5].kind, "purchase");
    // 4.99 passed through a float and back is no longer the same double, so both sides are
    // compared as floats.
    EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(purchase.at("@amount"))), 4.99f);
    EXPECT_EQ(std::get<std::string>(purchase.at("@currency")), "USD");

    // All eight arrive, some changed. A ScreenEvent with just a name stays an event, while the one
    // that also has a class becomes a screen call, listed as Store at index 5.
    EXPECT_EQ(mobile->Names(), (std::vector<std::string>{"BiomeEvent", "FTE_FirstClick", "ResetGame", "app_open",
                                                         "ScreenEvent", "Store", "ecommerce_purchase", "Rated"}));
    EXPECT_FALSE(mobile->calls[2].parameters.contains("content"));
    EXPECT_EQ(mobile->calls[5].kind, "screen");
    // No float lies on this path, so the double can be compared exactly.
    EXPECT_EQ(std::get<double>(mobile->calls[6].parameters.at("value")), 4.99);
    EXPECT_EQ(std::get<std::string>(mobile->calls[6].parameters.at("currency")), "USD");
}

TEST_F(AnalyticsTest, TheNetworkHearsNothingBeforeItsSdkHasStarted) {
    sdk->initialized = false;
    Analytics::LogEvent(AnalyticsEvent::ResetGame, {});
    Analytics::LogEvent(AnalyticsEvent::AppOpen, {});
    Frames(1);
    // The SDK starts after delivery and one more frame passes, which gives a held-back event the
    // chance to show.
    sdk->initialized = true;
    Frames(1);
    EXPECT_TRUE(social->calls.empty()) << "nothing is kept back for later";
    EXPECT_EQ(sdk->activations, 0);
    // One and not two: ResetGame does not depend on the network's SDK, and AppOpen is not on
    // product analytics' list.
    EXPECT_EQ(product->calls.size(), 1u);
}

} // namespace
