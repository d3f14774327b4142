// Told when a combination becomes available to the one who may take it.
#pragma once

#include "USPModel/ElementRefs.h"

namespace USP {

class ICombinationAvailableCB {
public:
    virtual ~ICombinationAvailableCB() = default;

    // The reference given is the receiver's to keep or let go.
    virtual void onCombinationAvailable(const CElementRef& combination) = 0;
};

}  // namespace USP
