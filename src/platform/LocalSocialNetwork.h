#pragma once
// The social network on this machine: it starts at once (its completion arrives in the next
// frame), a login always succeeds with one local account made from the device's id, and sharing
// puts the text and the link on the clipboard.
#include <memory>

#include "platform/SocialNetwork.h"

namespace platform {

std::unique_ptr<SocialNetwork> LocalSocialNetwork();

} // namespace platform
