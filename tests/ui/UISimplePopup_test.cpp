/*
 * Checks the game's simple popup and its short text note through a real screen manager, with the
 * sounds that are playing as a further witness. A popup is created by a static call, shown as the
 * front screen, then answered by a direct call or by a pointer tap at a button's centre. Creating
 * another while one is shown fills in the same object again, so many checks are about what must
 * not carry over from the filling before: callbacks, picture, button places and box size. Taps
 * need the intro to have played, so frames are run before them.
 */
#include "ui/UISimplePopup.h"

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/PlayingSounds.h"
#include "ui/ScreenFixture.h"
#include "ui/UITextInfoModal.h"

using namespace engine;
using tw::test::ScreenTest;

namespace {

// Adds the test's own terms and a running sound manager to the screen fixture. "{[NUM]}" in the
// body term is the place that a popup's parameter named NUM fills.
class PopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        LocalizationManager::AddTerms("English", {{"UI_POPUP/TEST_TITLE", "Not enough picks"},
                                                  {"UI_POPUP/TEST_BODY", "You need {[NUM]} more picks."},
                                                  {"UI_POPUP/TEST_OTHER", "Something else"},
                                                  {"UI_POPUP/YES", "Sure"}});
        tw::test::StartSoundManager();
        Frames(1);  // the sound pools are made
    }
    // Labels of the sounds still playing, one entry for each, so two popups in quick succession
    // give the same label twice.
    static std::vector<std::string> Sounds() { return tw::test::PlayingSoundLabels(); }
    // Looks at the front screen only: null when something other than a simple popup is in front.
    UISimplePopup* Front() { return manager->GetScreenComponent<UISimplePopup>(); }
    // Centre of a UI object on screen, bottom-left origin (as the pointer reports it).
    static Vector2 CentreOf(GameObject* go) { return RectOf(go)->WorldRect().center(); }

};

TEST_F(PopupTest, OneButtonPopupShowsTermsAndClosesOnOk) {
    int done = 0;
    // The third argument picks the sound: true plays "GenericError", while false gives
    // "DetailPopup" in the next test. With no label passed, the button reads "OK".
    UISimplePopup* popup = UISimplePopup::CreatePopup("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_OTHER", true, [&] { ++done; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, "Not enough picks");
    EXPECT_EQ(popup->messageText->text, "Something else");
    EXPECT_EQ(popup->okButtonText->text, "OK");
    EXPECT_FALSE(popup->cancelButton->activeSelf());
    EXPECT_EQ(Sounds(), Names{"GenericError"});
    EXPECT_EQ(Active(), (Names{"SimplePopup", "Main"}));

    // Tapped with the pointer once the intro has played.
    Frames(30);
    Vector2 ok = CentreOf(popup->OkayButtonImage->gameObject());
    // A real tap, so the button must also be reachable by the pointer. The popup leaves the active
    // list at once, but its object is gone only a frame later.
    Tap(ok.x, ok.y);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Active(), Names{"Main"});
    Frames(1);
    EXPECT_FALSE(manager->ScreenExistsInStack("SimplePopup"));
}

TEST_F(PopupTest, AnInstantPopupReusesTheOneShown) {
    int first = 0, second = 0;
    UISimplePopup* a = UISimplePopup::CreatePopup("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_OTHER", false, [&] { ++first; });
    // The second call replaces texts and callback alike, so the OK below raises only the second
    // count. The parameter "250" turns the body into "You need 250 more picks."
    UISimplePopup::CreatePopupWithParam("UI_POPUP/TEST_OTHER", "UI_POPUP/TEST_BODY", "NUM", "250", false, [&] { ++second; });
    EXPECT_EQ(Front(), a);
    EXPECT_EQ(a->titleText->text, "Something else");
    EXPECT_EQ(a->messageText->text, "You need 250 more picks.");
    EXPECT_EQ(Sounds(), (Names{"DetailPopup", "DetailPopup"}));
    a->OnOkayButton();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupTest, AnOkThatOpensTheNextPopupAtOnceKeepsIt) {
    // The callback opens a popup while the first is being closed. Were the closing to finish after
    // the callback, it would take away the popup just filled in.
    UISimplePopup* first = UISimplePopup::CreatePopup("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_OTHER", false, [] {
        UISimplePopup::CreatePopup("UI_POPUP/TEST_OTHER", "UI_POPUP/TEST_OTHER");
    });
    first->OnOkayButton();
    // A frame passes first, so that a removal put off until the end of the frame would show as a
    // missing popup.
    Frames(1);
    UISimplePopup* next = Front();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->titleText->text, "Something else");
    next->OnOkayButton();
    EXPECT_EQ(Active(), Names{"Main"});
}

TEST_F(PopupTest, TwoButtonPopupLabelsIconAndBackgroundTaps) {
    int yes = 0, no = 0;
    // A label given as a term is translated ("Sure"), and an empty one falls back to "Cancel".
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_BODY", false, [&] { ++yes; }, [&] { ++no; },
                                         "UI_POPUP/YES", "", true, false, "NUM", "7", "UI/Icons/Pickaxe");
    UISimplePopup* p = Front();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->messageText->text, "You need 7 more picks.");
    EXPECT_EQ(p->okButtonText->text, "Sure");
    EXPECT_EQ(p->cancelButtonText->text, "Cancel");
    EXPECT_TRUE(p->cancelButton->activeSelf());
    EXPECT_TRUE(p->iconImageRoot->activeSelf());
    EXPECT_EQ(p->IconImage->sprite, "UI/Icons/Pickaxe");
    Frames(30);
    // A background tap without permission does nothing.
    Tap(10, 10);
    EXPECT_EQ(Front(), p);
    p->allowBackgroundCancel = true;
    // The same tap near the corner, now allowed, closes the popup without running either callback;
    // the counts only go up, so a sum of 0 proves both.
    Tap(10, 10);
    EXPECT_EQ(Active(), Names{"Main"});
    EXPECT_EQ(yes + no, 0);

    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_BODY", false, [&] { ++yes; }, [&] { ++no; },
                                         "", "", true);
    Frames(30);
    Vector2 cancel = CentreOf(Front()->cancelButton.get());
    // Unlike the background tap, the Cancel button does run its callback, and only that one.
    Tap(cancel.x, cancel.y);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(manager->GetScreenComponent<UISimplePopup>());
}

// The popup shown is filled in again for the next one: a notice after a question with a picture
// shows no picture, and its lone OK stands in the middle; beside Cancel, OK stands right of it and
// the message begins under the picture.
TEST_F(PopupTest, TheNextFillingKeepsNoPictureAndALoneOkStandsInTheMiddle) {
    UISimplePopup::CreatePopup_TwoButton("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_OTHER", false, [] {}, [] {}, "", "", true, false,
                                         "", "", "UI/Icons/Pickaxe");
    UISimplePopup* p = Front();
    ASSERT_NE(p, nullptr);
    // The layout needs a frame before its places can be measured.
    Frames(1);
    RectTransform* ok = RectOf(p->OkayButtonImage->gameObject());
    RectTransform* message = RectOf(p->messageText->gameObject());
    // Copied by value while the picture is shown, since the second filling switches it off and the
    // last check still needs its lower edge.
    const Rect icon = RectOf(p->iconImageRoot.get())->WorldRect();
    EXPECT_GT(ok->anchoredPosition.x, 0);
    // World y grows upwards, so the message's top edge must not lie above the picture's bottom
    // edge; half a unit is left for rounding.
    EXPECT_LE(message->WorldRect().yMax(), icon.y + 0.5f) << "the message begins under the picture";

    // Returns the same popup, which keeps the ok and message pointers taken above valid.
    EXPECT_EQ(UISimplePopup::CreatePopup("UI_POPUP/TEST_OTHER", "UI_POPUP/TEST_OTHER"), p);
    Frames(1);
    EXPECT_FALSE(p->iconImageRoot->activeSelf());
    EXPECT_FLOAT_EQ(ok->anchoredPosition.x, 0);
    EXPECT_GT(message->WorldRect().yMax(), icon.y + 0.5f) << "the message takes the picture's room back";
}

TEST_F(PopupTest, DirectTextKeepsTheCancelButtonAsTheTemplateHasIt) {
    UISimplePopup::CreatePopup_directText("Saved", "Your game is safe.", false, nullptr);
    UISimplePopup* p = Front();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->titleText->text, "Saved");
    EXPECT_EQ(p->messageText->text, "Your game is safe.");
    // Cancel is shown although no callback was passed for it; this way of filling does not hide
    // the button as the one-button popup does.
    EXPECT_TRUE(p->cancelButton->activeSelf());
    // A literal text stays when the language changes.
    LocalizationManager::AddTerms("Pirate", {{"UI_POPUP/OK", "Aye"}});
    // The OK label is bound to a term and follows the language at once, while the title was given
    // as plain text and has no term to look up.
    LocalizationManager::SetLanguage("Pirate");
    EXPECT_EQ(p->titleText->text, "Saved");
    EXPECT_EQ(p->okButtonText->text, "Aye");
}

// A message too long for the template's box is shown whole: the box grows, up to the window's
// height, and past that the letters shrink; the next short message has the template's look back.
TEST_F(PopupTest, ALongMessageGrowsTheBoxWithinTheWindowAndShrinksPastIt) {
    UISimplePopup::CreatePopup_directText("Saved", "Your game is safe.", false, nullptr);
    Frames(2);
    UISimplePopup* p = Front();
    ASSERT_NE(p, nullptr);
    // The short message's box height and letter size serve as the measure for the cases below.
    const float shortBox = p->box->sizeDelta.y;
    const int shortSize = p->messageText->fontSize;
    struct Case {
        const char* name;
        int words;
        bool shrinks;
    };
    // 60 words fit by growing the box alone; 900 reach the limit of the window's height, so the
    // letters must shrink as well.
    for (const Case& c : {Case{"a few lines more", 60, false}, Case{"more than the window holds", 900, true}}) {
        SCOPED_TRACE(c.name);
        std::string message;
        for (int i = 0; i < c.words; ++i) message += "word ";
        // A long run without spaces, which a line break between words cannot split.
        message += "/home/someone/.local/share/tunnelwight/backend.db.bad";
        // Written straight to the text and not through a new filling, so the box has to notice the
        // change by itself within the frames that follow.
        p->messageText->text = message;
        Frames(2);
        EXPECT_GT(p->box->sizeDelta.y, shortBox);
        EXPECT_LE(p->box->sizeDelta.y, 960.0f);
        EXPECT_EQ(p->messageText->fontSize < shortSize, c.shrinks);
        const Rect text = RectOf(p->messageText->gameObject())->WorldRect(), ok = RectOf(p->OkayButtonImage->gameObject())->WorldRect();
        EXPECT_GE(text.y, ok.yMax()) << "the message stands over the buttons";
    }
    p->messageText->text = "Your game is safe.";
    Frames(2);
    // Compared exactly: the template's values must be restored, not worked back from the shrunken
    // ones.
    EXPECT_EQ(p->box->sizeDelta.y, shortBox);
    EXPECT_EQ(p->messageText->fontSize, shortSize);
}

TEST_F(PopupTest, WithoutItsTemplateNothingOpens) {
    Resources::ResetForTests();
    // Without this a popup already loaded could be reused, and the missing template would go
    // unnoticed.
    manager->DestroyAllScreens();
    EXPECT_EQ(UISimplePopup::CreatePopup("UI_POPUP/TEST_TITLE", "UI_POPUP/TEST_BODY"), nullptr);
    UISimplePopup::CreatePopup_directText("a", "b");
    EXPECT_EQ(manager->QueuedModalCount(), 0u);
    // The sound must not play for a popup that never opened.
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PopupTest, TextNoteFadesStaysAndGoes) {
    UITextInfoModal::CreateModal("Saved!", 1.5f, true);
    auto* note = manager->GetScreenComponent<UITextInfoModal>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->InfoText->text, "Saved!");
    EXPECT_FLOAT_EQ(note->rectTrans->anchoredPosition.y, 960);  // limited to the top
    EXPECT_FLOAT_EQ(note->FullModal->alpha, 0);
    RunFor(0.5);
    EXPECT_NEAR(note->FullModal->alpha, 1, 1e-4);
    RunFor(1.0);
    // A second note reuses the first, without background, and restarts the countdown.
    UITextInfoModal::CreateModal("Again", false);
    EXPECT_EQ(manager->GetScreenComponent<UITextInfoModal>(), note);
    EXPECT_EQ(note->InfoText->text, "Again");
    EXPECT_EQ(note->BackgroundImg->color, Color(0, 0, 0, 0));
    // The second note came at 1.5 s, so this is 4.2 s after the first but 2.7 s after the second.
    // The note has faded yet is still loaded, and goes between 2.7 and 2.9 s of its own time; a
    // countdown that had not restarted would have removed it by now.
    RunFor(2.7);
    EXPECT_TRUE(manager->ScreenExistsInStack("UITextInfoModal"));
    EXPECT_NEAR(note->FullModal->alpha, 0, 1e-4);
    RunFor(0.2);
    EXPECT_FALSE(manager->ScreenExistsInStack("UITextInfoModal"));
    EXPECT_EQ(Active(), Names{"Main"});
}

} // namespace
