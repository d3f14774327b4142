// Script command: moves the hoop to one of its defined positions and waits for the hoop's answer.
#pragma once

#include "EBYI/CHoopStatusWaitCmd.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"

#include <cstdint>

namespace EBYI {

// Fails on moving status 2 and when "MoveTimeoutMs" (above 0) passes;
// without it the command waits as long as it takes. Succeeds at once without
// a hoop object.
class CCmdEBYMoveHoopToDefinedPosition
    : public CHoopStatusWaitCmd,
      public CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender {
public:
    static constexpr const char* kClassName = "CCmdEBYMoveHoopToDefinedPosition";
    static constexpr std::int32_t kFailedStatus = 2;

    const char* getClassName() const override { return kClassName; }
    // "PositionId", "MoveTimeoutMs" (optional).
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void sendRequest() override;
    bool isSuccess(const CMsgEBYHoopStatus& status) const override;
    bool detachesOnTimeout() const override { return false; }

private:
    std::int32_t m_positionId{0};
    std::int32_t m_moveTimeoutMs{0};
};

}  // namespace EBYI
