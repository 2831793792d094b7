#pragma once
// The local analytics services: each appends what it is told as JSON lines to its own file,
// "<data folder>/analytics/<service>.jsonl", one line per call with the time (UTC, ISO 8601), the
// kind ("event", "property", "user"), the name and the parameters. A file that cannot be
// written loses the line and logs a warning once; the game goes on.
#include <memory>
#include <string>

#include "platform/AnalyticsService.h"

namespace platform {

std::unique_ptr<ProductAnalytics> LocalProductAnalytics(const std::string& dataFolder);
std::unique_ptr<MobileAnalytics> LocalMobileAnalytics(const std::string& dataFolder);
std::unique_ptr<SocialAppEvents> LocalSocialAppEvents(const std::string& dataFolder);

} // namespace platform
