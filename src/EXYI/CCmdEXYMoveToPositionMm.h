// Script command: moves the hoop to ("PositionX", "PositionY") and succeeds when the positioning reports it there.
#pragma once

#include "EXYI/CEXYStateReceiver.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "CMDI/ICmd.h"
#include "PARI/CNullableValue.h"

#include <cstdint>
#include <memory>

namespace EXYI {

// Fails at once before the positioning has published a position. A target
// already held (within the positioning's resolution) succeeds without a
// request. "TimeoutMs": 0 fails at once, positive limits the wait, negative
// waits without limit.
class CCmdEXYMoveToPositionMm : public CMDI::ICmd, public CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender {
public:
    static constexpr const char* kClassName = "CCmdEXYMoveToPositionMm";
    using CStateReceiver = CEXYStateReceiver<CCmdEXYMoveToPositionMm>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onState(const CMsgEXYMoveStateChanged& state);

protected:
    void onCancel() override;

private:
    PARI::CNullableValue<double> m_positionX;
    PARI::CNullableValue<double> m_positionY;
    std::int32_t m_behavior{0};
    std::int32_t m_timeoutMs{0};
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace EXYI
