#pragma once
// The snow monster's drop records, part of every set of drop tables, and whether its ad reward
// may be watched in the current cooldown (not saved). The member list serves the balance
// document's reader and writer.
#include "chests/ChestDropData.h"

#define TW_SNOMON_DROP_RECORDS(X)                                                                     \
    X(SnomonCute) X(SnomonRare) X(SnomonEpic) X(SnomonLegendary) X(SnomonPearlscent)                 \
    X(SnomonCheddaringCheesemonger) X(SnomonAccursedBookkeeper) X(SnoMonEnderDrop) X(SnoMonPPSDrop) \
    X(SnoMonToyDrop)

class SnomonDropData {
public:
#define TW_DECLARE_SNOMON_DROP_RECORD(name) ChestDropData name;
    TW_SNOMON_DROP_RECORDS(TW_DECLARE_SNOMON_DROP_RECORD)
#undef TW_DECLARE_SNOMON_DROP_RECORD

    static inline bool canWatchSnowAd = true;

    // Every record with the built-in values.
    SnomonDropData();
};
