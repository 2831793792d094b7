// The balance document and its chest drop tables: a document taken is in range and writes a
// document that reads back; a refusal says why.
#include <string>

#include "chests/ChestDropsCodec.h"
#include "fuzz/FuzzTargets.h"
#include "state/GameBalance.h"

namespace fuzz {

int Balance(const uint8_t* data, size_t size) {
    std::string error;
    auto record = GameBalance::DeserializeGameBalance(Text(data, size), error);
    if (!record) {
        if (error.empty()) Broken("a refused balance gave no reason");
        return 0;
    }
    // A record that was taken passes its range rules and writes a document that reads back.
    if (!record->RangeProblem().empty()) Broken("a balance out of range was taken");
    (void)record->IsValid();
    if (!GameBalance::DeserializeGameBalance(GameBalance::SerializeGameBalanceToString(*record), error))
        Broken("a balance written from a read record does not read back");
    return 0;
}

int ChestDrops(const uint8_t* data, size_t size) {
    const auto document = codec::Json::parse(Text(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    GameBalance balance;
    try {
        DecodeSpecial(document, balance.ChestDef, "ChestDef");
    } catch (const std::exception&) {
        return 0;  // refused, as the balance reader refuses it: with its path
    }
    (void)balance.RangeProblem();
    (void)EncodeSpecial(balance.ChestDef).dump();
    return 0;
}

} // namespace fuzz
