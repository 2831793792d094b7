#pragma once
// The popup that tells the player the backend's damaged store was made anew: the account was made
// again, the cloud copy is saved again from now on, and where the damaged file was kept. The
// backend module shows it once, when the main scene is up.
#include <string>

class RemadeStoreNotice {
public:
    // `keptAs`: the damaged file's path as it was kept.
    static void Show(const std::string& keptAs);
};
