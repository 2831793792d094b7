// The speech bubbles: the line's markup, typing and closing, the secret-code bubble and the
// weighted pick.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "events/ChatBoxController.h"
#include "events/ChatBoxHelper.h"
#include "events/UIChatBoxInstance.h"
#include "state/GameDataEvents.h"
#include "state/GameDataTypes.h"
#include "state/StatController.h"
#include "ui/ScreenFixture.h"

namespace {

using namespace engine;

// Registers the bubble's template and three English terms, so that a test only has to add a
// bubble's data and play it by name.
class ChatBoxTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIChatBoxInstance::RegisterTemplate();
        LocalizationManager::AddTerms("English", {{"CHAT/ONE", "!"}, {"CHAT/HI", "Hi{[d_1]} you"}, {"CHAT/AGAIN", "Again"}});
    }
    // Registers the data under the folder and name that PlayChat looks up. The returned pointer is
    // the registered object itself, so a test can still change its fields before playing it.
    static std::shared_ptr<ChatBoxData> Bubble(const std::string& name, const std::string& term) {
        auto d = std::make_shared<ChatBoxData>();
        d->name = name;
        d->localizedText = term;
        d->speed = 0.1f;
        Resources::Register(ChatBoxController::kDataFolder + name, d);
        return d;
    }
    // Null as soon as the screen is no longer loaded, which is how the tests see that a bubble has
    // closed.
    UIChatBoxInstance* Shown() const {
        UIScreenManager::UIScreen* s = manager->LoadedScreen(ChatBoxController::ChatBoxPrefabName);
        return s ? s->GetComponent<UIChatBoxInstance>() : nullptr;
    }
};

TEST_F(ChatBoxTest, TheMarkupBulletsEachLineAndTakesThePausesOut) {
    struct Case {
        std::string in, out;
        std::map<int32_t, float> delays;
    };
    // A pause is keyed by the index of the character before it in the finished text, bullet
    // included: in "* One two." the e is 4 and the o is 8. A pause that is never closed stays as
    // text, and a newline at the very end gets no bullet after it.
    const Case cases[] = {
        {"Hello{[d_0.5]} world", "* Hello world", {{6, 0.5f}}},
        {"", "CHATIFY ERROR", {}},
        {"a\nb\nc", "* a\n* b\n* c", {}},
        {"One{[d_1]} two{[d_2]}.", "* One two.", {{4, 1.0f}, {8, 2.0f}}},
        {"Wait{[d_1", "* Wait{[d_1", {}},
        {"end\n", "* end\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::map<int32_t, float> delays;
        EXPECT_EQ(ChatBoxController::ChatifyText(c.in, delays), c.out);
        EXPECT_EQ(delays, c.delays);
    }
}

TEST_F(ChatBoxTest, ABubbleTypesItsLineWithItsPausesAndClosesTwoSecondsAfter) {
    Bubble("Hi", "CHAT/HI");
    EXPECT_EQ(ChatBoxController::PlayChat("Nobody"), nullptr);
    UIChatBoxInstance* chat = ChatBoxController::PlayChat("Hi");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->text->text, "*");
    RunFor(0.35);
    EXPECT_EQ(chat->text->text, "* Hi") << "a character every 0.1 s";
    // The bullet shows at once and the i at 0.3 s, where the pause of 1 s begins. At 0.35 + 0.9 =
    // 1.25 s nothing has been added, and the four characters of " you" fit into the 0.6 s that
    // follow.
    RunFor(0.9);
    EXPECT_EQ(chat->text->text, "* Hi") << "the written pause after Hi";
    RunFor(0.6);
    EXPECT_EQ(chat->text->text, "* Hi you");
    EXPECT_FALSE(chat->m_playing);
    RunFor(1.8);
    EXPECT_NE(Shown(), nullptr);
    RunFor(0.3);
    EXPECT_EQ(Shown(), nullptr);

    // A line of one character is its bullet and the character, and the bubble goes 2 s after.
    Bubble("One", "CHAT/ONE");
    chat = ChatBoxController::PlayChat("One");
    ASSERT_NE(chat, nullptr);
    RunFor(0.25);
    EXPECT_EQ(chat->text->text, "* !");
    RunFor(2.0);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ChatBoxTest, ASecretCodeBubbleShowsItsOtherLineOnceTheCodeIsKnown) {
    auto d = Bubble("Code", "CHAT/ONE");
    d->isSpecialBossCode = true;
    d->bossCode = "MOON";
    d->alternativeText = "CHAT/AGAIN";
    ASSERT_NE(ChatBoxController::PlayChat("Code"), nullptr);
    EXPECT_EQ(Shown()->m_locText, "* !");
    // Long enough for the first bubble to type its line and close, about 2.2 s, before the same
    // one is played again.
    RunFor(3);
    ASSERT_NE(ChatBoxController::PlayChat("Code"), nullptr);
    EXPECT_EQ(Shown()->m_locText, "* Again");
    // Playing the bubble twice leaves its code in the list once.
    EXPECT_EQ(GameData::BossSecretCodes, (GameData::StringList{"MOON"}));
}

TEST_F(ChatBoxTest, TheWeightedPickFollowsLuckAndWithNoWeightShowsNothing) {
    auto a = Bubble("One", "CHAT/ONE");
    GameObject* go = GameObject::Create("Helper");
    auto* helper = go->AddComponent<ChatBoxHelper>();
    // Without any weight there is nothing to draw from, so no bubble opens although both entries
    // have one.
    helper->WeightedChatBoxes = {{0, 0, 0, a, ""}, {0, 0, 0, a, ""}};
    helper->StartWeightedChat();
    EXPECT_EQ(helper->TotalWeight, 0);
    EXPECT_EQ(Shown(), nullptr);

    StatController::CalculatedStats[Stat::Luck] = 2.5f;
    helper->WeightedChatBoxes = {{10, 4, 0, a, ""}};
    helper->StartWeightedChat();
    // The weight is the base plus the luck share: 10 + 4 * 2.5 = 20. As the only entry it is
    // picked whatever the draw.
    EXPECT_EQ(helper->WeightedChatBoxes[0].CalculatedWeight, 20);
    EXPECT_EQ(helper->TotalWeight, 20);
    EXPECT_NE(Shown(), nullptr);
}

} // namespace
