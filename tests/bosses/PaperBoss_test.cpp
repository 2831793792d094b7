// The Paper fight and its stroke recognizer: cards of distinct patterns taken from the pool for
// the player's level, revealed one by one; a drawing of a shown card's shape takes its share of
// the health, one that matches no card strikes a pencil stroke, and the third strike loses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bosses/BossTest.h"
#include "bosses/GestureRecognizer.h"
#include "bosses/PaperBossScript.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "progression/RecordsController.h"

using namespace engine;

namespace {

// Turns a pattern into a drawn trail: the points are scaled, moved and perhaps reversed, then each
// segment gets ten samples that sway up and down by 2% of the scale. Three points at scale 240
// become 2 * 10 + 1 = 21 samples, 4.8 off the line. The list must not be empty, because its last
// point is added at the end.
std::vector<Vector2> Scaled(const std::vector<Vector2>& points, float scale, Vector2 offset, bool reversed = false) {
    std::vector<Vector2> out;
    for (const Vector2& p : points) out.push_back(p * scale + offset);
    if (reversed) std::reverse(out.begin(), out.end());
    // Dense like a real pointer trail, with a little wobble.
    std::vector<Vector2> dense;
    for (size_t i = 1; i < out.size(); ++i)
        for (int k = 0; k < 10; ++k) {
            const float t = static_cast<float>(k) / 10.0f;
            dense.push_back(out[i - 1] + (out[i] - out[i - 1]) * t + Vector2{0, (k % 2 ? 1.0f : -1.0f) * scale * 0.02f});
        }
    dense.push_back(out.back());
    return dense;
}

TEST(GestureRecognizerTest, AShapeIsKnownAtAnySizePlaceAndDirectionAndOnlyAmongTheListedPatterns) {
    GameObject* go = GameObject::Create("Recognizer");
    auto* recognizer = go->AddComponent<GestureRecognizer>();
    auto v = std::make_shared<GesturePattern>(GesturePattern{"V", {{0, 1}, {0.5f, 0}, {1, 1}}});
    auto caret = std::make_shared<GesturePattern>(GesturePattern{"Caret", {{0, 0}, {0.5f, 1}, {1, 0}}});
    auto square = std::make_shared<GesturePattern>(GesturePattern{"Square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}});
    // The caret is left out on purpose. It is the V upside down, so the null result below also
    // shows that a flipped shape isn't taken for the listed one.
    recognizer->patterns = {v, square};
    const GesturePattern* seen = recognizer->Recognize(Scaled(v->points, 240, {100, 300}, true));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name, "V");
    seen = recognizer->Recognize(Scaled(square->points, 80, {10, 10}));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name, "Square");
    EXPECT_EQ(recognizer->Recognize(Scaled(caret->points, 200, {0, 0})), nullptr) << "a shape not listed";
    // Four equal points have no width or height, so there is no size to scale the drawing by, and
    // the answer is null.
    EXPECT_EQ(recognizer->Recognize({{0, 0}, {0, 0}, {0, 0}, {0, 0}}), nullptr) << "a tap in place";
    Object::DestroyImmediate(go);
}

class PaperBossTest : public tw::test::BossTest {
protected:
    PaperBossScript* SummonPaper(int wins) {
        // The record and the seed have to be set before the summon, because the cards are chosen
        // while the fight starts.
        RecordsController::SetRecord(Record::BossPaperWins, wins);
        Random::InitState(11);
        return ComponentCast<PaperBossScript>(Summon(BossType::Paper));
    }
    static std::vector<std::shared_ptr<GesturePattern>> CardPatterns(PaperBossScript* paper) {
        std::vector<std::shared_ptr<GesturePattern>> out;
        // The argument true includes inactive objects, which is needed because the cards are still
        // hidden when this is called right after the summon.
        for (auto& card : paper->CurrentGesturesSpawned) out.push_back(card->GetComponentInChildren<GesturePatternView>(true)->pattern);
        return out;
    }
};

TEST_F(PaperBossTest, MoreThanThreeWinsBringTheAdvancedCardsAndCardsNeverRepeatAPattern) {
    struct Case {
        int wins;
        size_t cards;
        int32_t health;
    };
    // The cases sit on either side of the limit: three wins still bring the three beginner cards,
    // and the fourth brings five. Each card is worth 10 health, hence 30 and 50.
    for (const Case& c : {Case{3, 3, 30}, Case{4, 5, 50}}) {
        SCOPED_TRACE(c.wins);
        PaperBossScript* paper = SummonPaper(c.wins);
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->CurrentBossHealth, c.health);
        EXPECT_EQ(paper->TotalBossHealth, c.health);
        ASSERT_EQ(paper->CurrentGesturesSpawned.size(), c.cards);
        const auto shown = CardPatterns(paper);
        std::set<std::string> names;
        for (auto& p : shown) names.insert(p->name);
        EXPECT_EQ(names.size(), c.cards) << "no pattern twice";
        // Compares shared pointers in order, so the recognizer must hold the very same pattern
        // objects as the cards, not equal copies.
        EXPECT_EQ(paper->RecognizerInstance->patterns, shown) << "the recognizer knows exactly the cards";
        int complete = 0;
        paper->OnGestureSpawnComplete.AddPersistentListener(paper, "count", [&complete] { ++complete; });
        Frames(2);
        EXPECT_FALSE(paper->CurrentGesturesSpawned.front()->activeSelf()) << "hidden, then revealed one by one";
        // Half a second for each card and one more step, plus a small margin: 2.1 s for three
        // cards and 3.1 s for five.
        RunFor(0.5f * static_cast<float>(c.cards + 1) + 0.1f);
        for (auto& card : paper->CurrentGesturesSpawned) EXPECT_TRUE(card->activeSelf());
        EXPECT_EQ(complete, 1);
        EXPECT_TRUE(paper->RecognizerInstance->enabled());
        // The fight has to end and its boss be gone before the next case summons another.
        paper->EndBossFailure();
        RunFor(3.0);
        ASSERT_EQ(controller->GetCurrentBoss(), nullptr);
    }
}

TEST_F(PaperBossTest, DrawingEachCardWinsAndThreeMissesLose) {
    PaperBossScript* paper = SummonPaper(0);
    ASSERT_NE(paper, nullptr);
    RunFor(2.5);
    GestureRecognizer* recognizer = paper->RecognizerInstance.get();
    const auto shown = CardPatterns(paper);
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_FALSE(paper->BeginnerGesturePatterns.empty()) << "the rest of the pool";
    // Cards are taken out of the pool, so whatever is left at its front is a pattern that no card
    // shows.
    const auto notShown = paper->BeginnerGesturePatterns.front();

    recognizer->Submit(Scaled(notShown->points, 150, {50, 50}));
    EXPECT_EQ(paper->StrokesRemain, 2);
    // Strokes are struck from the last one back, so the first miss blackens index 2.
    EXPECT_EQ(paper->PencilStrokes[2]->color, Color::Black());
    recognizer->Submit(Scaled(shown[0]->points, 150, {50, 50}));
    // One of three cards takes a third of the 30 health.
    EXPECT_EQ(paper->CurrentBossHealth, 20);
    EXPECT_EQ(paper->StrokesRemain, 3) << "a drawn card gives the tries back";
    EXPECT_FALSE(paper->CurrentGesturesSpawned[0]->activeSelf());
    recognizer->Submit(Scaled(shown[0]->points, 150, {50, 50}));
    EXPECT_EQ(paper->CurrentBossHealth, 20) << "a card drawn once is gone";
    recognizer->Submit(Scaled(shown[1]->points, 150, {50, 50}));
    recognizer->Submit(Scaled(shown[2]->points, 150, {50, 50}));
    EXPECT_TRUE(paper->Success);
    RunFor(2.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr);

    // A new fight brings a new boss object, so the pointer is fetched again and the old recognizer
    // isn't used any more.
    paper = SummonPaper(0);
    ASSERT_NE(paper, nullptr);
    RunFor(2.5);
    // The same wrong shape three times is enough: each submission costs a stroke, 3 down to 0,
    // with no matching card between them to restore the count.
    for (int i = 0; i < 3; ++i) paper->RecognizerInstance->Submit(Scaled(paper->BeginnerGesturePatterns.front()->points, 150, {50, 50}));
    EXPECT_EQ(paper->StrokesRemain, 0);
    EXPECT_FALSE(paper->Success);
    paper->StrikeOnePencilStroke();
    EXPECT_EQ(paper->StrokesRemain, 0) << "no fourth strike";
    RunFor(3.0);
    EXPECT_EQ(controller->GetCurrentBoss(), nullptr) << "lost";
}

} // namespace
