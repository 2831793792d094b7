#pragma once
// Saved games on this machine, in "<data folder>/saved-games": one folder per saved game, named
// after it (letters, digits, '.', '-' and '_' only; any other name is refused), holding its bytes
// in "current.data" and its description, play time and time of writing in "current.json", both
// readable by the player alone. A version written on another device that has not been settled
// yet sits beside it under an id of its own ("<id>.data", "<id>.json"); opening the saved game
// keeps the version the policy picks and removes the others. The picker is a screen over the
// game listing the saved games, the newest first.
#include <memory>
#include <string>

#include "platform/SavedGames.h"

namespace platform {

std::unique_ptr<SavedGames> LocalSavedGames(const std::string& dataFolder);

} // namespace platform
