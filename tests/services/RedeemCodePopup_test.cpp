// The legacy redeem box in the booted game, as the test menu opens it: where it stands, the entry
// that a tap on the field opens (twelve characters at most, the submit button waiting for one), a
// service code that closes it at once, the dots that grow every 26 passes while the server
// answers, "X_X" or the success text for their time before it closes, the ways out (cancel, the
// back key, not while the server answers), and its hidden egg in the egg hunt.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/ui/Localization.h"
#include "events/EventSchedule.h"
#include "events/UIFestiveEggPopup.h"
#include "mining/BootedGame.h"
#include "services/RedeemCodePopup.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataEvents.h"
#include "support/EngineTest.h"
#include "support/FakeMakerWebApi.h"
#include "ui/GUIextensions.h"
#include "ui/InputController.h"
#include "ui/PopupViewController.h"
#include "ui/mainGUI.h"

namespace {

using engine::Rect;
using tw::test::FakeMakerWebApi;

// Each test drives the box through taps, typed text and passing frames, then reads its public
// fields, the popup queue and the text of the last drawn frame. A typed code goes from the
// on-screen keyboard into the box, and from there either to a service code or to the fake web API,
// which can hold its answer back. Tests that need the whole path open the box through the queue,
// while the layout test builds it alone. Time matters throughout: animations, dots and results
// only move on as frames run.
class RedeemCodePopupTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size is set before the boot, and the expected panel heights below are shares of
        // these 960 pixels.
        engine::Screen::SetSize(540, 960);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        api = &FakeMakerWebApi::Install();
        queue = PopupViewController::Find();
        ASSERT_NE(queue, nullptr);
    }
    // A new box shown, its entry animation over.
    std::shared_ptr<RedeemCodePopup> Open() {
        // The test holds its own reference, so the box's fields can still be read after the queue
        // has dropped it.
        auto box = std::make_shared<RedeemCodePopup>();
        queue->ShowPopup(box, true);
        RunFor(0.6);
        EXPECT_EQ(Shown(), box.get());
        return box;
    }
    // The cast gives null both when nothing is shown and when a popup of another type is, so null
    // only means that no redeem box is up.
    RedeemCodePopup* Shown() const { return dynamic_cast<RedeemCodePopup*>(queue->currentView.get()); }
    void TapAt(const std::shared_ptr<PopupView::TweenRect>& part) {
        // The rectangle is read at the moment of the tap, because the panel and its buttons move
        // when the entry opens.
        const Rect r = part->rect;
        TapGui(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Taps the field, waits for the entry to open and types.
    void Enter(const std::shared_ptr<RedeemCodePopup>& box, const std::string& typed) {
        TapAt(box->textField);
        RunFor(0.5);
        engine::TouchScreenKeyboard::FeedText(typed);
        Frames(1);
    }
    // Compares whole texts against the last rendered frame, so a frame must have run since the
    // change being checked.
    static bool Draws(const std::string& text) {
        for (const auto& c : engine::Graphics::LastFrame().Commands())
            if (c.text == text) return true;
        return false;
    }
    static std::string Term(const char* term) { return engine::LocalizationManager::GetTranslation(term); }

    FakeMakerWebApi* api = nullptr;
    PopupViewController* queue = nullptr;
};

TEST_F(RedeemCodePopupTest, ThePanelTakesItsShareOfThePortraitOrLandscapeScreen) {
    struct Case {
        const char* name;
        int width, height;
        bool landscape;
        Rect panel;
    };
    // Portrait: 10% and 80% of 540 give x 54 and width 432, 18% and 24% of 960 give y 172.8 and
    // height 230.4. Landscape: the GUI area is 0.4 * 960 = 384 wide, and a panel of that width
    // centred on the screen starts at (960 - 384) / 2 = 288; 18% and 24% of 600 give 108 and 144.
    for (const Case& c : {Case{"portrait", 540, 960, false, {54, 172.8f, 432, 230.4f}},
                          Case{"landscape", 960, 600, true, {288, 108, 384, 144}}}) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.width, c.height);
        GUIextensions::IsLandscape = c.landscape;
        mainGUI::MainGUIArea = {0, 0, c.landscape ? 0.4f * c.width : static_cast<float>(c.width), static_cast<float>(c.height)};
        // Built only after the screen size, orientation and GUI area are set, because the
        // constructor lays out the panel from them.
        RedeemCodePopup box;
        const Rect& panel = box.backgroundRect->rect;
        for (auto [got, want] : {std::pair{panel.x, c.panel.x}, {panel.y, c.panel.y}, {panel.width, c.panel.width},
                                 {panel.height, c.panel.height}})
            EXPECT_NEAR(got, want, 1e-3f);
        // Title, field and the buttons below it lie in the panel, one under the other.
        for (const auto& part : {box.titleRect, box.textField, box.redeemButton, box.cancelButton, box.eggLoc}) {
            const Rect& r = part->rect;
            EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.xMax() <= panel.xMax() + 1e-3f && r.yMax() <= panel.yMax());
        }
        EXPECT_LE(box.titleRect->rect.yMax(), box.textField->rect.y);
        EXPECT_LE(box.textField->rect.yMax(), box.cancelButton->rect.y);
        // The title's size follows the GUI area and not the screen: floor(32 * 540 / 640) = 27 in
        // portrait, floor(32 * 384 / 640) = 19 in landscape.
        EXPECT_FLOAT_EQ(box.titleStyle.fontSize, std::floor(32 * mainGUI::MainGUIArea.width / 640));
        EXPECT_EQ(box.title, Term("UI_POPUP/BVX_ENTER_TITLE"));
        EXPECT_NE(box.title, "UI_POPUP/BVX_ENTER_TITLE") << "a text, not its term";
    }
}

TEST_F(RedeemCodePopupTest, TheFieldOpensTheEntryAndRefusesAThirteenthCharacter) {
    auto box = Open();
    EXPECT_TRUE(Draws(Term("UI_POPUP/BVX_ENTER_INFO")));
    EXPECT_FALSE(Draws(Term("UI_POPUP/RESPONSE_SUBMIT"))) << "the submit button comes with the entry";
    const float closedHeight = box->backgroundRect->rect.height;

    TapAt(box->textField);
    EXPECT_TRUE(InputController::IsKeyboardShowing()) << "the tap brought the keyboard up";
    RunFor(0.5);
    // The open panel is 0.3 * 960 = 288 high, against 230.4 while closed.
    EXPECT_FLOAT_EQ(box->backgroundRect->rect.height, 0.3f * 960) << "the panel grew from " << closedHeight;
    EXPECT_EQ(box->redeemButton->alpha, 1.0f);
    EXPECT_GT(box->cancelButton->rect.y, box->redeemButton->rect.yMax()) << "cancel moved below submit";
    EXPECT_TRUE(Draws(Term("UI_POPUP/RESPONSE_SUBMIT")));

    // Submitting nothing does nothing (but the keyboard goes down, as at any tap beside the field).
    TapAt(box->redeemButton);
    EXPECT_FALSE(box->processingCode);
    EXPECT_TRUE(api->requests.empty());

    // The tap on the submit button took the keyboard down, so the field has to be tapped again
    // before typing.
    TapAt(box->textField);
    engine::TouchScreenKeyboard::FeedText("ABCDEFGHIJKL");
    Frames(1);
    EXPECT_EQ(box->inputString, "ABCDEFGHIJKL");
    engine::TouchScreenKeyboard::FeedText("M");
    Frames(1);
    EXPECT_EQ(box->inputString, "ABCDEFGHIJKL") << "a thirteenth character is refused";
    // Both arrive before the next frame and must be applied in order: twelve characters become
    // eleven, which leaves room for the Z.
    engine::TouchScreenKeyboard::FeedBackspace();
    engine::TouchScreenKeyboard::FeedText("Z");
    Frames(1);
    EXPECT_EQ(box->inputString, "ABCDEFGHIJKZ");
}

TEST_F(RedeemCodePopupTest, AServiceCodeClosesTheBoxWithoutDotsOrARequest) {
    auto box = Open();
    Enter(box, "mibsolte");
    TapAt(box->redeemButton);
    Frames(2);
    EXPECT_FALSE(box->processingCode);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(api->requests.empty());
    EXPECT_FALSE(InputController::IsKeyboardShowing()) << "the keyboard went with it";
}

TEST_F(RedeemCodePopupTest, TheDotsGrowEvery26PassesUntilTheAnswerThenTheResultShowsForItsTime) {
    // The genuine answer below is signed for this same player; with another id it would not pass
    // as genuine.
    GameData::setUserID("player-3");
    struct Case {
        const char* name;
        bool genuine;
        std::string shown;
        double seconds;
    };
    for (const Case& c : {Case{"failure", false, "X_X", RedeemCodePopup::kFailureSeconds},
                          Case{"success", true, Term("UI_POPUP/NET_STATUS_SUCCESS"), RedeemCodePopup::kSuccessSeconds}}) {
        SCOPED_TRACE(c.name);
        // Holding the answer keeps the box in its waiting state for as long as the dots are being
        // counted.
        api->hold = true;
        api->answer = [&c](const FakeMakerWebApi::Request& r) {
            // The success case names an item type that grants nothing, so the box reports success
            // without a reward popup getting in the way. The failure is a 400 with an error
            // header.
            return c.genuine ? FakeMakerWebApi::Signed(r, R"({"item":"nosuchtype"})", "player-3")
                             : platform::MakerWebApi::Response{400, {{"x-brelvox-error", "CODE_EXPIRED"}}, "{}", ""};
        };
        auto box = Open();
        Enter(box, "SPRING25");
        TapAt(box->redeemButton);
        ASSERT_TRUE(box->processingCode);
        EXPECT_EQ(box->title, Term("UI_POPUP/BVX_NET_STATUS"));
        EXPECT_FALSE(InputController::IsKeyboardShowing());
        // Two passes a frame: 13 frames to a dot, from "." to four and round again.
        for (const char* dots : {"..", "...", "....", "."}) {
            // Twelve frames are 24 passes, still short of 26, so the old dots must stand; the
            // thirteenth frame completes the count.
            Frames(12);
            EXPECT_NE(box->dots, dots);
            Frames(1);
            EXPECT_EQ(box->dots, dots);
        }
        EXPECT_TRUE(Draws("."));
        // The back key waits for the answer.
        EXPECT_TRUE(box->OnBack());
        Frames(2);
        EXPECT_EQ(Shown(), box.get());

        api->Release();
        // The workers are joined before the frames run, so the answer has arrived by the time the
        // main thread looks for it, however slow the machine is.
        engine::WorkerThreads::JoinAll();
        Frames(2);
        EXPECT_EQ(box->dots, c.shown);
        EXPECT_EQ(box->dot_counter, -1) << "the dots stopped";
        // Checks the closing time from both sides: still up 0.1 s before the end, gone 0.1 s after
        // it.
        RunFor(c.seconds - 0.1);
        EXPECT_EQ(Shown(), box.get()) << "the result still shows";
        EXPECT_TRUE(Draws(c.shown));
        RunFor(0.2);
        EXPECT_EQ(Shown(), nullptr);
        RunFor(0.5);  // the failure's popup, which the screens show
        // Clears the failure's popup, so the next case opens its box over the bare game.
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
        Frames(30);
    }
    // One request for each case: neither the waiting nor the back key sent the code again.
    EXPECT_EQ(api->requests.size(), 2u);
}

TEST_F(RedeemCodePopupTest, CancelAndTheBackKeyCloseItAndTakeTheKeyboardAlong) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "cancel");
        auto box = Open();
        // A half-typed code is left in the field, so closing must neither send it nor leave the
        // keyboard up.
        Enter(box, "HALF");
        ASSERT_TRUE(InputController::IsKeyboardShowing());
        if (back) ASSERT_TRUE(box->OnBack());
        else TapAt(box->cancelButton);
        Frames(2);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_FALSE(InputController::IsKeyboardShowing());
        EXPECT_TRUE(api->requests.empty());
    }
}

TEST_F(RedeemCodePopupTest, ItsEggWaitsUntilTheEntryOpensAndTappedIsCollectedOnce) {
    // The event has to run before the box is built, since the constructor already decides whether
    // the egg is there, as the last check of this test shows.
    tw::test::Process({{"easter", -10, 86400, 3}});
    Frames(2);
    // The collected flags are indexed by the location's position in its enum, not by its value.
    const auto place = static_cast<size_t>(engine::EnumIndexOf(Struts::EasterEggUILocations::BvxCode));
    auto box = Open();
    ASSERT_TRUE(box->eggEnabled);
    EXPECT_TRUE(box->eggAni.has_value()) << "it bobs in its place";
    const auto picture = engine::Resources::Load<engine::Sprite>(box->eggBundleTex);
    ASSERT_NE(picture, nullptr) << "a painted bundle of eggs, not a letter tile";
    EXPECT_EQ(picture->texture->width, picture->texture->height) << "square, as its place is";
    // Opened and cancelled: the egg hides with the entry.
    Enter(box, "");
    // Typing an empty text just opens the entry. The egg is then looked for by its texture name
    // among the drawn commands.
    bool eggDrawn = false;
    for (const auto& c : engine::Graphics::LastFrame().Commands()) eggDrawn = eggDrawn || c.text == RedeemCodePopup::kEggTexture;
    EXPECT_FALSE(eggDrawn);
    TapAt(box->cancelButton);
    Frames(2);

    // A cancelled box doesn't use up the egg, so a new one, with its entry still closed, offers it
    // again.
    box = Open();
    TapAt(box->eggLoc);
    Frames(2);
    EXPECT_TRUE(GameData::easterUIEggsCollected[place]);
    EXPECT_EQ(Shown(), nullptr) << "the box makes way for the egg";
    EXPECT_FALSE(RedeemCodePopup().eggEnabled) << "found once";
}

} // namespace
