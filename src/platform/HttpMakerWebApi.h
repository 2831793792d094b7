#pragma once
// The maker's web API over HTTP(S) to a host such as "https://api.example.com" (the setting
// "MakerApiHost"). Each request runs on a worker thread; its answer comes back on the main thread.
// A host that is not "http://" or "https://" followed by a name is refused: every request then
// fails at once.
#include <memory>
#include <string>

#include "platform/MakerWebApi.h"

namespace platform {

std::unique_ptr<MakerWebApi> HttpMakerWebApi(const std::string& host);

} // namespace platform
