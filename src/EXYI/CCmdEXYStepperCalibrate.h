// Script command: calibrates both XY axes and succeeds at the next report with both positions known.
#pragma once

#include "EXYI/CEXYStateReceiver.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace EXYI {

// "TimeoutMs": 0 fails at once, positive limits the wait, negative waits
// without limit.
class CCmdEXYStepperCalibrate : public CMDI::ICmd, public CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateSender {
public:
    static constexpr const char* kClassName = "CCmdEXYStepperCalibrate";
    using CStateReceiver = CEXYStateReceiver<CCmdEXYStepperCalibrate>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onState(const CMsgEXYMoveStateChanged& state);

protected:
    void onCancel() override;

private:
    std::int32_t m_timeoutMs{0};
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace EXYI
