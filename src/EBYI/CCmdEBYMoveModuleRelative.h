// Script command: moves the hoop by an offset from its last reported position and waits for the hoop's answer.
#pragma once

#include "EBYI/CHoopStatusWaitCmd.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"

#include <cstdint>

namespace EBYI {

// Succeeds on the next hoop status whatever it says; fails at once before
// any hoop status and after 2500 ms without an answer.
class CCmdEBYMoveModuleRelative : public CHoopStatusWaitCmd,
                                  public CMsgEBYMoveHoopToPosition::CMsgEBYMoveHoopToPositionSender {
public:
    static constexpr const char* kClassName = "CCmdEBYMoveModuleRelative";
    static constexpr std::int32_t kTimeoutMs = 2500;

    const char* getClassName() const override { return kClassName; }
    // "OffsetX", "OffsetY".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void sendRequest() override;
    bool isSuccess(const CMsgEBYHoopStatus& /*status*/) const override { return true; }

private:
    std::int32_t m_offsetX{0};
    std::int32_t m_offsetY{0};
    std::int32_t m_targetX{0};
    std::int32_t m_targetY{0};
};

}  // namespace EBYI
