#pragma once
// Runic dust, the premium currency. Its store, rewards and the update event come with the special
// currencies; so far the amount held and spending it.
#include <cstdint>
#include <string>

class RunicDust {
public:
    static int32_t GetCount() { return count_; }
    // Sets the amount from the save.
    static void Setup(int32_t amount, const std::string& savedText = "");
    static void Reset() { count_ = 0; }
    // False when cost is negative or more than held; otherwise lowers the count and returns true.
    static bool Spend(int32_t cost, const std::string& item);

private:
    static inline int32_t count_ = 0;
};
