// A winter event in the window: the start-up check brings the server's schedule, the days-left
// notice shows and leaves by itself, the start of play shows the event's info popup, "Let's go!"
// closes it for this run, and the HUD's event button shows the event with its time left and, in
// winter, opens Papa Klawz's snowman builder. Screenshots: the notice, the info popup, the HUD with
// the event button.
#include <gtest/gtest.h>

#include "WindowTest.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "events/EventPayload.h"
#include "events/UIEventExpiringModal.h"
#include "events/UIEventInfoPopup.h"
#include "mining/BootedGame.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataEvents.h"
#include "state/GameDataTypes.h"
#include "tutorials/TutorialController.h"
#include "support/FakeBackend.h"
#include "ui/UIScreenManager.h"

#include <nlohmann/json.hpp>

namespace {

class EventWindowTest : public tw::test::WindowTest {};

engine::GameObject* FindEventWindow(const char* name) { return engine::GameObject::Find(name); }

TEST_F(EventWindowTest, TheWinterEventIsAnnouncedAndOpensFromTheHud) {
    // The start-up check's answer carries the schedule as a text.
    const int64_t now = EventController::NowUnix();
    const std::string schedule = EventPayloadBundle{{{"winter", 12, now - 86400, now + 3 * 86400 + 43200}}}.ToJson();
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    backend.functions["VersionCheck"] = [schedule, now](const std::string&) {
        const nlohmann::json answer = {{"EventPayload", schedule}, {"unixtime", now}};
        return platform::Backend::FunctionResult{std::nullopt, answer.dump()};
    };
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    ASSERT_EQ(EventController::ACTIVE_SEASON, SpecialEvent::Winter);
    UIScreenManager* manager = UIScreenManager::Instance.get();
    ASSERT_NE(manager, nullptr);
    // The schedule came after the start of play: the days-left notice of 3.5 days says 3, as the
    // button's "3D 12H" does (kept as 4, counted with the day under way).
    EXPECT_EQ(manager->GetActiveScreenName(), "UIEventExpiringModal");
    EXPECT_EQ(GameData::eventExpiringModalDayShown, 4);
    Seconds(1.0);
    Shot("event-expiring.png");
    Seconds(4.5);
    EXPECT_EQ(manager->GetScreenComponent<UIEventExpiringModal>(), nullptr) << "gone by itself";

    // A player past the first biome: the event button shows, and the next start of play shows
    // the info popup.
    GameData::biomesUnlocked[1] = true;
    TutorialController::OnTutorialStateChange.Invoke();
    engine::GameObject* button = FindEventWindow("EventButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(EventController::CheckToAutoshowCurrentEventPopup());
    EXPECT_EQ(manager->GetActiveScreenName(), "EventInfoPopupWinter");
    Seconds(3.2);
    Shot("event-info.png");
    ClickOn(FindEventWindow("CloseButton"), 45);
    EXPECT_EQ(GameData::eventPopupsSeen, (GameData::StringList{"winter-12"}));
    EXPECT_EQ(manager->GetScreenComponent<UIEventInfoPopup>(), nullptr);
    EXPECT_FALSE(EventController::CheckToAutoshowCurrentEventPopup()) << "once per run";

    Seconds(1.5);
    EXPECT_FALSE(FindEventWindow("TimeLeft")->GetComponent<engine::Text>()->text.empty());
    Shot("event-hud.png");
    ClickOn(button, 10);
    EXPECT_EQ(manager->GetActiveScreenName(), "SnowmonBuildScreen") << "in winter the button brings Papa Klawz";
    Seconds(1.0);
    manager->Back();
    Seconds(0.5);

    // The event's end takes the button away.
    EventController::ResetEventData();
    Step(2);
    EXPECT_FALSE(button->activeInHierarchy());
}

} // namespace
