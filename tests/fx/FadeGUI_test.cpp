// The fade curtain on the manual clock: the alpha of each fade over time, a hold, what a new request
// does to a running fade, the load behind the curtain (also when it throws), and that an idle
// curtain draws nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/FadeGUI.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"

namespace {

using engine::Color;

// Asks for fades through the static calls and follows the curtain's alpha, colour, text and
// running flag as time is stepped. The fixture puts up one overlay and keeps a pointer to it, and
// the small readers below spell out what each check looks at. A fade moves only when the clock
// does, so whatever holds directly after a request was done by the request itself. The curtain's
// Instance is shared, and the last test takes it away to see the calls without one.
class FadeGUITest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fade = FadeGUI::CreateOverlay();
        // Asserted at once, since the readers below go through this pointer.
        ASSERT_NE(fade, nullptr);
        ASSERT_EQ(FadeGUI::Instance.get(), fade);
        Frames(1);
    }
    float Alpha() const { return fade->cGroup->alpha; }
    Color Colour() const { return fade->FadeImage->color; }
    bool Drawn() const { return fade->GetComponent<engine::Canvas>()->enabled(); }
    bool TextShown() const { return fade->LoadingText->gameObject()->activeSelf(); }
    // Where the curtain is `seconds` from now.
    float AlphaAfter(double seconds) {
        RunFor(seconds);
        return Alpha();
    }
    // Compares all four channels exactly, with no tolerance, so it suits colours that are set and
    // not blended.
    static bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

    FadeGUI* fade = nullptr;
};

TEST_F(FadeGUITest, AFadeInEasesInToOpaqueAndStaysThereUntilAFadeOutLiftsIt) {
    EXPECT_FALSE(Drawn()) << "an idle curtain is not drawn";
    FadeGUI::FadeIn(1.0f);
    EXPECT_TRUE(fade->m_Fading);
    EXPECT_TRUE(Drawn());
    EXPECT_NEAR(AlphaAfter(0.5), 0.125f, 0.02f) << "ease-in cubic: an eighth of the way at half time";
    // 0.5 + 0.55 = 1.05 seconds in all, just past the fade's single second.
    EXPECT_FLOAT_EQ(AlphaAfter(0.55), 1.0f);
    EXPECT_FALSE(fade->m_Fading);
    EXPECT_FLOAT_EQ(AlphaAfter(5.0), 1.0f) << "opaque until told otherwise";

    FadeGUI::FadeOut(1.0f);
    // The way down eases in as well: at half time 0.5 cubed, or 0.125, has been taken off 1, which
    // leaves 0.875.
    EXPECT_NEAR(AlphaAfter(0.5), 0.875f, 0.02f);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(fade->m_Fading);
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(engine::Tween::RunningCount(), 0) << "nothing left running once the curtain is down";
}

TEST_F(FadeGUITest, AFadeWithHoldIsOpaqueForTheHoldBetweenTwoFadesAndEndsTransparentBlack) {
    // A quarter second up, half a second held and a quarter down: opaque from 0.25 to 0.75 and
    // finished at 1.0. The rows below sample each of these stretches.
    FadeGUI::FadeInWithHold(0.25f, 0.5f, Color::White());
    EXPECT_TRUE(Same(Colour(), Color::White()));
    const struct {
        double at;  // seconds since the request
        float low, high;
    } timeline[] = {
        {0.15, 0.05f, 0.5f},  // rising
        {0.30, 1.0f, 1.0f},   // held
        {0.70, 1.0f, 1.0f},
        {0.90, 0.2f, 0.95f},  // falling
    };
    double now = 0;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        // The table gives times since the request, so only the difference from the previous row is
        // stepped.
        RunFor(t.at - now);
        now = t.at;
        EXPECT_GE(Alpha(), t.low);
        EXPECT_LE(Alpha(), t.high);
        EXPECT_TRUE(fade->m_Fading);
        EXPECT_TRUE(Same(Colour(), Color::White())) << "white the whole way";
    }
    // Reaches 1.1 seconds, just past the end of the fall.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Same(Colour(), Color::Black())) << "reset to black at the end";
    EXPECT_FALSE(fade->m_Fading);
    EXPECT_FALSE(Drawn());
}

TEST_F(FadeGUITest, ANewRequestDuringAFadeRestartsItOrGoesOnFromTheLevelReached) {
    // A fade-in during a fade snaps to transparent black first.
    FadeGUI::FadeIn(1.0f, Color::White());
    // Eased in, 0.8 cubed is about 0.51, clearly above the 0.3 asserted next, so a drop to 0 can't
    // be mistaken for a fade that had hardly begun.
    const float reached = AlphaAfter(0.8);
    ASSERT_GT(reached, 0.3f);
    FadeGUI::FadeIn(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(Same(Colour(), Color::Black())) << "the white of the first fade went with the reset";
    // Half a second into the new fade gives 0.125. Had it gone on from the old level, it would be
    // higher than 0.2.
    EXPECT_LT(AlphaAfter(0.5), 0.2f) << "rising again from nothing";

    // A fade-out during a fade-in goes down from where the fade-in got to.
    const float before = AlphaAfter(0.3);
    FadeGUI::FadeOut(1.0f);
    // The request itself must not move the alpha. After one frame it has to be a little lower but
    // still above 0, which rules out a jump to either end.
    EXPECT_FLOAT_EQ(Alpha(), before);
    Frames(1);
    EXPECT_LT(Alpha(), before);
    EXPECT_GT(Alpha(), 0.0f);

    // A reset cancels the fade at once but leaves the flag, so a load goes on without a curtain.
    FadeGUI::ResetFade();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(fade->m_Fading);
    EXPECT_FLOAT_EQ(AlphaAfter(1.5), 0.0f) << "the cancelled fade does not come back";
    bool loaded = false;
    // No time is stepped after this call: the flag left by the reset makes the load run inside it.
    FadeGUI::LoadWithAnimation([&] { loaded = true; });
    EXPECT_TRUE(loaded) << "no curtain while a fade is marked as running: loaded at once";
    EXPECT_FALSE(TextShown());

    // A coloured fade-in keeps its colour while opaque, until the next reset.
    FadeGUI::FadeIn(0.2f, Color{1, 0, 0, 1});
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Same(Colour(), (Color{1, 0, 0, 1})));
    FadeGUI::FadeOut(0.2f);
    RunFor(0.5);
    EXPECT_TRUE(Same(Colour(), Color::Black()));
}

TEST_F(FadeGUITest, ALoadRunsBehindTheCurtainAndTheCurtainLiftsEvenWhenTheLoadThrows) {
    // Collects the events that are sent, so the report of a failed load can be read below.
    auto& analytics = tw::test::FakeAnalytics::Install();
    const struct {
        const char* name;
        bool throws;
    } cases[] = {{"a load that works", false}, {"a load that throws", true}};
    // Both cases use the same curtain one after the other, so the second also needs the first to
    // have left it ready for another load.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics.events.clear();
        int loads = 0;
        FadeGUI::LoadWithAnimation([&loads, &c] {
            ++loads;
            if (c.throws) throw std::runtime_error("the record was damaged");
        });
        EXPECT_EQ(loads, 0) << "not before the curtain is up";
        EXPECT_TRUE(TextShown());
        // Seconds since the request: 0.4 is before the load, 0.55 just after it at 0.5, and 1.15
        // after the curtain has lifted.
        RunFor(0.4);
        EXPECT_EQ(loads, 0);
        EXPECT_GT(Alpha(), 0.3f);
        EXPECT_GT(fade->LoadingText->gameObject()->GetComponent<engine::Text>()->color.a, 0.3f);
        RunFor(0.15);
        EXPECT_EQ(loads, 1) << "half a second in, behind an opaque curtain";
        RunFor(0.6);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "lifted again";
        EXPECT_FALSE(TextShown());
        EXPECT_FALSE(fade->m_Fading);
        EXPECT_FALSE(Drawn());
        EXPECT_FALSE(engine::Handheld::IsActivityIndicatorShown());
        Frames(2);
        // Stops the test on a wrong count, as the lines below read the last event and need one to
        // be there.
        ASSERT_EQ(analytics.Count("Error"), c.throws ? 1 : 0);
        if (c.throws) {
            const auto& p = analytics.events.back().parameters;
            EXPECT_EQ(std::get<std::string>(p.at("content")), "FadeGUI");
            EXPECT_EQ(std::get<std::string>(p.at("type")), "Exception");
            EXPECT_EQ(std::get<std::string>(p.at("error")), "the record was damaged");
        }
        // Asked again after the lift, since a second run of the load could also come on the way
        // down.
        EXPECT_EQ(loads, 1) << "once";
    }
}

TEST_F(FadeGUITest, WithoutACurtainTheFadesDoNothingAndALoadRunsAtOnce) {
    // Takes the overlay away at once, and the shared Instance reads as empty straight after. The
    // fixture's own pointer must not be used from here on.
    engine::Object::DestroyImmediate(fade->gameObject());
    ASSERT_FALSE(FadeGUI::Instance);
    FadeGUI::FadeIn(1.0f);
    FadeGUI::FadeInWithHold(0.25f, 0.5f, Color::White());
    FadeGUI::FadeOut(1.0f);
    // Counts running tweens, because without a curtain there is no alpha to look at.
    EXPECT_EQ(engine::Tween::RunningCount(), 0);
    bool loaded = false;
    FadeGUI::LoadWithAnimation([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    // Behind a curtain the same failure ends up as an analytics event; here the load runs inside
    // the call, so the exception passes straight through to whoever asked for it.
    EXPECT_THROW(FadeGUI::LoadWithAnimation([] { throw std::runtime_error("no room"); }), std::runtime_error)
        << "a load at once leaves its errors to the caller";

    // A second overlay takes the free slot; a third one removes itself.
    FadeGUI* second = FadeGUI::CreateOverlay();
    EXPECT_EQ(FadeGUI::Instance.get(), second);
    FadeGUI::CreateOverlay();
    // The surplus overlay is counted only after a frame, which gives its removal time to take
    // effect.
    Frames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FadeGUI>().size(), 1u);
}

}  // namespace
