#pragma once
// The game services on this machine: the sign-in, silent or not, always succeeds as the local
// player, and the unlocked achievements and the best score of each leaderboard are kept in
// "<data folder>/game-services.json". A damaged file is set aside and the services start empty.
// The two views are screens over the game listing what is kept, closed by their one button.
#include <memory>
#include <string>

#include "platform/GameServices.h"

namespace platform {

std::unique_ptr<GameServices> LocalGameServices(const std::string& dataFolder);

} // namespace platform
