// The news popup at the start of play: one item a start, the first one due, marked seen only once
// its popup really came up.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "backend/PFServerTime.h"
#include "engine/ui/Text.h"
#include "services/PFNewsController.h"
#include "services/UINewsMessagePopup.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataSession.h"
#include "state/GameDataTutorials.h"
#include "support/FakeBackend.h"
#include "tutorials/TutorialType.h"

namespace {

class NewsPopupTest : public tw::test::ScreenTest {
protected:
    static void FinishFirstTutorials() {
        GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE1_swing)] = true;
        GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE2_buy)] = true;
    }
    static platform::Backend::NewsItem Item(std::string id, bool popup, int64_t expires = 0) {
        std::string body = std::string(R"({"usePopup":)") + (popup ? "true" : "false") +
                           R"(,"expirationTime":)" + std::to_string(expires) + R"(,"hasExpirationTime":)" +
                           (expires != 0 ? "true" : "false") + R"(,"content":[{"title":{"en":")" + id + R"("}}]})";
        return {.newsId = id, .title = "", .body = body, .timestamp = 1};
    }
    // The backend's news as the first login fetches them.
    void Serve(std::vector<platform::Backend::NewsItem> items) {
        auto& backend = tw::test::FakeBackend::Install();
        backend.news = std::move(items);
        PFNewsController::FetchNewsFromServer();
        Frames(1);
    }
};

TEST_F(NewsPopupTest, TheFirstDueItemComesUpOnceAndIsMarkedSeen) {
    PFServerTime::TimeInitalized = true;
    PFServerTime::pfUnixTime = 1'000'000;
    Serve({Item("plain", false), Item("expired", true, 999'999), Item("seen", true), Item("first", true),
           Item("second", true, 2'000'000)});
    GameData::NewsMessagesPopupsSeen = {"seen"};

    // Before the first two tutorials nothing is shown.
    GameData::AttemptToShowLatestNewsPopup();
    EXPECT_EQ(manager->QueuedModalCount(), 0u);

    FinishFirstTutorials();
    Register(ScreenNames::UINewsMessagePopup, {.modal = true});
    GameData::AttemptToShowLatestNewsPopup();
    Frames(2);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::UINewsMessagePopup);
    EXPECT_EQ(GameData::NewsMessagesPopupsSeen, (std::vector<std::string>{"seen", "first"}));
    EXPECT_EQ(manager->QueuedModalCount(), 0u) << "one news popup a start of play";

    // The next start shows the next one.
    manager->Back();
    Frames(30);
    GameData::AttemptToShowLatestNewsPopup();
    Frames(2);
    EXPECT_EQ(GameData::NewsMessagesPopupsSeen, (std::vector<std::string>{"seen", "first", "second"}));
}

TEST_F(NewsPopupTest, AnItemWhosePopupNeverCameUpIsNotMarkedSeen) {
    FinishFirstTutorials();
    Serve({Item("first", true)});
    GameData::AttemptToShowLatestNewsPopup();  // no popup screen is built
    Frames(2);
    EXPECT_TRUE(GameData::NewsMessagesPopupsSeen.empty());
}

} // namespace
