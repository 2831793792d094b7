// The Paper fight in the window: the cards come up one by one under the boss's bar, and drawing
// each card's shape with the mouse beats Paper; a scribble strikes a pencil stroke. Screenshots:
// the cards, a struck stroke.
#include "WindowTest.h"
#include "bosses/BossControllerNew.h"
#include "bosses/PaperBossScript.h"
#include "engine/Random.h"
#include "mining/BootedGame.h"

using namespace engine;

namespace {

class PaperWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    }
    PaperBossScript* Paper() const { return ComponentCast<PaperBossScript>(BossControllerNew::Instance->GetCurrentBoss()); }
    // Presses, moves through the points (window pixels, top-left origin) a frame at a time, releases.
    void Draw(const std::vector<Vector2>& points) {
        auto push = [this](Uint32 type, Vector2 p) {
            SDL_Event e = type == SDL_MOUSEMOTION ? SDL_Event{} : tw::test::MouseButtonEvent(type, static_cast<int>(p.x), static_cast<int>(p.y));
            if (type == SDL_MOUSEMOTION) {
                e.type = SDL_MOUSEMOTION;
                e.motion.state = SDL_BUTTON_LMASK;
                e.motion.x = static_cast<int>(p.x);
                e.motion.y = static_cast<int>(p.y);
            }
            SDL_PushEvent(&e);
            Step(1);
        };
        push(SDL_MOUSEBUTTONDOWN, points.front());
        for (size_t i = 1; i < points.size(); ++i)
            for (int k = 1; k <= 6; ++k) push(SDL_MOUSEMOTION, points[i - 1] + (points[i] - points[i - 1]) * (static_cast<float>(k) / 6.0f));
        push(SDL_MOUSEBUTTONUP, points.back());
        Step(3);
    }
    // A pattern drawn 240 pixels wide in the middle of the window (its y up, the window's down).
    void DrawPattern(const GesturePattern& pattern) {
        std::vector<Vector2> points;
        for (const Vector2& p : pattern.points) points.push_back({150 + p.x * 240, 600 - p.y * 240});
        Draw(points);
    }
};

TEST_F(PaperWindowTest, DrawingTheCardsShapesWithTheMouseBeatsPaper) {
    Random::InitState(5);
    BossControllerNew::SummonBoss(BossType::Paper, true);
    Step(10);
    PaperBossScript* paper = Paper();
    ASSERT_NE(paper, nullptr);
    Step(150);
    ASSERT_TRUE(paper->RecognizerInstance->enabled()) << "every card shown";
    Shot("boss-paper-cards.png");
    Draw({{100, 500}, {300, 520}, {140, 700}, {420, 480}, {200, 690}});  // a scribble
    EXPECT_EQ(paper->StrokesRemain, 2);
    Shot("boss-paper-struck.png");
    std::vector<std::shared_ptr<GesturePattern>> cards = paper->RecognizerInstance->patterns;
    for (auto& pattern : cards) DrawPattern(*pattern);
    EXPECT_TRUE(paper->Success) << "health " << paper->CurrentBossHealth;
}

} // namespace
