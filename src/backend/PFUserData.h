#pragma once
// The player's backend data: catalogue, currencies, statistics and segments. Without a backend
// service each request is only noted.
class PFUserData {
public:
    static void GetCatalogs();
    static void CheckVirtualCurrencies(bool retryCall);
    static void UpdateUserStats(bool retryCall);
    static void CheckPFSegements(bool retryCall);
};
