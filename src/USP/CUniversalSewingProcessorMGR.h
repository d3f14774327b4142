// The stitch-pattern processor's manager; it processes nothing yet.
#pragma once

#include "USPI/IUniversalSewingProcessorMGR.h"

namespace USP {

class CUniversalSewingProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    CUniversalSewingProcessorMGR() = default;
};

}  // namespace USP
