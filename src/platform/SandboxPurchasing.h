#pragma once
// A sandbox store on this machine: it starts with whatever catalogue the game gives it, shows the
// built-in prices in US dollars ("$2.99"), grants every purchase of a known product and keeps the
// unconfirmed ones in "<data folder>/store-sandbox.json", so a purchase the game had no time to
// hand over is offered again at the next start. No money moves.
#include <memory>
#include <string>

#include "platform/Purchasing.h"

namespace platform {

std::unique_ptr<Purchasing> SandboxPurchasing(const std::string& dataFolder);

} // namespace platform
