#include "items/RunicDust.h"

void RunicDust::Setup(int32_t amount, const std::string& /*savedText*/) { count_ = amount; }

bool RunicDust::Spend(int32_t cost, const std::string& /*item*/) {
    if (cost < 0 || cost > count_) return false;
    count_ -= cost;
    return true;
}
