// The call-to-action prompts: which kind the minute's check adds (one per check, in rule order),
// the growing pauses of a declined kind counted in days of the year, the rewards of an accepted
// kind, the records through a save, CTAConditional, and the column back after a game reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/ResourceManager.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/ui/RectTransform.h"
#include "items/RunicDust.h"
#include "items/UIRunicRewardAnimation.h"
#include "mining/BootedGame.h"
#include "mining/InventoryPop.h"
#include "pickaxes/PickaxeController.h"
#include "progression/RecordsController.h"
#include "save/SaveSystem.h"
#include "services/CTAArt.h"
#include "services/UICTAController.h"
#include "services/UICTALine.h"
#include "state/GameBalance.h"
#include "state/GameDataBiomes.h"
#include "support/ArtStats.h"
#include "support/EngineTest.h"
#include "support/FakeReachability.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreen.h"

namespace {

using C = ConditionalCTA;

class CTATest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        network = &tw::test::FakeReachability::Install();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        prompts = UICTAController::Instance.get();
        ASSERT_NE(prompts, nullptr) << "the main screen has the column";
    }
    static void SetDay(int year, int dayOfYear) {
        engine::Clock::SetUtcNow(engine::DateTime(year, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc).AddDays(dayOfYear - 1));
        ASSERT_EQ(UICTAController::TodayDayOfYear(), dayOfYear);
    }
    static void Unlock(int topBiome) {
        std::fill(GameData::biomesUnlocked.begin(), GameData::biomesUnlocked.end(), false);
        for (int i = 0; i <= topBiome; ++i) GameData::biomesUnlocked[static_cast<size_t>(i)] = true;
    }
    std::vector<C> Shown() const {
        std::vector<C> out;
        for (const auto& [kind, line] : prompts->CTALines)
            if (line) out.push_back(kind);
        return out;
    }
    UICTAController* prompts = nullptr;
    tw::test::FakeReachability* network = nullptr;
};

TEST_F(CTATest, EachCheckAddsTheFirstKindWhoseRuleHolds) {
    Unlock(1);
    RecordsController::SetRecord(Record::ChestsOpened, 14);
    network->reachable = false;
    UICTAController::CheckForCTAs();
    EXPECT_TRUE(Shown().empty()) << "offline, no line";
    network->reachable = true;
    ASSERT_FALSE(PickaxeController::IsUnlocked(GameBalance::gameBalance->FriendInvitePickaxe));
    UICTAController::CheckForCTAs();
    EXPECT_EQ(Shown(), std::vector<C>{C::InviteFriendsPickaxe});
    EXPECT_TRUE(prompts->ButtonBackground->activeSelf());
    UICTAController::CheckForCTAs();
    EXPECT_EQ(Shown(), std::vector<C>{C::InviteFriendsPickaxe}) << "nothing else holds at 14 chests";

    RecordsController::SetRecord(Record::ChestsOpened, 60);
    Unlock(4);
    for (int check = 0; check < 4; ++check) UICTAController::CheckForCTAs();
    EXPECT_EQ(Shown(), (std::vector<C>{C::SocialTwitter, C::SocialInstagram, C::SocialFacebook, C::SocialDiscord,
                                       C::InviteFriendsPickaxe}))
        << "one kind a check";

    // The minute's timer runs the check on its own: the first 15 s after the start, then every minute.
    Unlock(5);
    Frames(61, 1.0);
    EXPECT_EQ(Shown().size(), 6u);
}

TEST_F(CTATest, ADeclinedKindPausesLongerEachTime) {
    Unlock(1);
    RecordsController::SetRecord(Record::ChestsOpened, 15);
    PickaxeController::UnlockPickaxe(GameBalance::gameBalance->FriendInvitePickaxe, false);
    SetDay(2026, 100);
    ASSERT_TRUE(prompts->SpawnCTA(C::SocialTwitter));
    prompts->CTALines[C::SocialTwitter]->DismissAction();
    Frames(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(prompts->ButtonBackground->activeSelf());
    EXPECT_FALSE(prompts->SpawnCTA(C::SocialTwitter)) << "paused for the rest of day 100";
    SetDay(2026, 101);
    ASSERT_TRUE(prompts->SpawnCTA(C::SocialTwitter));
    prompts->CTALines[C::SocialTwitter]->DismissAction();
    Frames(1);
    for (int day : {102, 103}) {
        SetDay(2026, day);
        EXPECT_FALSE(prompts->SpawnCTA(C::SocialTwitter)) << "day " << day;
    }
    SetDay(2026, 104);
    EXPECT_TRUE(prompts->SpawnCTA(C::SocialTwitter)) << "the second pause is three days";

    // Across the new year the days' difference is taken as it stands.
    auto& data = UICTAController::CTAData[C::SocialReddit];
    data.snoozing = true;
    data.lastSnoozeDayOfTheYear = 360;
    data.currentSnoozeMapIndex = 5;  // 14 days
    SetDay(2027, 1);
    EXPECT_TRUE(prompts->SpawnCTA(C::SocialReddit));
}

// The HUD gives the column the room above the power meter: the lines that came first show there,
// one that goes lets the next in, and with no room the backing stays up, empty, to hear of more.
TEST_F(CTATest, TheColumnShowsTheLinesThatFitInTheOrderTheyCame) {
    const C order[] = {C::SocialReddit, C::SocialTwitter, C::InviteFriend, C::SocialDiscord};
    for (C kind : order) ASSERT_TRUE(prompts->SpawnCTA(kind));
    const auto showing = [this] {
        std::vector<C> out;
        for (int i = 0; i < prompts->RootTransform->childCount(); ++i)
            if (auto* line = prompts->RootTransform->GetChild(i)->gameObject()->GetComponent<UICTALine>();
                line && line->gameObject()->activeSelf() && prompts->CTALines[line->ctaType].get() == line)
                out.push_back(line->ctaType);
        return out;
    };
    const auto room = [](int lines) { return static_cast<float>(lines) * UICTAController::kLineStep + UICTAController::kBackMargin; };
    const float backing = engine::RectOf(prompts->ButtonBackground.get())->sizeDelta.y;
    EXPECT_FLOAT_EQ(backing, room(4));

    prompts->FitColumn(room(2) + 10);
    EXPECT_EQ(showing(), (std::vector<C>{C::SocialReddit, C::SocialTwitter}));
    EXPECT_FLOAT_EQ(engine::RectOf(prompts->ButtonBackground.get())->sizeDelta.y, room(2));
    ASSERT_TRUE(prompts->SpawnCTA(C::SocialInstagram));
    EXPECT_EQ(showing().size(), 2u) << "a new line waits behind the others";
    prompts->CTALines[C::SocialReddit]->DismissAction();
    EXPECT_EQ(showing(), (std::vector<C>{C::SocialTwitter, C::InviteFriend}));

    prompts->FitColumn(room(1) - 1);
    EXPECT_TRUE(showing().empty());
    EXPECT_TRUE(prompts->ButtonBackground->activeSelf());
    EXPECT_FLOAT_EQ(engine::RectOf(prompts->ButtonBackground.get())->sizeDelta.y, 0);
    prompts->FitColumn(room(10));
    EXPECT_EQ(showing(), (std::vector<C>{C::SocialTwitter, C::InviteFriend, C::SocialDiscord, C::SocialInstagram}));
}

TEST_F(CTATest, AcceptingPaysOnceAndShowsTheRewardAfterItsDelay) {
    Unlock(1);
    const int32_t before = RunicDust::GetCount();
    ASSERT_TRUE(prompts->SpawnCTA(C::SocialTwitter));
    prompts->CTALines[C::SocialTwitter]->CTAAction();
    EXPECT_EQ(RunicDust::GetCount(), before + 50);
    EXPECT_TRUE(UICTAController::CTAData[C::SocialTwitter].completed);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    Frames(60, 1.0 / 60);
    EXPECT_EQ(screens->GetScreenComponent<UIRunicRewardAnimation>(), nullptr) << "not before two seconds";
    Frames(70, 1.0 / 60);
    EXPECT_NE(screens->GetScreenComponent<UIRunicRewardAnimation>(), nullptr);
    UICTAController::MarkCTAComplete(C::SocialTwitter, 2);
    EXPECT_EQ(RunicDust::GetCount(), before + 50) << "a completed kind pays once";
    RecordsController::SetRecord(Record::ChestsOpened, 100);
    UICTAController::CheckForCTAs();
    for (C kind : Shown()) EXPECT_NE(kind, C::SocialTwitter);

    // The friend-invite pickaxe already owned: completed without payment.
    PickaxeController::UnlockPickaxe(GameBalance::gameBalance->FriendInvitePickaxe, false);
    const int32_t now = RunicDust::GetCount();
    UICTAController::MarkCTAComplete(C::InviteFriendsPickaxe, 2);
    EXPECT_TRUE(UICTAController::CTAData[C::InviteFriendsPickaxe].completed);
    EXPECT_EQ(RunicDust::GetCount(), now);
}

TEST_F(CTATest, RecordsGoThroughTheSaveAndACompletedKindShowsItsConditional) {
    UICTAController::MarkCTAComplete(C::SocialDiscord, 0);
    UICTAController::SuspendCTA(C::SocialReddit);
    const std::vector<ConditionalCTAData> saved = UICTAController::Serialize();
    ASSERT_EQ(saved.size(), engine::EnumCount<C>());
    EXPECT_NE(UICTAController::GetHashString(saved).find("SocialDiscordTrue"), std::string::npos);

    UICTAController::ResetData();
    EXPECT_FALSE(UICTAController::CTAData[C::SocialDiscord].completed);
    UICTAController::Deserialize(saved);
    EXPECT_TRUE(UICTAController::CTAData[C::SocialDiscord].completed);
    EXPECT_TRUE(UICTAController::CTAData[C::SocialReddit].snoozing);
    EXPECT_EQ(UICTAController::CTAData[C::SocialReddit].currentSnoozeMapIndex, 1);

    for (bool invert : {false, true}) {
        for (C kind : {C::SocialDiscord, C::SocialTwitter}) {
            engine::GameObject* target = engine::GameObject::Create("Target");
            engine::GameObject* holder = engine::GameObject::Create("Conditional");
            holder->SetActive(false);
            auto* c = holder->AddComponent<CTAConditional>();
            c->target = target;
            c->ctaType = kind;
            c->invert = invert;
            holder->SetActive(true);
            EXPECT_EQ(target->activeSelf(), (kind == C::SocialDiscord) != invert) << engine::EnumName(kind) << " " << invert;
        }
    }
}

// The column can hold every kind at once: each line wears a picture of its own, so no two prompts
// look alike (the follow prompts once all wore the invitation's picture).
class CTAPicturesTest : public tw::test::EngineTest {};

TEST_F(CTAPicturesTest, EveryKindWearsAPictureOfItsOwn) {
    IconArt::Register();
    CTAArt::Register();
    std::set<std::string> paths;
    std::set<uint32_t> pictures;
    for (const UICTAController::ConditionalCTADefinition& d : UICTAController::DefaultDefinitions()) {
        SCOPED_TRACE(engine::EnumName(d.ctaType));
        auto picture = tw::test::Picture(d.icon);
        ASSERT_TRUE(picture);
        paths.insert(d.icon);
        pictures.insert(tw::test::PixelHash(*picture));
    }
    EXPECT_EQ(paths.size(), engine::EnumCount<C>());
    EXPECT_EQ(pictures.size(), engine::EnumCount<C>());
    EXPECT_FALSE(tw::test::Picture(std::string(CTAArt::kFolder) + "Nope"));
}

// A reset to a new game destroys every screen and shows the main screen again: the HUD and its
// strips come back with it as the start made them, the column's minute's check runs again and a
// prompt that is due shows, and won items fly into the new HUD's buttons.
TEST_F(CTATest, TheHUDAndThePromptsComeBackAfterAGameReset) {
    UIScreenManager* screens = UIScreenManager::Instance.get();
    auto loaded = [screens] {
        return std::set<std::string>(screens->LoadedScreenNames().begin(), screens->LoadedScreenNames().end());
    };
    const std::set<std::string> started = loaded();
    ASSERT_TRUE(started.count(ScreenNames::UIHUDController));
    // The settings' reset replays the tutorials, the test menu's skips them; one after the other.
    for (bool skipTutorial : {false, true}) {
        SCOPED_TRACE(skipTutorial ? "skipping the tutorials" : "with the tutorials");
        SaveSystem::DestructiveGameReset(skipTutorial);
        for (int i = 0; i < 200; ++i) {
            Frames(1, 0.05);
            engine::WorkerThreads::JoinAll();
        }
        ASSERT_TRUE(SceneController::IsMainScene());
        EXPECT_EQ(loaded(), started);
        ASSERT_NE(UIHUDController::Instance.get(), nullptr);
        InventoryPop* pop = ResourceManager::inventoryPop.get();
        ASSERT_NE(pop, nullptr);
        for (const auto& target : pop->tweenPopLocations) EXPECT_TRUE(target) << "a flight's target on the new HUD";
        EXPECT_TRUE(pop->GetKillfeedRootForOrientation());

        prompts = UICTAController::Instance.get();
        ASSERT_NE(prompts, nullptr) << "the rebuilt main screen has the column again";
        Unlock(1);
        RecordsController::SetRecord(Record::ChestsOpened, 15);
        Frames(61, 1.0);
        EXPECT_FALSE(Shown().empty()) << "the minute's check runs after the reset";
    }
}
} // namespace
