// Items flying into the HUD's buttons and the kill-feed lines, on the main scene's HUD.
#include <gtest/gtest.h>

#include "core/PoolController.h"
#include "engine/ui/Canvas.h"
#include "ui/mainGUI.h"
#include "mining/MainSceneMiningTest.h"
#include "ui/GUIextensions.h"
#include "ui/UIHUDController.h"

using namespace tw::test;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Watches flights from outside, through the icons beside a button, the free count of their pool
// and the text of the kill-feed lines. Times are chosen to fall just before or after a tween's
// start or end, so changing a duration in the pops means working these numbers out again.
class InventoryPopTest : public MainSceneMiningTest {
protected:
    // The icons in flight under a button's parent, in spawn order.
    static std::vector<RectTransform*> Icons(const RectTransform* button) {
        // Icons are siblings of the button, not its children, so the search covers the parent and
        // picks them by name and active flag.
        std::vector<RectTransform*> out;
        for (engine::Transform* child : button->parentRect()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name() == "CanvasPop")
                out.push_back(engine::RectOf(child->gameObject()));
        return out;
    }
    // Turns a world offset into the parent's own units, so that it can be compared with rect sizes
    // on a scaled canvas. It divides both axes by the x scale and so relies on the parent being
    // scaled evenly.
    static Vector2 LocalPivot(const RectTransform* rt) {
        const RectTransform* p = rt->parentRect();
        return (rt->WorldPivot() - p->WorldPivot()) / p->WorldScale().x;
    }
    static int32_t Free(const char* pool, const char* type) { return M8::PoolController::GetPool(pool)->AvailableCount(type); }
};

} // namespace

TEST_F(InventoryPopTest, ACanvasPopFliesIntoItsButtonAndAnOversizedOneStartsBiggerAndHigher) {
    const struct {
        bool oversized;
        float startScale, sideShare, lift, seconds;
    } cases[] = {{false, 0.6f, 0.5f, 0.0f, 0.7f}, {true, 1.2f, 0.25f, 1.0f, 1.2f}};
    RectTransform* button = UIHUDController::Instance->invLoc.get();
    ASSERT_NE(button, nullptr);
    const Vector2 at = LocalPivot(button);
    const engine::Rect size = button->rect();
    // For a button 100 wide, a plain icon starts 60 wide, 50 to the right and level with it; an
    // oversized one starts 120 wide, 25 to the right and one button height up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oversized ? "oversized" : "plain");
        const int32_t freeBefore = Free(InventoryPop::kIconPool, "CanvasPop");
        pop->AddPopCanvas("Textures/Blocks/Dirt", 1, c.oversized, InventoryPop::BUTTONINDEX_INVENTORY);
        auto icons = Icons(button);
        ASSERT_EQ(icons.size(), 1u);
        RectTransform* icon = icons.front();
        EXPECT_NEAR(icon->sizeDelta.x, c.startScale * size.width, 0.01f);
        EXPECT_NEAR(icon->sizeDelta.y, c.startScale * size.height, 0.01f);
        EXPECT_NEAR(LocalPivot(icon).x, at.x + c.sideShare * size.width, 0.01f);
        EXPECT_NEAR(LocalPivot(icon).y, at.y + c.lift * size.height, 0.01f);
        // It reaches the button's lower edge, shrunk to a point, when its flight time is up.
        RunFor(c.seconds - 0.05f);
        EXPECT_GT(icon->sizeDelta.x, 1.5f);
        RunFor(0.1f);
        EXPECT_NEAR(icon->sizeDelta.x, 1.0f, 0.01f);
        EXPECT_NEAR(LocalPivot(icon).y, at.y - 0.5f * size.height, 0.01f);
        // It fades out from 0.71 of its time for 0.42 of it, then goes back to its pool.
        EXPECT_EQ(Free(InventoryPop::kIconPool, "CanvasPop"), freeBefore - 1);
        // The fade ends at 0.71 + 0.42 = 1.13 of the flight time. For the plain icon that is 0.79
        // s: it is still out at 0.75 s and back at 0.84 s. For the oversized one it is 1.36 s,
        // checked at 1.25 s and 1.41 s.
        RunFor(0.13f * c.seconds);
        EXPECT_EQ(Free(InventoryPop::kIconPool, "CanvasPop"), freeBefore);
        EXPECT_TRUE(Icons(button).empty());
    }
}

TEST_F(InventoryPopTest, SeveralPopsGoHalfASecondApartAndNoneForNothing) {
    RectTransform* chest = UIHUDController::Instance->chestLoc.get();
    pop->AddPopCanvas("Textures/Blocks/Dirt", 0, false, InventoryPop::BUTTONINDEX_CHEST);
    EXPECT_TRUE(Icons(chest).empty());
    pop->AddPopCanvas("Textures/Blocks/Dirt", 3, false, 99);  // beyond the last slot: the runic one
    RectTransform* runic = pop->tweenPopLocations[InventoryPop::BUTTONINDEX_RUNIC].get();
    EXPECT_EQ(runic, UIHUDController::Instance->runicLoc.get());
    auto icons = Icons(runic);
    // All three icons exist from the start; only their flights are staggered.
    ASSERT_EQ(icons.size(), 3u);
    // The first shrinks at once; the others wait their turn.
    Frames(6);
    EXPECT_LT(icons[0]->sizeDelta.x, icons[1]->sizeDelta.x);
    // Exact equality holds because neither of these has begun to shrink.
    EXPECT_EQ(icons[1]->sizeDelta.x, icons[2]->sizeDelta.x);
    RunFor(0.5);
    EXPECT_LT(icons[1]->sizeDelta.x, icons[2]->sizeDelta.x);

    // A flight into a button ends in exactly one pop there.
    RunFor(2.0);
    // The third flight starts at 1 s and has faded by about 1.8 s, well within the 2.6 s or so
    // that have run.
    ASSERT_TRUE(Icons(runic).empty());
    RectTransform* map = UIHUDController::Instance->mapLoc.get();
    pop->TweenIntoPopCanvas("Textures/Blocks/Dirt", {100, 500, 40, 40}, 0.8f, 0, engine::Ease::InSine, true,
                            InventoryPop::BUTTONINDEX_MAP);
    EXPECT_EQ(Icons(map).size(), 1u);
    RunFor(0.85);
    // The 0.8 s flight is over, so this one icon is the pop that replaced it. A count of two would
    // mean that the flying icon stayed behind or that the pop was made twice.
    ASSERT_EQ(Icons(map).size(), 1u);
    EXPECT_NEAR(Icons(map).front()->sizeDelta.x, 0.6f * map->rect().width, 1.0f);  // the pop's start
    RunFor(1.5);
    EXPECT_TRUE(Icons(map).empty());
}

TEST_F(InventoryPopTest, AKillFeedLineShowsTheShortCountFadesInStaysAndFadesOut) {
    pop->TweenKillFeedPopCanvas(BlockIndex::Dirt, 1234);
    // The name comes from the icon's sprite path and the count from the line's text, so this
    // checks both.
    ASSERT_EQ(Lines(), std::vector<std::string>{"Dirt +1.2 K"});
    const RectTransform* line = engine::RectOf(pop->killfeedRoot->children().back()->gameObject());
    auto* fade = line->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(fade->alpha, 0.0f);
    RunFor(0.45);  // a frame, then 0.3 s in
    EXPECT_EQ(fade->alpha, 1.0f);
    RunFor(2.6);  // 3.13 s after the frame it starts to fade, for 1.26 s
    EXPECT_EQ(fade->alpha, 1.0f);
    // Now at 3.55 s, inside the fade that runs from about 3.13 s to 4.39 s. The next second takes
    // it past the end.
    RunFor(0.5);
    EXPECT_GT(fade->alpha, 0.0f);
    EXPECT_LT(fade->alpha, 1.0f);
    RunFor(1.0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(InventoryPopTest, ALineSpawnedBeforeATurnToLandscapeSitsUnderTheLandscapeRoot) {
    pop->TweenKillFeedPopCanvas(BlockIndex::Wood, 3);
    EXPECT_EQ(Lines(pop->killfeedRoot.get()).size(), 1u);
    GUIextensions::ChangeOrientation(true);
    Frames(1);
    // The line moves with the turn: it leaves the portrait root and is not copied.
    EXPECT_TRUE(Lines(pop->killfeedRoot.get()).empty());
    EXPECT_EQ(Lines(pop->landscapeKillfeedRoot.get()), std::vector<std::string>{"Wood +3"});
    EXPECT_EQ(pop->GetKillfeedRootForOrientation(), pop->landscapeKillfeedRoot.get());
    // Lines of one burst start together and stack.
    GUIextensions::ChangeOrientation(false);
    pop->TweenKillFeedPopCanvas(BlockIndex::Dirt, 1);
    pop->TweenKillFeedPopCanvas(BlockIndex::Clay, 2);
    Frames(2);
    // Only the two new lines are listed, so the earlier Wood line has not come back under the
    // portrait root.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Dirt +1", "Clay +2"}));
    const auto& kids = pop->killfeedRoot->children();
    // The line spawned first stays on top, as a larger y is higher up.
    EXPECT_GT(engine::RectOf(kids[0]->gameObject())->WorldPivot().y, engine::RectOf(kids[1]->gameObject())->WorldPivot().y);
}

TEST_F(InventoryPopTest, LegacyPopsFlyIntoTheFirstBaseButtonAndAreDrawnUntilFaded) {
    ASSERT_NE(mainGUI::Find(), nullptr);
    const engine::Rect b = mainGUI::Find()->baseButton1_imgLoc;
    EXPECT_EQ(pop->centerLoc, b.center());
    pop->AddPop("Textures/Blocks/Dirt", 2, false);
    ASSERT_EQ(pop->popList.size(), 2u);
    EXPECT_EQ(pop->popList[0].tween_rect->rect, pop->inventoryPopStart);
    RunFor(0.7);
    EXPECT_NEAR(pop->popList[0].tween_rect->rect.center().x, b.center().x, 1.0f);
    EXPECT_NEAR(pop->popList[0].tween_rect->rect.width, 1.0f, 0.01f);
    // At 0.9 s the first pop is past its 0.79 s. The second started half a second later and lasts
    // until about 1.29 s, so it goes during the next wait.
    RunFor(0.2);
    EXPECT_EQ(pop->popList.size(), 1u);  // faded by 1.13 x 0.7 s
    RunFor(0.6);
    EXPECT_TRUE(pop->popList.empty());

    pop->TweenIntoPop("Textures/Blocks/Dirt", {10, 10, 80, 80}, 0.5f, 0, engine::Ease::Linear);
    EXPECT_EQ(pop->tweenToPopList.size(), 1u);
    RunFor(0.55);
    // On landing the entry leaves tweenToPopList and a single new one appears in popList, the same
    // handover as on the canvas.
    EXPECT_TRUE(pop->tweenToPopList.empty());
    EXPECT_EQ(pop->popList.size(), 1u);
}
