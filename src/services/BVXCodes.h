#pragma once
// The maker's redeem codes and the follow-us prompt. Not built yet: the prompt is never shown.
class BVXCodes {
public:
    // Once per player, after five chests with the Desert unlocked, invites the player to follow
    // the maker; true when it opened.
    static bool CheckForBVXPrompt();
};
