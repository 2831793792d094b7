#pragma once
// The social network on this machine. It starts at once (its completion arrives in the next
// frame). Logging in asks for the account's name on a screen of its own over the game; there is
// nobody to ask for a password here, so a name stands for its account: the same name (letters,
// digits and spaces; case and extra spaces do not count) is the same account in every data folder
// of the machine, and its access token is a digest of the name, the same every time. The account
// stays logged in across runs (its name is kept in "<data folder>/social-account.json", readable
// by the player alone) until Logout. Sharing puts the text and the link on the clipboard; a shared
// picture is kept as "<data folder>/Shared/Screenshot_<file time>.png", and its path goes on the
// clipboard.
#include <memory>
#include <string>

#include "platform/SocialNetwork.h"

namespace platform {

std::unique_ptr<SocialNetwork> LocalSocialNetwork(const std::string& dataFolder);

} // namespace platform
