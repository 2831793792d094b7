// The development log: its entries, the rect's two lines, and a release build's call that runs
// nothing, not even its arguments.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "debug/D.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/LogCount.h"

namespace {

using DTest = tw::test::EngineTest;

// Counts how often an argument was really evaluated. Noticed raises it and passes its text
// through, so it can stand inside a log call without changing the entry.
int sideEffects = 0;
std::string Noticed(const std::string& text) {
    ++sideEffects;
    return text;
}

TEST_F(DTest, AReleaseBuildsCallShowsNeitherItsEntryNorItsArguments) {
    sideEffects = 0;
    engine::Debug::ClearCaptured();
    // The arguments of a switched-off call must not be evaluated at all. If either of these two
    // calls built its text before discarding it, the counter would be above zero.
    TW_D_IF(0, Log(Noticed("release entry")));
    TW_D_IF(0, LogFormat("{0}", Noticed("release format")));
    EXPECT_EQ(sideEffects, 0);
    EXPECT_EQ(tw::test::LoggedCount("release"), 0);
    TW_D_IF(1, Log(Noticed("development entry")));
    // Exactly one: the switched-on call evaluates its argument, and does so only once.
    EXPECT_EQ(sideEffects, 1);
    EXPECT_EQ(tw::test::LoggedCount("development entry"), 1);
}

TEST_F(DTest, EntriesGoToTheirLevelWithTheirContext) {
    engine::GameObject* go = engine::GameObject::Create("Chest");
    engine::Debug::ClearCaptured();
    TW_D(LogWarning("slot full", go));
    // D2 pads the number to two digits, so 7 is written as 07, while the text argument "3" goes in
    // as it is.
    TW_D(LogErrorFormat("{0} of {1:D2}", "3", 7));
    TW_D(LogCriticalError("lost"));
    TW_D(LogException(std::runtime_error("bad roll")));
    const auto entries = engine::Debug::Captured();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, engine::LogType::Warning);
    // The context object's name is added to the message in brackets.
    EXPECT_EQ(entries[0].message, "slot full (Chest)");
    EXPECT_EQ(entries[1].type, engine::LogType::Error);
    EXPECT_EQ(entries[1].message, "3 of 07");
    // A critical error has no level of its own here; it is captured as an Error.
    EXPECT_EQ(entries[2].type, engine::LogType::Error);
    EXPECT_NE(entries[3].message.find("bad roll"), std::string::npos);
}

TEST_F(DTest, LogRectWritesTheOffsetsThenTheAnchoredPosition) {
    engine::GameObject* parent = engine::GameObject::CreateWith<engine::RectTransform>("Parent");
    engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>("Child", parent->transform());
    auto* rect = static_cast<engine::RectTransform*>(child->transform());
    struct Case {
        const char* name;
        engine::Vector2 offsetMax;
        const char* offsets;
    };
    const Case cases[] = {{"stretched, no margins", {0, 0}, "offsetMin=0:0  offsetMax=0:0"},
                          {"upper offset 3, 7", {3, 7}, "offsetMin=0:0  offsetMax=3:7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stretching again gives each case the same start, with offsetMin at 0:0. The upper offset
        // has to be set after it, or the stretch would overwrite the value under test.
        rect->StretchToParent();
        rect->set_offsetMax(c.offsetMax);
        engine::Debug::ClearCaptured();
        TW_D(LogRect(*rect));
        const auto entries = engine::Debug::Captured();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].message, c.offsets);
        // A search from the back that is limited to position 0 can match only at the very start,
        // so this checks the prefix and leaves the numbers open.
        EXPECT_EQ(entries[1].message.rfind("aPos=", 0), 0u);
    }
}

} // namespace
