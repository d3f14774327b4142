// The machine-mode record of the "GetMachineMode" reply: the run mode's name and whether embroidery may run.
#pragma once

#include "ADX/CProxyCommand.h"

#include <cstdint>

namespace ADX {

class CMachineMode final : public CProxyCommand {
public:
    CMachineMode(bool changed, bool embroideryRunningAllowed, std::int32_t runMode, std::int32_t subMode)
        : m_changed(changed),
          m_embroideryRunningAllowed(embroideryRunningAllowed),
          m_runMode(runMode),
          m_subMode(subMode)
    {
    }

    // "MachineModeChange" when `changed`, else "MachineMode"; its value holds
    // "Mode" and "EbyRunningAllowed". The sub mode is not written.
    void writeRecord(std::string& out) const override;

    // "Sewing" to "StitchRegulator" for 0 to 6, "Unknown" for any other id.
    static const char* runModeName(std::int32_t runMode);

    std::int32_t getSubMode() const { return m_subMode; }

private:
    bool m_changed{false};
    bool m_embroideryRunningAllowed{false};
    std::int32_t m_runMode{0};
    std::int32_t m_subMode{0};
};

}  // namespace ADX
