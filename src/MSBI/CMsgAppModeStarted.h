// The system was started in a run mode and sub-mode.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

// Sent by the bus manager when it starts. Both values are fixed at construction, so every handler
// of one message reads the same pair.
class CMsgAppModeStarted : public CMsg {
public:
    static constexpr std::int32_t kId = 35;

    CMsgAppModeStarted(std::int32_t runMode, std::int32_t subMode);

    const char* getName() const override { return "MsgAppModeStarted"; }
    std::int32_t getId() const override { return kId; }
    // Lets the caller deliver the message without knowing its concrete type.
    void dispatchTo(IMsgHandler& handler) const override;

    std::int32_t getRunMode() const { return m_runMode; }
    std::int32_t getSubMode() const { return m_subMode; }

private:
    std::int32_t m_runMode{};
    std::int32_t m_subMode{};
};

}  // namespace MSBI
