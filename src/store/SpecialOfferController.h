#pragma once
// The special offers. Not built yet: only whether the generic special offer has been bought.
class SpecialOfferController {
public:
    // The special offer's product id is among the offers bought.
    static bool GenericSpecialOfferClaimed();
};
