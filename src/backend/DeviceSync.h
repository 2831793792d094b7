#pragma once
// Account linking: ties the backend account to the player's social-network login and to a custom
// id, so that another device that logs in with the same social account reaches this account and
// its cloud copy; and the way back, moving this device to a new account of its own. Every backend
// or social error ends in a popup (the sync error carries a code "001" to "005") or, where the
// player need not act, only in analytics. The custom id is a login credential: no log line or
// analytics event carries it. Main thread only; the SDK and the backend answer there.
#include <cstdint>
#include <string>

class DeviceSync {
public:
    // Linking from the player's tap: starts the social network's SDK when needed, logs in to the
    // social network unless logged in already, then FBLink.
    static void FBLoginForSync();
    // Links with a social access token (the social network's current one when empty): an account
    // already linked to that social login is asked for its copy ("CheckAndSave", the player then
    // choosing between the copies); a social login the backend does not know is linked to the
    // account in use.
    static void FBLink(const std::string& overrideAccessToken = "");
    // Gives the account a custom id if it has none; one that it has is adopted, with a new login.
    static void CreateAndLinkCustomID();
    // Moves the device to a new account with a new custom id, leaving the linked account to the
    // social login. Nothing is changed until the new account exists: a failure keeps the ids and
    // tells the player.
    static void DeLinkToNewCustomID(bool retry);

    static void ResetForTests();

private:
    static void OnLinkLoginError(const std::string& token, int32_t code, const std::string& message);
    static void SendLinkingSave();
    static void HandleLinkAnswer(const std::string& functionResult);
    static void OfferServerCopy(const std::string& conflictSave);
    static void CreateAndLinkCustomID(int32_t attempt);
    static void SaveAfterLinkedLoad();
};
