// The social tab in the window, as a player reaches it: the HUD's settings button, then the
// social tab's button; the About entry opens the About text with its version and its links, one
// of which goes to the browser; the share entry brings up the share popup; and the rating prompt
// of a player who may be asked, with a star picked. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"
#include "engine/Clock.h"
#include "engine/ui/Localization.h"
#include "engine/Clipboard.h"
#include "ui/UITextInfoModal.h"
#include "services/SocialInvitesController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "services/RatePopup.h"
#include "backend/PFUserData.h"
#include "services/SharePopup.h"
#include "services/UIInboxScreen.h"
#include "services/UINewsScreen.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataSettings.h"
#include "support/FakeBackend.h"
#include "services/UIAboutScreen.h"
#include "services/UISocialTab.h"
#include "support/FakeBrowser.h"
#include "support/FakeReachability.h"
#include "tutorials/TutorialController.h"
#include "ui/PopupViewController.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

// Reaches the social tab through real clicks. Controls of the screens are found by their objects,
// while those of the rating popup carry plain rectangles, for which ClickGui exists.
class SocialWindowTest : public tw::test::WindowTest {
protected:
    // The social tab, opened as a player opens it: the HUD's settings button, then its tab.
    Transform* OpenSocialTab() {
        // The 30 frames after the click let the window's intro finish, so that the tab button is
        // in place when it is clicked.
        Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
        Step(30);
        auto* window = UIScreenManager::Instance->GetActiveScreenComponent<UITabbedWindow>();
        // GoogleTest's ASSERT macros only work in functions returning void, so this records the
        // failure and the next line returns null for the caller to handle.
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        // Tabs count from 0: Tab1 is the second button and belongs to tabChildren[1], after the
        // settings at 0.
        ClickOn(window->transform()->Find("TabBar/Tab1")->gameObject(), 30);
        return window->tabChildren[1]->transform();
    }
    void ClickGui(const Rect& r, int framesAfter = 3) {
        // The centre is cut to whole pixels: 100.5 becomes 100.
        ClickAt(static_cast<int>(r.center().x), static_cast<int>(r.center().y), framesAfter);
    }
};

TEST_F(SocialWindowTest, TheSocialTabOpensAboutShareAndTheRatingPrompt) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    // Stands in for the system's browser and records each address in opened, so the test can check
    // links without leaving the game.
    auto& browser = tw::test::FakeBrowser::Install();
    tw::test::FakeReachability::Install();
    // Set before the tab opens, because the tab is expected to show this ID in its field and to
    // keep the row visible.
    GameData::playfabID = "5A1B2C3D4E";
    UIScreenManager* manager = UIScreenManager::Instance.get();
    Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);
    auto* window = manager->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    ClickOn(window->transform()->Find("TabBar/Tab1")->gameObject(), 30);
    auto* tab = window->tabChildren[1]->GetComponent<UISocialTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isActivated());
    EXPECT_EQ(tab->PlayerIDFieldToSet->text, "5A1B2C3D4E");
    EXPECT_TRUE(tab->PlayerIDRow->activeSelf());
    EXPECT_FALSE(tab->SeasonalButton->activeSelf()) << "no seasonal event runs";
    Shot("social-tab.png");

    ClickOn(tab->transform()->Find("AboutButton")->gameObject(), 40);
    auto* about = manager->GetScreenComponent<UIAboutScreen>();
    ASSERT_NE(about, nullptr);
    // The version is written out here and has to change together with the one in the About text.
    EXPECT_NE(about->mainText->text.find("Version 4.18.3"), std::string::npos);
    // Asserted because the click on Link0 and the read of links[0] below both need that one link.
    ASSERT_EQ(about->links.size(), 1u) << "the contact button is the text's one way to write to us";
    Shot("about-screen.png");
    ClickOn(about->transform()->Find("Box/Links/Link0")->gameObject(), 5);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], about->links[0]);
    // Leaves the About screen and the tabbed window beneath it, so the tab must be opened again
    // from the HUD and its window looked up anew.
    manager->BackToRoot();
    Step(30);

    Click(RectOf(UIHUDController::Instance->settingsLoc->gameObject())->WorldRect().center());
    Step(30);
    window = manager->GetActiveScreenComponent<UITabbedWindow>();
    ASSERT_NE(window, nullptr);
    ClickOn(window->transform()->Find("TabBar/Tab1")->gameObject(), 30);
    ClickOn(window->tabChildren[1]->transform()->Find("ShareButton")->gameObject(), 40);
    // Popups belong to this controller and not to the screen manager, so the share and rating
    // popups are found in currentView instead of among the screens.
    PopupViewController* popups = PopupViewController::Find();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(dynamic_cast<SharePopup*>(popups->currentView.get()), nullptr) << "the share popup is up";
    Shot("share-popup.png");
    // Takes the share popup away so that currentView is free for the rating prompt.
    popups->ClearCurrentPopup();
    Step(5);

    TutorialController::MarkTutorialComplete(TutorialType::FTE5_ability);
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;
    // Puts the last prompt 21 days back. Early in the year the value goes below zero, on day 5 to
    // -16, and the distance to today is still 21.
    GameData::ratePopUpDayOfYear = engine::Clock::UtcNow().DayOfYear() - 21;
    ASSERT_TRUE(RatePopup::AttemptShow(false));
    Step(40);
    auto* rate = dynamic_cast<RatePopup*>(popups->currentView.get());
    ASSERT_NE(rate, nullptr);
    // Stars and ratings both count from 0, so clicking index 3, the fourth star, must store a
    // rating of 3.
    ClickGui(rate->starEmptys[3]->rect, 5);
    // starRating is empty until a star is picked, so it has to be asserted before it is read.
    ASSERT_TRUE(rate->starRating.has_value()) << "the fourth star was clicked";
    EXPECT_EQ(*rate->starRating, 3);
    Shot("rating-stars.png");
    // Submitting leads on to a second step within the same popup; the 90 frames give it time to
    // appear before its yes button is clicked.
    ClickGui(rate->submitButton->rect, 90);
    EXPECT_FALSE(rate->starMode) << "the answer step";
    Shot("rating-answer.png");
    ClickGui(rate->yesButton->rect, 5);
    EXPECT_EQ(GameData::RateStatus, Struts::RatePopUp::FeedbackYes);
    // The About link was the first address recorded, so the feedback page is the second, at index
    // 1.
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(browser.opened[1], GameData::FeedbackURL());
}

TEST_F(SocialWindowTest, TheNewsAndTheInboxOpenFromTheSocialTab) {
    // Installed and filled before the game boots, so that the boot already runs against this
    // backend and its login.
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    backend.news = {{"n1", "Spring", "The Mushroom biome has new blocks.", 1767225600}};
    backend.inventory.items = {{"i1", "gift", "PFRedeem", 1, {{"chest", "gold"}, {"title", "UI_POPUPS/INBOX_TITLE"}}}};
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager* manager = UIScreenManager::Instance.get();
    ClickOn(OpenSocialTab()->Find("NewsButton")->gameObject(), 150);
    auto* news = manager->GetScreenComponent<UINewsScreen>();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->subtitleText->text, "Spring");
    Shot("news-screen.png");
    manager->BackToRoot();
    Step(30);

    // Runs before the inbox is opened, which must then list exactly the one gift placed in the
    // backend's inventory above.
    PFUserData::CheckVirtualCurrencies(false);
    Step(5);
    ClickOn(OpenSocialTab()->Find("InboxButton")->gameObject(), 40);
    auto* inbox = manager->GetScreenComponent<UIInboxScreen>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->scrollController->Data().size(), 1u);
    Shot("inbox-screen.png");
}

// "Our Other Game" hands its store page to the browser; on a machine with no browser to take it
// the player is told so, and the address waits on the clipboard.
TEST_F(SocialWindowTest, OurOtherGameOpensItsPageOrSaysWhyNot) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager* manager = UIScreenManager::Instance.get();
    // Opens the tab from the HUD each time, so both halves of the test take the player's whole
    // path. A failed assert ends only the lambda, and the test goes on.
    const auto pressOtherGame = [this] {
        Transform* tab = OpenSocialTab();
        ASSERT_NE(tab, nullptr);
        ClickOn(tab->Find("RadivButton")->gameObject(), 10);
    };
    auto& browser = tw::test::FakeBrowser::Install();
    pressOtherGame();
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], SocialInvitesController::RadivURL());
    EXPECT_FALSE(manager->GetActiveScreen(UITextInfoModal::kScreenName)) << "the page opens: nothing to say";
    // The HUD's settings button closes the window when it is already open, so the second press has
    // to start from the root screen.
    manager->BackToRoot();
    Step(30);

    // Replaces the recording browser with the real service around a launcher that reports failure,
    // as on a machine without a browser. The reference taken above must not be used from here on.
    platform::Service<platform::Browser>::Install(platform::SystemBrowser([](const std::string&) { return false; }));
    pressOtherGame();
    // The cast gives null both when no such screen is up and when it is of another type.
    auto* note = dynamic_cast<UITextInfoModal*>(manager->GetActiveScreen(UITextInfoModal::kScreenName));
    ASSERT_NE(note, nullptr) << "no browser took the page: the player is told";
    // Compares with the translation of the key, so the check does not depend on the wording or the
    // language.
    EXPECT_EQ(note->InfoText->text, LocalizationManager::GetTranslation("UI_POPUP/LINK_NOT_OPENED"));
    EXPECT_EQ(Clipboard::GetText(), SocialInvitesController::RadivURL());
    Step(20);
    Shot("social-other-game-no-browser.png");
}

} // namespace
