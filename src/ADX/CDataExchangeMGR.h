// The host data exchange's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "ADXI/IDataExchangeMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace ADX {

class CDataExchangeMGR : public SYMI::CIdleSubSystemMGR<ADXI::IDataExchangeMGR> {
public:
    const char* getName() const override { return "ADX"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
};

}  // namespace ADX
