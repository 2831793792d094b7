// The news popup at the start of play: one item a start, the first one due, marked seen only once
// its popup really came up.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "backend/PFServerTime.h"
#include "core/StandInCalls.h"
#include "services/PFNewsController.h"
#include "state/GameData.h"

namespace {

class NewsPopupTest : public tw::test::ScreenTest {
protected:
    static void FinishFirstTutorials() {
        GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE1_swing)] = true;
        GameData::tutorialsCompleted[engine::EnumIndexOf(TutorialType::FTE2_buy)] = true;
    }
    static NewsMessage Item(std::string id, bool popup, int64_t expires = 0) {
        return {.id = std::move(id), .usePopup = popup, .expirationTime = expires, .hasExpirationTime = expires != 0};
    }
};

TEST_F(NewsPopupTest, TheFirstDueItemComesUpOnceAndIsMarkedSeen) {
    PFServerTime::TimeInitalized = true;
    PFServerTime::pfUnixTime = 1'000'000;
    PFNewsController::currentNews = std::vector<NewsMessage>{
        Item("plain", false), Item("expired", true, 999'999), Item("seen", true), Item("first", true),
        Item("second", true, 2'000'000)};
    GameData::NewsMessagesPopupsSeen = {"seen"};

    // Before the first two tutorials nothing is shown.
    GameData::AttemptToShowLatestNewsPopup();
    EXPECT_EQ(manager->QueuedModalCount(), 0u);

    FinishFirstTutorials();
    Register(ScreenNames::UINewsMessagePopup, {.modal = true});
    StandInCalls::Clear();
    GameData::AttemptToShowLatestNewsPopup();
    Frames(2);
    EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::UINewsMessagePopup);
    EXPECT_EQ(GameData::NewsMessagesPopupsSeen, (std::vector<std::string>{"seen", "first"}));
    EXPECT_EQ(StandInCalls::Count("UINewsMessagePopup.SetupAndShow(first)"), 1);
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
    PFNewsController::currentNews = std::vector<NewsMessage>{Item("first", true)};
    GameData::AttemptToShowLatestNewsPopup();  // no popup screen is built
    Frames(2);
    EXPECT_TRUE(GameData::NewsMessagesPopupsSeen.empty());
}

} // namespace
