// Script command: keeps the thread-tension stepper's current position in the session's position list.
#pragma once

#include "CMDI/ICmd.h"
#include "CMDI/CPositionList.h"

#include <cstdint>

namespace TTAI {

// Fails at once while no stepper state was published, and with
// "Current Position is not available" while the position is not known.
class CCmdTTAStepperPushPosition : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdTTAStepperPushPosition";

    // The session's positions: pushed at the end, popped from the front
    // (first in, first out). Made by the first push; the session owns it.
    class CTTAPositionContext : public CMDI::CPositionList<std::int32_t> {};

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace TTAI
