// The answer of the production test to the question in which mode the machine is to start.
#pragma once

#include <cstdint>

namespace SRCI {

class IPTCPreferredModeCB {
public:
    virtual ~IPTCPreferredModeCB() = default;

    // `requested`: the test wants the machine to start in (`runMode`,
    // `subMode`); false: it has no wish. Called once per question, on any thread.
    virtual void productionTestRequested(bool requested, std::int32_t subMode, std::int32_t runMode) = 0;
};

}  // namespace SRCI
