/*
 * Checks countdown labels, conversion between text and bytes, and a localised message shown as a
 * note. The countdowns share one named timer in TimerController, which holds one callback for each
 * label and ticks once a second, so the expected texts depend on when a target is set relative to
 * those ticks. The conversion tests are plain tables that need no scene. The message test goes
 * through the screen manager and looks for the note there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimerController.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "ui/ScreenFixture.h"
#include "ui/UITextInfoModal.h"
#include "ui/widgets/MessageTextHelper.h"
#include "ui/widgets/TextController.h"
#include "ui/widgets/UITextCountdownHelper.h"
#include "ui/widgets/WidgetFixture.h"

using namespace engine;
using tw::test::WidgetTest;

namespace {

// With the scene's timer runner, which ticks the countdowns' shared timer.
class CountdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject::Create("Timers")->AddComponent<TimerController>();
        Frames(1);
    }
    UITextCountdownHelper* Countdown(const char* name) {
        GameObject* go = Element(name, nullptr, 200, 40);
        auto* helper = go->AddComponent<UITextCountdownHelper>();
        helper->TimerTextComponent = go->AddComponent<Text>();
        Handle<UITextCountdownHelper> h(helper);
        // The listener holds a handle instead of the raw pointer, so a call after the helper's
        // destruction finds it empty and records nothing. Each completion adds the object's name
        // to completions, so repeated completions can be counted.
        helper->OnTimerComplete.Add(Action::Keyed(helper, 1, [this, h] {
            if (h) completions.push_back(h->gameObject()->name());
        }));
        return helper;
    }
    static std::string TextOf(const UITextCountdownHelper* c) { return c->TimerTextComponent->text; }
    std::vector<std::string> completions;
};

TEST_F(CountdownTest, ClockTextEverySecondAndCompletionAtEveryTickFromTheTarget) {
    UITextCountdownHelper* chest = Countdown("Chest");
    // The shared timer ticks a second after it is made: 3,725.4 s are left then.
    chest->SetTimeRemaining(Clock::UtcNow() + TimeSpan::FromSeconds(3726.4));
    EXPECT_EQ(TextOf(chest), "");  // the first text comes with the first tick
    // Passes the first tick at 1 s and stops before the second. The 3,725.4 s left at that tick
    // are 1 hour, 2 minutes and 5.4 seconds, and the fraction is dropped, giving 1:02:05.
    RunFor(1.2, 0.05);
    EXPECT_EQ(TextOf(chest), "1:02:05");

    // Brings the time to 1.5 s, midway between two ticks, so each later check falls half a second
    // clear of a tick.
    RunFor(0.3, 0.05);
    chest->SetTimeRemaining(Clock::UtcNow() + TimeSpan::FromSeconds(2.0));  // a new target, one callback
    // Setting a target again must replace the label's callback and not add another, or the label
    // would be updated and completed twice per tick.
    EXPECT_EQ(TimerController::timers.at(UITextCountdownHelper::kTimerName).ListOfActions.size(), 1u);
    struct Tick {
        const char* text;
        size_t completions;
    };
    // Checked half a second after each tick: 1.5 s left, 0.5 s left, then past the target.
    const Tick ticks[] = {{"1", 0}, {"", 0}, {"", 1}, {"", 2}};
    for (const Tick& t : ticks) {
        SCOPED_TRACE(t.completions);
        RunFor(1.0, 0.05);
        EXPECT_EQ(TextOf(chest), t.text);
        EXPECT_EQ(completions.size(), t.completions);
    }
}

TEST_F(CountdownTest, NoValueKeepsTheCountdownAndDestructionLeavesTheTimer) {
    UITextCountdownHelper* first = Countdown("First");
    UITextCountdownHelper* second = Countdown("Second");
    first->SetTimeRemaining(Clock::UtcNow() + TimeSpan::FromSeconds(91.6));
    second->SetTimeRemaining(Clock::UtcNow() + TimeSpan::FromSeconds(31.5));
    // An empty value must neither clear nor restart the countdown: the 91.6 s set above still run,
    // as the 1:30 below shows.
    first->SetTimeRemaining(std::nullopt);
    RunFor(1.2, 0.05);  // 90.6 s left at the first tick
    EXPECT_EQ(TextOf(first), "1:30");
    // 31.5 s less the first second leaves 30.5. Below a minute the text is the bare seconds, with
    // no minutes part.
    EXPECT_EQ(TextOf(second), "30");
    RunFor(1.0, 0.05);
    EXPECT_EQ(TextOf(first), "1:29");

    // Destroying a label must remove its own callback from the shared list, which falls from two
    // to one.
    Object::DestroyImmediate(first->gameObject());
    auto& timer = TimerController::timers.at(UITextCountdownHelper::kTimerName);
    EXPECT_EQ(timer.ListOfActions.size(), 1u);
    EXPECT_TRUE(timer.isRunning);  // the shared timer goes on for the others
    RunFor(1.0, 0.05);
    // The third tick leaves 28.5 s, so the remaining label has not missed a tick.
    EXPECT_EQ(TextOf(second), "28");
}

TEST(TextControllerTest, BytesOfTextCountOneQuestionMarkPerUnitBeyondAscii) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    // The euro literal is split before the 5 because a hex escape takes in every hex digit that
    // follows it. The count of question marks goes by UTF-16 units and not by UTF-8 bytes: the
    // euro sign has three bytes but one unit, the four-byte character has two units.
    const Case cases[] = {
        {"abc", "abc"},
        {"caf\xC3\xA9", "caf?"},               // an accented letter: one "?"
        {"\xE2\x82\xAC" "5", "?5"},            // the euro sign
        {"\xF0\x9F\x98\x80.", "??."},          // beyond U+FFFF: two units
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<uint8_t> bytes = TextController::GetBytes(c.text);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
    }
}

TEST(TextControllerTest, BrokenUtf8DecodesToReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // A sequence that starts well but is cut short becomes one mark, so E2 82 gives one. Where the
    // second byte is not allowed after its lead, each byte gets its own mark: ED A0 80 gives three
    // and F4 90 80 80 gives four. The stray continuation literal is split because b is itself a
    // hex digit.
    const Case cases[] = {
        {"plain", "abc", "abc"},
        {"two-byte", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"cut short at the end", "ab\xE2\x82", "ab" + r},
        {"cut short before ASCII", "\xE2\x82z", r + "z"},
        {"stray continuation", "a\x80\x80" "b", "a" + r + r + "b"},
        {"overlong", "\xC0\xAF", r + r},
        {"overlong three-byte", "\xE0\x80\xAF", r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"lone lead at the end", "x\xF0", "x" + r},
        {"invalid byte", "\xFF", r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextController::GetUTF8String(std::vector<uint8_t>(c.bytes.begin(), c.bytes.end())), c.text);
    }
}

class MessageTest : public tw::test::ScreenTest {};

TEST_F(MessageTest, MessageShowsTheLocalisedTextAsANote) {
    // The term must exist before the message is shown, since the note is expected to hold the
    // translation and not the key.
    LocalizationManager::AddTerms("English", {{"UI_POPUP/TEST_NOTE", "Saved to the cloud"}});
    auto* helper = GameObject::Create("Helper")->AddComponent<MessageTextHelper>();
    helper->ShowMessage("UI_POPUP/TEST_NOTE");
    auto* note = manager->GetScreenComponent<UITextInfoModal>();
    // A fatal assertion, since the next line reads through note.
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->InfoText->text, "Saved to the cloud");
}

} // namespace
