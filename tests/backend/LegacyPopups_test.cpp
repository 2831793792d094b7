// The two legacy popups of the backend session: the steps of the cloud-recovery question, the
// buttons that wait for each step's entry, and the update notice's text, layout and buttons.
#include <gtest/gtest.h>

#include "CloudSaveTest.h"
#include "backend/CloudRecovPopup.h"
#include "backend/PFCloudSave.h"
#include "backend/PFVersionCheck.h"
#include "backend/VersionPopup.h"
#include "core/StandInCalls.h"
#include "engine/Log.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataStore.h"
#include "support/LogCount.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/ui/Localization.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "support/FakeBrowser.h"
#include "ui/PopupViewController.h"

namespace {

using engine::LocalizationManager;

// Tests that only check steps, texts or layout build the popup directly. Those that need taps and
// drawing boot the game first and use its popup queue.
class LegacyPopupsTest : public tw::test::CloudSaveTest {
protected:
    // A failed boot is noted with EXPECT because ASSERT cannot be used in a function that returns
    // a value. Callers therefore check the queue for null before using it.
    PopupViewController* Boot() {
        EXPECT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        return PopupViewController::Find();
    }
    // A tap at the middle of a rectangle of the legacy layer (top-left origin).
    void Tap(engine::Rect r) {
        // The class name is needed because this overload hides the inherited Tap. The y is turned
        // round for an origin at the bottom: on a screen 800 high, a middle at 300 becomes 500.
        EngineTest::Tap(r.x + r.width / 2, static_cast<float>(engine::Screen::height) - (r.y + r.height / 2));
        engine::Input::BeginFrame();
    }
    static bool Drawn(const std::string& text) {
        // Looks at the last frame only and wants the whole text to match, so a frame has to run
        // after a popup is shown or changed.
        for (const auto& cmd : engine::Graphics::LastFrame().Commands())
            if (cmd.kind == engine::DrawCommand::Kind::Text && cmd.text == text) return true;
        return false;
    }
};

TEST_F(LegacyPopupsTest, TheRecoveryQuestionAsksWhetherThePlayerIsSure) {
    struct Case {
        const char* presses;  // Y and N in order
        bool twoSteps;
        int confirmed, denied;
    };
    // No moves back and forth between the question and the sure step, and Yes settles whichever is
    // up. "NNNY" goes question, sure, question, sure, so its Yes confirms the refusal. Without the
    // sure step the first No denies at once.
    for (const Case& c : {Case{"Y", true, 1, 0}, Case{"NY", true, 0, 1}, Case{"NNY", true, 1, 0}, Case{"NNNY", true, 0, 1},
                          Case{"N", false, 0, 1}, Case{"Y", false, 1, 0}}) {
        SCOPED_TRACE(std::string(c.presses) + (c.twoSteps ? "" : " without the sure step"));
        int confirmed = 0, denied = 0;
        // The callback for refusing comes first, the one for loading second.
        CloudRecovPopup popup([&denied] { ++denied; }, [&confirmed] { ++confirmed; });
        popup.showConfimStep = c.twoSteps;
        for (const char* p = c.presses; *p; ++p) {
            if (*p == 'Y') popup.OnYes();
            else popup.OnNo();
        }
        EXPECT_TRUE(popup.popUpComplete);
        EXPECT_EQ(confirmed, c.confirmed);
        EXPECT_EQ(denied, c.denied);
    }

    // The steps' texts and sounds; each blocks the buttons until its entry has ended.
    CloudRecovPopup popup(nullptr, nullptr);
    EXPECT_EQ(popup.title, LocalizationManager::GetTranslation("UI_POPUP/CLOUDRECOV_TITLE"));
    // Set by hand as if the entry had ended, so that a value below 1 after the press shows that a
    // new entry has started.
    popup.messageRect->alpha = 1;
    popup.OnNo();
    EXPECT_TRUE(popup.areYouSurePopup);
    EXPECT_EQ(popup.title, LocalizationManager::GetTranslation("UI_POPUP/RESPONSE_AREUSURE"));
    EXPECT_EQ(popup.message, LocalizationManager::GetTranslation("UI_POPUP/CLOUDRECOV_OVERWRITE"));
    EXPECT_EQ(popup.popupJingle, ResourceManager::AudioLabel::GenericError);
    EXPECT_LT(popup.messageRect->alpha, 1.0f);
    // No in the sure step goes back to the question under another title. Nothing has been decided,
    // so the popup stays open and neither callback is due.
    popup.OnNo();
    EXPECT_FALSE(popup.areYouSurePopup);
    EXPECT_EQ(popup.title, LocalizationManager::GetTranslation("UI_POPUP/CLOUDRECOV_RETRYTITLE"));
    EXPECT_FALSE(popup.popupJingle.has_value());
    EXPECT_FALSE(popup.popUpComplete);
}

TEST_F(LegacyPopupsTest, TheConflictQuestionLoadsTheCopyOrOverwritesIt) {
    LogIn();
    const std::string copy = CopyFurtherOn(4, 0);
    const int32_t levels = GameData::pickaxeLevels[0];
    // Read and decoded once; the popups built from it below share the same unchangeable record.
    auto record = std::make_shared<const EncryptPrefs>(*PFCloudSave::ReadServerRecord(copy));

    StandInCalls::Clear();
    // Earlier log lines would be counted too, and exactly one load is expected below.
    engine::Debug::ClearCaptured();
    PFCloudSave::ConflictPopup(record)->OnYes();
    EXPECT_EQ(tw::test::LoggedCount(tw::test::kRecoveredLoad), 1);
    EXPECT_EQ(GameData::pickaxeLevels[0], levels + 4);

    // Undoes the load, so that the device's game and the copy differ again by four levels and the
    // written record shows which of them won.
    GameData::pickaxeLevels[0] = levels;
    auto popup = PFCloudSave::ConflictPopup(record);
    EXPECT_EQ(popup->title, "Save Conflict");
    popup->OnNo();
    popup->OnYes();
    Settle();
    ASSERT_EQ(backend->userData.count("saveData"), 1u) << "the game on this device overwrites the copy";
    const auto written = PFCloudSave::ReadServerRecord(*SecurityController::Base64Decode(backend->userData["saveData"]));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written->pickaxeLevels)[0], levels);
}

TEST_F(LegacyPopupsTest, TheButtonsWaitForTheEntryToEnd) {
    PopupViewController* queue = Boot();
    ASSERT_NE(queue, nullptr);
    int confirmed = 0;
    auto popup = std::make_shared<CloudRecovPopup>(nullptr, [&confirmed] { ++confirmed; });
    queue->ShowPopup(popup, true);
    Frames(1);
    const double picks = GameData::currentPicks;
    // If the button did not lie over the block, unchanged picks would prove nothing about taps
    // passing through the popup.
    ASSERT_TRUE(TapClickArea::BlockRect().Contains(popup->yesButton->rect.center())) << "the button lies over the block";
    Tap(popup->yesButton->rect);
    EXPECT_EQ(confirmed, 0) << "still flying in";
    RunFor(0.5);
    EXPECT_EQ(popup->messageRect->alpha, 1.0f);
    EXPECT_TRUE(Drawn(popup->title));
    Tap(popup->yesButton->rect);
    // Exactly 1: the tap made during the entry was dropped, not kept and carried out later.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(GameData::currentPicks, picks) << "the taps were the popup's, not the block's";
    Frames(2);
    EXPECT_EQ(queue->CurrentPopupType(), nullptr) << "closed";
}

TEST_F(LegacyPopupsTest, TheNoticeTextHasAtMostFourWordsALine) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A space follows each word and a line ends after the fourth. A word ending in a colon ends
    // its line at once, without the space, and a line break in the text starts the count anew.
    // Empty text counts as one empty word, hence a space and a break.
    for (const Case& c : {Case{"one two three four five six", "one two three four \nfive six \n"},
                          Case{"New: faster mining", "New:\nfaster mining \n"},
                          Case{"a b\nc d e f g", "a b \nc d e f \ng \n"}, Case{"", " \n"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(VersionPopup::WrapMessage(c.in), c.out);
    }
}

TEST_F(LegacyPopupsTest, ARequiredUpdateHasNoDismissAndItsUpdateButtonSitsLowerAndNarrower) {
    const VersionPopup optional("5.0.0", "", false), required("5.0.0", "Please update", true);
    EXPECT_EQ(optional.title, LocalizationManager::ApplyParameters(LocalizationManager::GetTranslation("UI_POPUP/UPDATE_TITLE"),
                                                                   {{"VERSION", "5.0.0"}}));
    // An empty message stands for the standard text, which is wrapped in the same way as a given
    // one.
    EXPECT_EQ(optional.message, VersionPopup::WrapMessage(LocalizationManager::GetTranslation("UI_POPUP/UPDATE_BODY")));
    EXPECT_LT(required.bottomButton->rect.width, optional.bottomButton->rect.width);
    EXPECT_GT(required.messageRect->rect.height, optional.messageRect->rect.height);
    EXPECT_GT(required.bottomButton->rect.y, optional.topButton->rect.y);

    PopupViewController* queue = Boot();
    ASSERT_NE(queue, nullptr);
    PFVersionCheck::ShowVersionPopup(true, "5.0.0", "Please update");
    // This call is dropped, not queued: the notice checked below is still the required one,
    // without a dismiss button.
    PFVersionCheck::ShowVersionPopup(false, "5.0.1", "");  // not stacked behind the one shown
    EXPECT_TRUE(queue->popupQueue.empty());
    RunFor(1.0);
    auto* shown = dynamic_cast<VersionPopup*>(queue->currentView.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Drawn(shown->updateBtnTxt));
    EXPECT_FALSE(Drawn(shown->DismissBtnTxt));
    // Installed before the tap, so that the opened page is recorded.
    auto& browser = tw::test::FakeBrowser::Install();
    Tap(shown->bottomButton->rect);
    EXPECT_EQ(browser.opened, std::vector<std::string>{std::string(GameData::StorePageURL)}) << "the store page";
    EXPECT_EQ(analytics->Count("VersionPopup"), 1);
    Frames(2);
    // Opening the store does not close a required notice; only ClearVersionPopup takes it down.
    EXPECT_EQ(queue->currentView.get(), shown) << "a required update stays";
    PFVersionCheck::ClearVersionPopup();
    Frames(2);
    EXPECT_EQ(queue->currentView, nullptr);

    // A notice that is not required can be dismissed.
    PFVersionCheck::ShowVersionPopup(false, "5.0.1", "");
    RunFor(1.0);
    shown = dynamic_cast<VersionPopup*>(queue->currentView.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Drawn(shown->DismissBtnTxt));
    // The top button is the dismissal here, which a required notice does not draw.
    Tap(shown->topButton->rect);
    Frames(2);
    EXPECT_EQ(queue->currentView, nullptr);
    // The earlier tap on the required notice sent the first event, so the dismissal is the second
    // and the last in the list.
    ASSERT_EQ(analytics->Count("VersionPopup"), 2);
    EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.at("content")), "Dismiss");
}

} // namespace
