// Script command: asks the module side to calibrates the module and waits for the hoop's answer.
#pragma once

#include "EBYI/CHoopStatusWaitCmd.h"
#include "EBYI/CMsgEBYCalibrateModule.h"

#include <cstdint>

namespace EBYI {

// Succeeds on moving status 1; fails on any other and after 10000 ms without an answer.
class CCmdEBYCalibrateModule : public CHoopStatusWaitCmd, public CMsgEBYCalibrateModule::CMsgEBYCalibrateModuleSender {
public:
    static constexpr const char* kClassName = "CCmdEBYCalibrateModule";
    static constexpr std::int32_t kTimeoutMs = 10000;
    static constexpr std::int32_t kDoneStatus = 1;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override { startWaiting(kTimeoutMs); }

protected:
    void sendRequest() override { sendMsgEBYCalibrateModule(); }
    bool isSuccess(const CMsgEBYHoopStatus& status) const override { return status.getMovingStatus() == kDoneStatus; }
};

}  // namespace EBYI
