#pragma once
// The start-up check with the backend. Without a backend service there is nothing to check or
// apply: it only does what ends every check, loading the main scene.
class PFVersionCheck {
public:
    static void ExecuteCheck(bool retryCall);
};
