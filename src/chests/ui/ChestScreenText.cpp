/*
 * Gives the chest screens their translation terms and sprite names, using an empty string where
 * there is no picture. SpritePath goes through LiveChests, so it can be called while the chest
 * controller is gone.
 */
#include "chests/ui/ChestScreenText.h"

#include <cctype>

#include "chests/ChestController.h"
#include "engine/Texture.h"
#include "events/EventController.h"
#include "mining/BlockCatalog.h"

std::string ChestScreenText::Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string ChestScreenText::Term(std::string_view prefix, ChestSize size) {
    // The term is built from the enum member's name, so renaming a chest kind changes the
    // translation key it looks for.
    return std::string(prefix) + Upper(engine::EnumName(size));
}

std::string ChestScreenText::SpritePath(ChestSize size) {
    ChestController* chests = LiveChests();
    const auto& sprite = chests ? chests->GetDisplayDataForSize(size).sprite : nullptr;
    return sprite ? sprite->name : std::string();
}

std::string ChestScreenText::BlockIcon(BlockIndex block) {
    const BlockData* data = BlockCatalog::GetBlockData(block);
    return data ? data->Icon : std::string();
}

ChestController* ChestScreenText::LiveChests() {
    // The state is tested before instance() is called; the order matters, because instance() is
    // the call that could create the controller.
    return ChestController::State() == M8::InstanceState::Initialized ? ChestController::instance() : nullptr;
}

std::string ChestScreenText::SeasonImagePath() {
    return EventController::ActiveSeasonImagePath();
}
