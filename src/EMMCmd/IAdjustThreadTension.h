// The embroidery thread-tension adjustment that the module design data start and raise when a stop is near.
#pragma once

#include "EBYI/CMsgEBYIncreaseThreadTensionOnEbyStart.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"

namespace EMMCmd {

// Implemented by the embroidery thread-tension strategies; installed by the
// module generation and owned by the design data. It is a configurable
// object and hears the embroidery start's request to raise the tension on
// the thread that makes it.
class IAdjustThreadTension
    : public EBYI::CMsgEBYIncreaseThreadTensionOnEbyStart::CMsgEBYIncreaseThreadTensionOnEbyStartReceiver,
      public SERI::IComplexType {
public:
    ~IAdjustThreadTension() override = default;

    // The initialise step: the adjustment keeps the token until it is ready.
    virtual void start(SYMI::CTokenRef token) = 0;
    virtual void setTension(double tension) = 0;
};

}  // namespace EMMCmd
