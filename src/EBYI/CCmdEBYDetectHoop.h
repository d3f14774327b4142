// Script command: asks the module side to detects the attached hoop and waits for the hoop's answer.
#pragma once

#include "EBYI/CHoopStatusWaitCmd.h"
#include "EBYI/CMsgEBYDetectHoop.h"

#include <cstdint>

namespace EBYI {

// Succeeds on moving status 1; fails on any other and after 2500 ms without an answer.
class CCmdEBYDetectHoop : public CHoopStatusWaitCmd, public CMsgEBYDetectHoop::CMsgEBYDetectHoopSender {
public:
    static constexpr const char* kClassName = "CCmdEBYDetectHoop";
    static constexpr std::int32_t kTimeoutMs = 2500;
    static constexpr std::int32_t kDoneStatus = 1;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override { startWaiting(kTimeoutMs); }

protected:
    void sendRequest() override { sendMsgEBYDetectHoop(); }
    bool isSuccess(const CMsgEBYHoopStatus& status) const override { return status.getMovingStatus() == kDoneStatus; }
};

}  // namespace EBYI
