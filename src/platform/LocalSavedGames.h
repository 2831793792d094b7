#pragma once
// Saved games on this machine: one file per snapshot in "<data folder>/saved-games". A name is
// letters, digits, '.', '-' and '_' only (no folders, no ".."); any other name is refused.
#include <memory>
#include <string>

#include "platform/SavedGames.h"

namespace platform {

std::unique_ptr<SavedGames> LocalSavedGames(const std::string& dataFolder);

} // namespace platform
