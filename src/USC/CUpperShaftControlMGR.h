// The upper-shaft control manager; it controls nothing yet.
#pragma once

#include "USCI/IUpperShaftControlMGR.h"

namespace USC {

class CUpperShaftControlMGR : public USCI::IUpperShaftControlMGR {
public:
    CUpperShaftControlMGR() = default;
};

}  // namespace USC
