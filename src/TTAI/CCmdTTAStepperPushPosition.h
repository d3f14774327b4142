// Script command: keeps the thread-tension stepper's current position in the session's position list.
#pragma once

#include "CMDI/ICmd.h"
#include "CMDI/ICmdContext.h"

#include <cstdint>
#include <deque>

namespace TTAI {

// Fails at once while no stepper state was published, and with
// "Current Position is not available" while the position is not known.
class CCmdTTAStepperPushPosition : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdTTAStepperPushPosition";

    // The session's positions: pushed at the end, popped from the front
    // (first in, first out). Made by the first push; the session owns it.
    class CTTAPositionContext : public CMDI::ICmdContext {
    public:
        void push(std::int32_t position) { m_positions.push_back(position); }
        // False when empty.
        bool pop(std::int32_t& position);

    private:
        std::deque<std::int32_t> m_positions;
    };

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace TTAI
