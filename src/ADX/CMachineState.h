// The "MachineState" notification: "State" "Started" for state 0, "Unknown" for any other.
#pragma once

#include "ADX/CProxyCommand.h"

#include <cstdint>

namespace ADX {

class CMachineState final : public CProxyCommand {
public:
    static constexpr std::int32_t kStarted = 0;

    explicit CMachineState(std::int32_t state) : m_state(state) {}

    void writeRecord(std::string& out) const override;

private:
    std::int32_t m_state{kStarted};
};

}  // namespace ADX
