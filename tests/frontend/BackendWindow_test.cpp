// The backend session in the window, against the backend embedded in the game: a fresh start logs
// in and reaches the main scene, leaving writes the cloud copy, and after the local saves are
// lost the copy comes back (silently, or through the recovery question when this device's game
// holds a purchase the copy lacks); and a required update shows its notice over the game.
// Screenshots go to $TW_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/CloudRecovPopup.h"
#include "backend/PFAuthController.h"
#include "backend/VersionPopup.h"
#include "WindowTest.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "platform/Backend.h"
#include "platform/LocalServices.h"
#include "platform/Service.h"
#include "save/MobileSaveSystem.h"
#include "support/FakeBackend.h"
#include "ui/PopupViewController.h"

namespace {

namespace fs = std::filesystem;

class BackendWindowTest : public tw::test::WindowTest {
protected:
    // The game starts again on the same data folder, as a new run of the program would.
    void Restart() {
        FreshGame();
        BiomeController::Init();
        engine::Graphics::SetRenderer(&window);
    }
    // A click at a point of the legacy layer (top-left origin), past the tap speed limit.
    void ClickGui(engine::Vector2 at) { ClickAt(static_cast<int>(at.x), static_cast<int>(at.y), 6); }
    // Taps the block until `count` blocks have broken.
    void Mine(int count) {
        const engine::Vector2 block = TapClickArea::BlockRect().center();
        for (int hits = 0; hits < 2000 && RecordsController::GetDoubleRecord(Record::LifetimeBlocksBroken) < count; ++hits)
            ClickGui(block);
    }
    // Plays a first game that breaks `blocks` blocks, then leaves it; its local saves are then lost.
    double PlayLeaveAndLoseTheLocalSaves(int blocks) {
        platform::InstallLocalServices(dataDir);
        EXPECT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        EXPECT_TRUE(PFAuthController::IsClientLoggedIn()) << "a fresh start logs in";
        Mine(blocks);
        const double collected = RecordsController::GetDoubleRecord(Record::LifetimeBlocks);
        EXPECT_GE(collected, blocks);
        Step(60);
        engine::Application::NotifyPause(true);  // leaving: the local save and the cloud copy
        engine::WorkerThreads::JoinAll();
        Step(2);
        bool stored = false;
        platform::Service<platform::Backend>::Get().GetUserData(
            {"saveData"}, [&stored](const auto& data) { stored = data.count("saveData") > 0; }, nullptr);
        for (int i = 0; i < 5 && !stored; ++i) Step(1);
        EXPECT_TRUE(stored) << "the cloud copy was written";
        for (const auto& f : MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName)) fs::remove(f.path);
        return collected;
    }
};

TEST_F(BackendWindowTest, LostLocalSavesComeBackFromTheCloud) {
    const double collected = PlayLeaveAndLoseTheLocalSaves(3);

    // Nothing on this device the copy lacks: the copy is simply the game again.
    Restart();
    platform::InstallLocalServices(dataDir);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(30);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), collected);
    EXPECT_EQ(PopupViewController::Find()->currentView, nullptr) << "nothing to ask";
    Shot("cloud-restored-silently.png");

    // The same copy, but this device's game bought something the copy does not hold: asked.
    for (const auto& f : MobileSaveSystem::ListNewestFirst(dataDir, &MobileSaveSystem::IsSaveFileName)) fs::remove(f.path);
    Restart();
    platform::InstallLocalServices(dataDir);
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 1);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(60);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), 0.0);
    PopupViewController* queue = PopupViewController::Find();
    ASSERT_NE(queue, nullptr);
    auto* question = dynamic_cast<CloudRecovPopup*>(queue->currentView.get());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title, "Save Conflict");
    Shot("cloud-recovery-question.png");
    ClickGui(question->yesButton->rect.center());
    Step(60);  // the fade, then the load
    EXPECT_EQ(queue->currentView, nullptr);
    EXPECT_EQ(RecordsController::GetDoubleRecord(Record::LifetimeBlocks), collected) << "the progress is back";
    Shot("cloud-recovered.png");
}

TEST_F(BackendWindowTest, ARequiredUpdateCannotBeDismissed) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    backend.functions["VersionCheck"] = [](const std::string&) {
        return platform::Backend::FunctionResult{
            std::nullopt, R"({"UpdateAvailable":true,"latest":"4.19.0","force-list":["4.18.2","4.18.3"],)"
                          R"("latest-text":"This version can no longer reach the mine: please update to keep playing.","unixtime":1767225600})"};
    };
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(60);
    PopupViewController* queue = PopupViewController::Find();
    ASSERT_NE(queue, nullptr);
    auto* notice = dynamic_cast<VersionPopup*>(queue->currentView.get());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->requiredUpdate);
    Shot("version-required.png");
    // Where an optional notice has Dismiss, and outside the popup: it stays.
    ClickGui({270, 700});
    ClickGui({20, 20});
    Step(10);
    EXPECT_EQ(queue->currentView.get(), notice);
}

} // namespace
