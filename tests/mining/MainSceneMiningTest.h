#pragma once
// Fixture of the tests that need the main scene around the mining field: the scene as the game
// builds it (the field with its tap area and wall, the HUD with its buttons, the item flights and
// kill feed on the "GUI" object, the timer runner), a new player on the default balance, break
// sounds off. Kill-feed lines are read back as "<block> +<count>".
#include <string>
#include <vector>

#include "state/GameDataInventory.h"
#include "state/GameDataSettings.h"
#include "support/Tutorials.h"
#include "core/GameScenes.h"
#include "core/ResourceManager.h"
#include "core/SceneController.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIKillfeedWidget.h"
#include "mining/BlockLevelManager.h"
#include "mining/InventoryPop.h"
#include "mining/MiningTest.h"

namespace tw::test {

class MainSceneMiningTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Screen::SetSize(540, 960);
        GameData::audioBlockBreakDisabled = true;
        tw::test::TutorialsDone();  // no tutorial over the field
        GameScenes::Register();
        engine::SceneManager::LoadScene(SceneController::ScenePrefixPath + SceneController::DefaultMainSceneName);
        Frames(3);
        ResourceManager::Init();
        field = BlockLevelManager::Instance.get();
        pop = ResourceManager::inventoryPop.get();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(pop, nullptr);
    }

    static BlockRef Front() { return BiomeController::CurrentBiome().currentBlock; }
    // The biome in play with these rows (kind, base weight), rebuilt.
    static void SetTable(Biomes biome, const std::vector<std::pair<BlockIndex, int32_t>>& rows) {
        SetBiomeTable(biome, rows);
        BiomeController::CurrentBiome().InitBlockData();
    }
    // The kill-feed lines under a root now, top first, as "<block> +<count>".
    static std::vector<std::string> Lines(const engine::RectTransform* root) {
        std::vector<std::string> out;
        if (!root) return out;
        for (engine::Transform* child : root->children()) {
            auto* w = child->gameObject()->GetComponent<UIKillfeedWidget>();
            if (!w || !child->gameObject()->activeSelf() || w->textComponent.empty()) continue;
            std::string icon = w->icon ? w->icon->sprite : "";
            icon = icon.substr(icon.rfind('/') + 1);
            out.push_back(icon + " " + w->textComponent.back()->text);
        }
        return out;
    }
    std::vector<std::string> Lines() const { return Lines(pop->killfeedRoot.get()); }
    static int32_t Held(BlockIndex kind) { return GameData::GetBlockCount(kind); }

    BlockLevelManager* field = nullptr;
    InventoryPop* pop = nullptr;
};

} // namespace tw::test
