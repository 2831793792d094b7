// The texts of the mining field under the block: the block's name and health and the counts of the
// biome's kinds, which the field keeps from frame to frame and must make again whenever what they
// say changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Render.h"
#include "mining/BlockFieldView.h"
#include "mining/MainSceneMiningTest.h"
#include "state/GameDataInventory.h"
#include "ui/GUIUtil.h"

namespace {

class BlockFieldViewTest : public tw::test::MainSceneMiningTest {
protected:
    // The field's texts in the last frame: the name line first, then the inventory lines.
    static std::vector<std::string> FieldTexts() {
        std::vector<std::string> out;
        bool inField = false;
        for (const auto& cmd : engine::Graphics::LastFrame().Commands()) {
            // The field's band comes right before its texts.
            if (cmd.kind == engine::DrawCommand::Kind::FillRect && cmd.color == BlockFieldView::kLabelPlate) inField = true;
            else if (inField && cmd.kind == engine::DrawCommand::Kind::Text) out.emplace_back(std::string_view(cmd.text));
            else if (inField) break;
        }
        return out;
    }
    // What the field should say now, made from scratch.
    static std::vector<std::string> Expected() {
        const Biome& biome = BiomeController::CurrentBiome();
        const Block& block = *biome.currentBlock;
        std::vector<std::string> out{std::string(engine::EnumName(block.BlockType)) + "  " +
                                     GUIUtil::SuffixifyDouble(std::ceil(std::max(0.0, block.BlockCurrentHealth))) + " / " +
                                     GUIUtil::SuffixifyDouble(std::ceil(block.BlockBaseHealth))};
        std::string line;
        for (size_t i = 0; i < biome.currentBlocks.size(); ++i) {
            const BlockIndex kind = biome.currentBlocks[i]->BlockType;
            line += (line.empty() ? "" : "   ") + std::string(engine::EnumName(kind)) + " " + std::to_string(Held(kind));
            if (i % 4 == 3 || i + 1 == biome.currentBlocks.size()) out.push_back(std::exchange(line, {}));
        }
        return out;
    }
};

TEST_F(BlockFieldViewTest, TheLabelsFollowEveryChangeOfTheBlockItsHealthAndTheCounts) {
    Frames(1);
    ASSERT_EQ(FieldTexts(), Expected());
    const BlockIndex firstKind = BiomeController::CurrentBiome().currentBlocks.front()->BlockType;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"the health", [] { Front()->BlockCurrentHealth -= 1; }},
        {"a health below zero shows zero", [] { Front()->BlockCurrentHealth = -5; }},
        {"minus infinity, as an infinite hit leaves it", [] { Front()->BlockCurrentHealth = -std::numeric_limits<double>::infinity(); }},
        {"a health again", [] { Front()->BlockCurrentHealth = 7.25; }},
        {"the base health", [] { Front()->BlockBaseHealth *= 1000; }},
        {"a count", [firstKind] { GameData::activeBlockInventory[static_cast<size_t>(firstKind)] += 3; }},
        {"a count back to what it was", [firstKind] { GameData::activeBlockInventory[static_cast<size_t>(firstKind)] -= 3; }},
        {"another block in front", [] { BiomeController::CurrentBiome().currentBlock = BiomeController::CurrentBiome().currentBlocks.back(); }},
        {"fewer kinds in the biome", [] { BiomeController::CurrentBiome().currentBlocks.pop_back(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Frames(1);
        EXPECT_EQ(FieldTexts(), Expected());
    }
}

} // namespace
