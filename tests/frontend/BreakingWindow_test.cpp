// Breaking many blocks in the window: a held mouse button keeps mining, an explosion of five
// blocks breaks them 0.1 s apart and lists them in the kill feed, a won item flies into the
// inventory button, breaks throw pieces at quality 1 and an icon burst at quality 0, and the wall
// takes the look of each new block. Screenshots: a held tap's break, the kill feed, pieces in
// flight, the icon burst, the wall.
#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "events/UIKillfeedWidget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "mining/ActiveQuadManager.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockExplosionSpriteScript.h"
#include "mining/BootedGame.h"
#include "mining/ExplodeBlocks.h"
#include "mining/InventoryPop.h"
#include "mining/TapClickArea.h"
#include "core/ResourceManager.h"
#include "state/GameDataInventory.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSettings.h"
#include "ui/UIHUDController.h"

namespace {

int32_t g_taps = 0;
void CountTap(double, const std::string&, bool, double) { ++g_taps; }

class BreakingWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        ResourceManager::Init();
        field = BlockLevelManager::Instance.get();
        pop = ResourceManager::inventoryPop.get();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(pop, nullptr);
        GameData::CurrentGravity = 9.8f;
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    static int32_t Broken() {
        int32_t n = 0;
        for (int32_t c : GameData::totalBlocksBroken) n += c;
        return n;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (engine::Transform* t : pop->killfeedRoot->children())
            if (auto* w = t->gameObject()->GetComponent<UIKillfeedWidget>(); w && t->gameObject()->activeSelf())
                out.push_back(w->textComponent.back()->text);
        return out;
    }
    // Sprites of the last frame drawn with that name.
    static int Drawn(const std::string& sprite) {
        int n = 0;
        for (const auto& c : engine::Graphics::LastFrame().Commands())
            n += c.kind == engine::DrawCommand::Kind::Sprite && c.text == sprite;
        return n;
    }
    void Mouse(Uint32 type) {
        const engine::Vector2 c = TapClickArea::rectTransform().center();
        SDL_Event e = tw::test::MouseButtonEvent(type, static_cast<int>(c.x), static_cast<int>(c.y));
        SDL_PushEvent(&e);
        Step(1);
    }
    BlockLevelManager* field = nullptr;
    InventoryPop* pop = nullptr;
};

} // namespace

TEST_F(BreakingWindowTest, HoldingTheMouseOnTheBlockTapsAtOnceThenEveryAutoPickTimeUntilItBreaks) {
    const float wait = GameBalance::gameBalance->AutoPickTime;
    ASSERT_GT(wait, 0.1f);
    GameData::TouchPickEvent += &CountTap;
    g_taps = 0;
    Mouse(SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(g_taps, 1);
    StepSeconds(4 * wait + 0.1);
    EXPECT_EQ(g_taps, 5);
    // Held on, the taps break the block: its pieces fly.
    for (int i = 0; i < 600 && Broken() == 0; ++i) Step(1);
    ASSERT_EQ(Broken(), 1);
    StepSeconds(0.2);
    Shot("breaking-held.png");
    Mouse(SDL_MOUSEBUTTONUP);
    g_taps = 0;
    StepSeconds(1.0);
    EXPECT_EQ(g_taps, 0);
    GameData::TouchPickEvent -= &CountTap;
}

TEST_F(BreakingWindowTest, AnExplosionOfFiveListsItsBlocksInTheKillFeedWhichFades) {
    auto* go = engine::GameObject::Create("Explosion");
    auto* explosion = go->AddComponent<ExplodeBlocks>();
    explosion->DelayExplodeSeconds = 0.5f;
    explosion->BlocksToBreak = 5;
    StepSeconds(0.55);
    EXPECT_EQ(Broken(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Broken(), 3);
    StepSeconds(0.3);  // the fifth, and the wait after it
    EXPECT_EQ(Broken(), 5);
    StepSeconds(0.3);  // a frame to place the lines, then their fade-in
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    int32_t listed = 0;
    for (const std::string& l : lines) listed += std::stoi(l.substr(1));
    EXPECT_EQ(listed, 5);
    Shot("breaking-killfeed.png");
    StepSeconds(4.5);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(BreakingWindowTest, AWonItemFliesIntoTheInventoryButton) {
    engine::RectTransform* button = UIHUDController::Instance->invLoc.get();
    const int still = Drawn("Textures/GUI/RunicIcon");  // the HUD's runic label has one
    pop->TweenIntoPopCanvas("Textures/GUI/RunicIcon", {270, 500, 60, 60}, 0.8f, 0, engine::Ease::InSine, true,
                            InventoryPop::BUTTONINDEX_INVENTORY);
    StepSeconds(0.4);
    EXPECT_GE(Drawn("Textures/GUI/RunicIcon"), still + 1);
    StepSeconds(0.5);  // arrived: it pops into the button
    bool over = false;
    for (const auto& c : engine::Graphics::LastFrame().Commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.text == "Textures/GUI/RunicIcon")
            over |= button->ScreenRectTopLeft().Contains(c.rect.center());
    EXPECT_TRUE(over);
    StepSeconds(1.5);
    EXPECT_EQ(Drawn("Textures/GUI/RunicIcon"), still);
}

TEST_F(BreakingWindowTest, AtQualityOneBreaksThrowPiecesThatFallAndVanishAtZeroTheIconBursts) {
    GameData::gfxQualitySetting = 1;
    GameData::QualityChange.Invoke();
    StatController::CalculatedStats[Stat::BlockAdder] = 2.0f;  // three effects a break
    field->BlockLevelHit(-1, false, "");
    StepSeconds(0.3);
    int flying = 0;
    for (engine::Transform* t : ResourceManager::explosionHolder->transform()->children())
        if (t->gameObject()->activeSelf())
            for (engine::Transform* piece : t->children())
                flying += piece->gameObject()->activeSelf() && piece->gameObject()->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(flying, 3 * BlockBreakEffect::kPieces);
    Shot("breaking-pieces.png");
    StepSeconds(2.6);
    for (engine::Transform* t : ResourceManager::explosionHolder->transform()->children()) EXPECT_FALSE(t->gameObject()->activeSelf());

    GameData::gfxQualitySetting = 0;
    GameData::QualityChange.Invoke();
    const std::string icon = BlockCatalog::GetBlockData(BiomeController::CurrentBiome().currentBlock->BlockType)->Icon;
    field->BlockLevelHit(-1, false, "");
    StepSeconds(0.15);
    // The icons fly out of the block: many small copies of its picture.
    EXPECT_GE(Drawn(icon), 2 * BlockExplosionSpriteScript::kIcons);
    Shot("breaking-iconburst.png");
}

TEST_F(BreakingWindowTest, TheWallFollowsEachNewBlock) {
    auto wallNames = [] {
        std::set<std::string> names;
        const ActiveQuadManager* wall = ActiveQuadManager::Instance.get();
        for (const auto* list : {&wall->TopLayers, &wall->SecondFromTopLayers, &wall->RemainingQuads})
            for (const WallQuad& q : *list) names.insert(q.sharedMaterial ? q.sharedMaterial->texture : "");
        return names;
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        field->BlockLevelHit(-1, false, "");
        Step(2);
        const Block& front = *BiomeController::CurrentBiome().currentBlock;
        for (const std::string& name : wallNames()) {
            const bool own = std::any_of(front.BlockWallMaterial.begin(), front.BlockWallMaterial.end(),
                                         [&](const BlockMaterial& m) { return m.texture == name; });
            EXPECT_TRUE(own) << name;
            EXPECT_GT(Drawn(name), 0);
        }
    }
    // A log shows its three sections on a draw of 1.
    BlockLevelManager::AddBlocksToStack(BlockIndex::Junglelog, 1);  // the jungle's own record
    for (uint32_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 3) != 1) continue;
        engine::Random::InitState(seed);
        break;
    }
    BlockLevelManager::ChangeCurrentBlock(field->BlockStack.back());
    Step(2);
    ASSERT_EQ(BiomeController::CurrentBiome().currentBlock->BlockType, BlockIndex::Junglelog);
    EXPECT_EQ(wallNames().size(), 3u);
    Shot("breaking-wall.png");
}
