// The outward links and small prompts: the About text's markers and links, the community link
// code made once per popup, the browser build's ad bridge, and the notifications prompt's answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/Object.h"
#include "platform/PageScript.h"
#include "platform/Service.h"
#include "services/SuperSonicWebglEvents.h"
#include "services/UIAboutScreen.h"
#include "services/UIDiscordLinkPopup.h"
#include "services/UIPushNotifPopup.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"

namespace {

// These tests boot no game. Each puts the component it needs on a bare object and calls its
// methods directly.
class LinksTest : public tw::test::EngineTest {};

TEST_F(LinksTest, TheAboutTextFillsItsMarkersAndCutsOutItsLinks) {
    struct Case {
        const char* source;
        const char* build;
        const char* text;
        std::vector<std::string> links;
    };
    // The cases show that an empty build number becomes "N/A", that a marker is replaced wherever
    // it occurs, and that each closed link turns into coloured text with its address added to the
    // list in order. A link that is never closed stays in the text as written and adds no address.
    for (const Case& c : {Case{"XversionstringX (XbuildstringX)", "4183", "4.18.3 (4183)", {}},
                          Case{"XversionstringX (XbuildstringX)", "", "4.18.3 (N/A)", {}},
                          Case{"XversionstringX XversionstringX", "1", "4.18.3 4.18.3", {}},
                          Case{"Mail <link=https://a.example/x>us</link> or <link=https://b.example/>them</link>.", "",
                               "Mail <color=#8CCCFF>us</color> or <color=#8CCCFF>them</color>.",
                               {"https://a.example/x", "https://b.example/"}},
                          Case{"An open <link=https://a.example/", "", "An open <link=https://a.example/", {}}}) {
        SCOPED_TRACE(c.source);
        // A fresh list for each case, so addresses from one case can't turn up in the next.
        std::vector<std::string> links;
        EXPECT_EQ(UIAboutScreen::FillText(c.source, c.build, &links), c.text);
        EXPECT_EQ(links, c.links);
    }
}

TEST_F(LinksTest, TheCommunityCodeIsMadeOncePerPopupAndAskedAgainAfterAnEmptyAnswer) {
    auto& backend = tw::test::FakeBackend::Install();
    engine::GameObject* go = engine::GameObject::Create("DiscordLinkPopup");
    auto* popup = go->AddComponent<UIDiscordLinkPopup>();
    backend.loggedIn = false;
    // The logged-out press leaves the code empty, and an empty code is what lets the next press
    // ask again. Once a code is there, later presses reuse it.
    popup->CopyCodeToClipboard();
    EXPECT_TRUE(popup->m_currDiscordLink.empty()) << "logged out: no code yet";
    backend.loggedIn = true;
    GameData::playfabID = "P1";
    popup->CopyCodeToClipboard();
    const std::string code = popup->m_currDiscordLink;
    // Finding the text at position 0 means the code starts with the command and the player's id;
    // what follows is left open.
    EXPECT_EQ(code.rfind("!discord_link P1 ", 0), 0u) << code;
    popup->CopyCodeToClipboard();
    EXPECT_EQ(popup->m_currDiscordLink, code);
    // Three presses, one call: neither the logged-out press nor the repeated one adds to the
    // count.
    EXPECT_EQ(backend.Calls("PrepSubscriptionForDiscord"), 1) << "one code for the popup's life";
    EXPECT_EQ(engine::Clipboard::GetText(), code);
}

// Stands in for the browser page: it keeps each script in order instead of running it.
class RecordedPage : public platform::PageScript {
public:
    std::vector<std::string> scripts;
    void Evaluate(const std::string& script) override { scripts.push_back(script); }
};

TEST_F(LinksTest, TheWebAdBridgeTurnsPageMessagesIntoAdEvents) {
    auto& page = platform::Service<platform::PageScript>::Install(std::make_unique<RecordedPage>());
    // The service owns the page and hands it back as its base type. The cast holds because a
    // RecordedPage was installed just above.
    auto& recorded = static_cast<RecordedPage&>(page);
    // The apostrophe is deliberate: pasted between single quotes, it would end the script's string
    // early.
    GameData::setUserID("u'1");
    auto* first = engine::GameObject::Create("Bridge")->AddComponent<SuperSonicWebglEvents>();
    Frames(1);
    ASSERT_EQ(SuperSonicWebglEvents::instance.get(), first);
    EXPECT_EQ(first->gameObject()->name(), SuperSonicWebglEvents::kObjectName);
    ASSERT_EQ(recorded.scripts.size(), 1u);
    auto* second = engine::GameObject::Create("Bridge2")->AddComponent<SuperSonicWebglEvents>();
    // The second bridge's object is about to be destroyed. A handle turns false when that happens,
    // whereas a raw pointer would dangle.
    engine::Handle<engine::GameObject> secondObject(second->gameObject());
    Frames(2);
    EXPECT_FALSE(secondObject) << "a second bridge destroys itself";
    EXPECT_EQ(SuperSonicWebglEvents::instance.get(), first);

    ASSERT_TRUE(first->ReceiveMessage("InitAd", ""));
    // One script came from the first bridge's start and one from InitAd, so the second bridge ran
    // none before it went.
    ASSERT_EQ(recorded.scripts.size(), 2u);
    EXPECT_NE(recorded.scripts[1].find(R"('applicationUserId': "u'1")"), std::string::npos) << "the id goes in quoted";
    EXPECT_NE(recorded.scripts[1].find("e7b3r9a4"), std::string::npos);
    EXPECT_FALSE(SuperSonicWebglEvents::IsAdAvailable);
    first->ReceiveMessage("OnEngagementsReady", "[]");
    EXPECT_TRUE(SuperSonicWebglEvents::IsAdAvailable) << "readiness without engagements still counts";
    SuperSonicWebglEvents::ShowAd("Boost");
    EXPECT_EQ(recorded.scripts.back(), "SSA_CORE.BrandConnect.engage()");
    // This message and the next differ by one letter. The single form is checked for clearing the
    // placement, the plural one for ending the availability.
    first->ReceiveMessage("OnCampaignCompleted", "{}");
    EXPECT_EQ(SuperSonicWebglEvents::CurrentAdPlacement, "");
    first->ReceiveMessage("OnCampaignsCompleted", "");
    EXPECT_FALSE(SuperSonicWebglEvents::IsAdAvailable);
    // The return value tells whether the message name was known, so an unknown one is refused with
    // false.
    EXPECT_FALSE(first->ReceiveMessage("NoSuchMessage", ""));
}

TEST_F(LinksTest, TheNotificationsPromptReportsItsAnswersAndRemembersARefusal) {
    auto& analytics = tw::test::FakeAnalytics::Install();
    engine::GameObject* go = engine::GameObject::Create("PushNotifPopup");
    auto* popup = go->AddComponent<UIPushNotifPopup>();
    // The place the prompt was opened from comes back as the event's "type", checked at the end.
    popup->pushLoc = UIPushNotifPopup::PushLoc::Boss;
    // The count is taken beforehand, so the test depends on the increase and not on the starting
    // value.
    const int32_t dismissed = GameData::pushDismissCount;
    popup->CancelButton();
    // A refusal also counts as having asked for the permission.
    EXPECT_TRUE(GameData::pushNotifPermRequested);
    EXPECT_EQ(GameData::pushDismissCount, dismissed + 1);
    ASSERT_EQ(analytics.Count("PopupEvent"), 1);
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters.at("content")), "NotificationPopupDeny");
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters.at("type")), "Boss");
}

} // namespace
