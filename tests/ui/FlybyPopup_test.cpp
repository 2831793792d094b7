// The flyby message in the booted game: its texts and redirect per missing block, the caller's
// own texts, the time it stays, and the "Flyby" click block, which is let go however a flyby
// leaves and is kept while another flyby still waits or flies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "mining/BootedGame.h"
#include "support/EngineTest.h"
#include "ui/FlybyPopup.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"
#include "support/TestScreens.h"

using namespace engine;

namespace {

using tw::test::RegisterTestScreen;

// Sends flybys through the popup queue of a booted game and runs frames until they have left. A
// flyby gets its texts and redirect when it is constructed, holds the click block from the moment
// it is queued, and may leave the player on another screen once it has gone. The tests therefore
// watch the queue, the active screen and the click block from outside. Blocker is an empty popup
// that serves to push a flyby out of the queue.
struct Blocker : PopupView {};

class FlybyTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        manager = UIScreenManager::Instance.get();
        ResourceManager::Init();
        // Read after Init and then asserted, so that a test body does not run with a null queue.
        queue = ResourceManager::PopupViewController.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(queue, nullptr);
    }
    // Frames until the flyby shown has left the queue; the game seconds that took.
    double FlyUntilGone(int maxFrames = 600) {
        const double start = Time::timeAsDouble;
        // Runs one frame at a time, so the result is good to about a frame. The limit of 600
        // frames, ten seconds at 60 frames a second, ends the loop if a popup does not leave.
        for (int i = 0; i < maxFrames && queue->PopupActive(); ++i) Frames(1);
        return Time::timeAsDouble - start;
    }
    // Builds the expected text from the same terms and parameters, so the table follows the
    // translations instead of repeating their wording.
    static std::string Text(const char* term, const std::string& block = "", const std::string& action = "") {
        return LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation(term),
                                                    {{"BLOCK", block}, {"ACTION", action}});
    }

    UIScreenManager* manager = nullptr;
    PopupViewController* queue = nullptr;
};

TEST_F(FlybyTest, TextsAndRedirectFollowTheMissingBlock) {
    RegisterTestScreen(ScreenNames::StoreScreen, true);
    RegisterTestScreen(ScreenNames::BiomeScreen, true);
    RegisterTestScreen(ScreenNames::ChestScreen, false);
    const auto name = [](BlockIndex b) { return Localizer::GetLocalString(b); };
    struct Case {
        const char* label;
        BlockIndex block;
        std::string message;
        const char* screen;  // where it takes the player; null: nowhere
        // Set where the redirect must also select the tab at index 2. It is looked at only when
        // the row names a screen.
        bool tab2;
    };
    // The rows also fix which rule wins. RefinedWaste is a special block but expects the teleport
    // biome's text, so the biome must be considered before the generic mob text that CircadianDust
    // gets. Gunpowder is told apart from that generic case by its own mob name.
    const Case cases[] = {
        {"ender pearls", BlockIndex::EnderPearl, Text("UI_POPUP/FLYBY_NOTENOUGH_BODYENDERPEARL"), ScreenNames::BiomeScreen, true},
        {"runic", BlockIndex::Runic, Text("UI_POPUP/FLYBY_NOTENOUGH_BODYRUNIC"), ScreenNames::StoreScreen, true},
        {"a teleport biome's block", BlockIndex::Uranium,
         Text("UI_POPUP/FLYBY_NOTENOUGH_TELEPORTBIOME", name(BlockIndex::Uranium)), nullptr, false},
        {"a special block of a teleport biome", BlockIndex::RefinedWaste,
         Text("UI_POPUP/FLYBY_NOTENOUGH_TELEPORTBIOME", name(BlockIndex::RefinedWaste)), nullptr, false},
        {"a boss soul", BlockIndex::BunnySoul, Text("UI_POPUP/FLYBY_NOTENOUGH_BOSS", name(BlockIndex::BunnySoul)), nullptr,
         false},
        {"an ordinary block", BlockIndex::Dirt, Text("UI_POPUP/FLYBY_NOTENOUGH_BODYBLOCKS", name(BlockIndex::Dirt)),
         ScreenNames::ChestScreen, false},
        {"gunpowder", BlockIndex::Gunpowder,
         Text("UI_POPUP/FLYBY_NOTENOUGH_BODYMOB", name(BlockIndex::Gunpowder),
              LocalizationManager::GetTranslation("UI_POPUP/FLYBY_NOTENOUGH_MOBCREEP")),
         nullptr, false},
        {"another special block", BlockIndex::CircadianDust,
         Text("UI_POPUP/FLYBY_NOTENOUGH_BODYMOB", name(BlockIndex::CircadianDust),
              LocalizationManager::GetTranslation("UI_POPUP/FLYBY_NOTENOUGH_MOBGENERIC")),
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A redirect leaves its screen open, so each row goes back to the root first; otherwise a
        // row without a redirect would end on the previous row's screen.
        manager->BackToRoot();
        Frames(2);
        auto flyby = std::make_shared<FlybyPopup>(c.block, 0.5f);
        EXPECT_EQ(flyby->title, LocalizationManager::GetTranslation("UI_POPUP/FLYBY_NOTENOUGH_TITLE"));
        EXPECT_EQ(flyby->message, c.message);
        // Catches a parameter that was not filled in, since its placeholder would still stand in
        // the text with this opening.
        EXPECT_EQ(flyby->message.find("{["), std::string::npos);
        queue->ShowPopup(flyby, false);
        FlyUntilGone();
        // The redirect is checked two frames after the queue has emptied, which gives the new
        // screen time to become the active one.
        Frames(2);
        EXPECT_EQ(manager->GetActiveScreenName(), c.screen ? c.screen : ScreenNames::Main);
        if (c.screen && c.tab2) {
            auto* tabs = manager->GetScreenComponent<UITabbedWindow>();
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(tabs->m_lastIndex, 2);
        }
    }
}

TEST_F(FlybyTest, ACallersMessageNeverRedirectsAndLeavesAboutItsDurationAndThreeQuartersAfterItsStart) {
    RegisterTestScreen(ScreenNames::ChestScreen, false);
    struct Case {
        float duration;
    };
    // Two lengths show that the stay follows the duration given and that the extra time on top of
    // it is fixed.
    for (const Case& c : {Case{2.5f}, Case{1.0f}}) {
        SCOPED_TRACE(c.duration);
        auto flyby = std::make_shared<FlybyPopup>("Not yet", "Come back later", c.duration);
        EXPECT_FALSE(flyby->runicRedirect || flyby->chestRedirect || flyby->prestigeRedirect);
        queue->ShowPopup(flyby, false);
        // A duration of 2.5 s should give 3.25 s and one of 1.0 s should give 1.75 s. The check
        // allows two and a half frames either way, because time is measured in whole frames.
        const double stayed = FlyUntilGone();
        // 0.25 s wait, 0.2 s delay, 0.3 s exit, and the pass that takes it off.
        EXPECT_NEAR(stayed, c.duration + 0.75, 2.5 / 60);
        EXPECT_EQ(manager->GetActiveScreenName(), ScreenNames::Main);
        EXPECT_FALSE(manager->ClickBlockerActive());
    }
}

// A flight holds its popup: nothing else need keep it, and it is let go when the flight ends.
TEST_F(FlybyTest, TheFlightKeepsItsPopupUntilItHasLeft) {
    auto flyby = std::make_shared<FlybyPopup>("T", "M", 0.5f);
    // A weak pointer lets the test watch the popup without keeping it alive. The shared one is
    // moved into the queue on the next line, so the test holds no reference of its own.
    const std::weak_ptr<FlybyPopup> watch = flyby;
    queue->ShowPopup(std::move(flyby), false);
    // Twenty frames are a third of a second, past the 0.25 s wait and well before the end of the
    // flight.
    Frames(20);  // flying
    // The forced popup takes the flyby's place, so from here nothing but the running flight can
    // keep the flyby alive.
    queue->ShowPopup(std::make_shared<Blocker>(), true);
    EXPECT_FALSE(watch.expired());
    EXPECT_TRUE(manager->ClickBlockerActive());  // its flight runs: released only at the exit
    // Two seconds, more than the 1.25 s a flyby of 0.5 s takes from start to end, so the flight is
    // over and both the popup and the click block must have been let go.
    Frames(120);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(manager->ClickBlockerActive());
}

// The block is taken on queueing, not on take-off, so it must also be given back when no flight
// ever starts. Each row removes the flyby in a different way before a frame has run.
TEST_F(FlybyTest, AFlybyThatNeverFliesLetsGoOfTheClickBlock) {
    struct Case {
        const char* name;
        void (*leave)(PopupViewController* queue);
    };
    const Case cases[] = {
        {"replaced by a forced popup before its first pass",
         [](PopupViewController* q) { q->ShowPopup(std::make_shared<Blocker>(), true); }},
        {"waiting when the queue goes with its scene",
         [](PopupViewController* q) { Object::Destroy(q->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew for each row instead of using the fixture's pointer, because a row may
        // destroy the queue's object. If none is left, a new one is made.
        PopupViewController* q = ResourceManager::PopupViewController.get();
        if (!q) q = GameObject::Create("GUI_popup")->AddComponent<PopupViewController>();
        q->ShowPopup(std::make_shared<FlybyPopup>("T", "M", 1.0f), false);
        // Checked with no frame run since the show, which proves that queueing alone turns the
        // block on.
        EXPECT_TRUE(manager->ClickBlockerActive());
        c.leave(q);
        Frames(2);
        EXPECT_FALSE(manager->ClickBlockerActive());
        // The count is shared by all flybys, so a hold left behind by this row would show here as
        // a number above zero.
        EXPECT_EQ(FlybyPopup::HoldingCount(), 0);
        ResourceManager::FindGUI();
    }
}

// Two flybys in a row: the first one leaving does not free the taps while the second flies.
TEST_F(FlybyTest, TapsStayBlockedUntilTheLastQueuedFlybyHasLeft) {
    queue->ShowPopup(std::make_shared<FlybyPopup>(BlockIndex::Dirt, 0.5f), false);
    queue->ShowPopup(std::make_shared<FlybyPopup>(BlockIndex::Runic, 0.5f), false);
    // The first flyby is the active one and is not counted, so only the second is waiting.
    EXPECT_EQ(queue->popupQueue.size(), 1u);
    int framesBlocked = 0;
    while (queue->PopupActive() && framesBlocked < 600) {
        // Asked before every frame, so the hand-over from the first flyby to the second is covered
        // too; a block dropped for a single frame there would fail.
        EXPECT_TRUE(manager->ClickBlockerActive()) << "frame " << framesBlocked;
        Frames(1);
        ++framesBlocked;
    }
    // Each flyby takes 0.5 + 0.75 = 1.25 s, or 75 frames, so the two take about 150 one after the
    // other. Six frames of slack cover the passes between them.
    EXPECT_NEAR(framesBlocked, 2 * 1.25 * 60, 6);
    Frames(1);
    EXPECT_FALSE(manager->ClickBlockerActive());
}

} // namespace
