// The special offers document: read whole or refused with the path of its fault.
#include <string>

#include "fuzz/FuzzTargets.h"
#include "store/SpecialOfferController.h"

namespace fuzz {

int SpecialOffers(const uint8_t* data, size_t size) {
    OrderedMap<IAP, SpecialOfferData> offers;
    std::string error;
    if (!SpecialOfferController::ReadDocument(Text(data, size), offers, error) && error.empty())
        Broken("a refused offers document gave no reason");
    return 0;
}

} // namespace fuzz
