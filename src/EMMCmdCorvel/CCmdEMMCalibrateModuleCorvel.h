// Script command "CCmdEMMCalibrateModule" of the Corvel module: calibrates the XY positioning and waits for the module at (0, 0).
#pragma once

#include "EMMCmd/CCmdEMMCalibrateModule.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Ends successfully on the first move-state report that shows both axes at
// 0.0 within one motor step, as failed after 30000 ms.
class CCmdEMMCalibrateModuleCorvel : public EMMCmd::CCmdEMMCalibrateModule,
                                     public EXYI::CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateSender,
                                     public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver {
public:
    static constexpr std::int32_t kTimeoutMs = 30000;

    CCmdEMMCalibrateModuleCorvel();

    const char* getClassName() const override { return kClassName; }
    void doExecute() override;
    void onTimeout() override;
    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message) override;

protected:
    void onCancel() override { EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach(); }
};

}  // namespace EMMCmdCorvel
