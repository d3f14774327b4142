// The answer of the automatic update to the question in which mode the machine is to start.
#pragma once

#include <cstdint>

namespace AUCI {

class IAUCPreferredModeCB {
public:
    virtual ~IAUCPreferredModeCB() = default;

    // `requested`: the update wants the machine to start in (`runMode`,
    // `subMode`); false: it has no wish. Called once per question, on any thread.
    virtual void automaticUpdateRequested(bool requested, std::int32_t subMode, std::int32_t runMode) = 0;
};

}  // namespace AUCI
