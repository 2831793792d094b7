#pragma once
// The one place where the program installs the local implementation of every outside service,
// each working offline on this machine; files go to the data folder given. Tests never call
// this: they install fakes where they need a particular answer, and every other slot answers as
// an unreachable service would.
#include <string>

namespace platform {

// The backend is the embedded one over a SQLite file in the data folder, unless `backendUrl`
// (the program's --backend) or else the stored setting "BackendUrl" names a server. The others:
// analytics as JSON lines per service, local notifications, the social network's local account,
// the game services and saved games in the data folder, the sandbox store, the placeholder video
// screen, the network as the setting "NetworkReachable" says and the maker's web API at the host
// of the setting "MakerApiHost".
void InstallLocalServices(const std::string& dataFolder, const std::string& backendUrl = "");

} // namespace platform
