// Whether the upper-shaft security is active, as a value model that follows every safety-clock request.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "USSI/CMsgUSSSet.h"

#include <cstdint>

namespace UICUtil {

// One instance, made on the window thread by its first user and kept to
// the end of the program. The value is 1 while the last request sent
// activated the security, else 0; enabled while the value is 0.
class CUIModelMaindriveRunning : public UIF::CUIFValueModel, public USSI::CMsgUSSSet::CMsgUSSSetReceiver {
public:
    static constexpr std::int32_t kAssertSecondInstance = 38;

    static CUIModelMaindriveRunning* getInstance();
    // Shut-down: releases the instance's reference (tests start afresh).
    static void destroyInstance();

    float value() override;
    float maximum() override { return 1.0f; }
    bool isEnabled() override;
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override;
    const char* getClassName() const override { return "CUIModelMaindriveRunning"; }

private:
    CUIModelMaindriveRunning();
    ~CUIModelMaindriveRunning() override;
};

}  // namespace UICUtil
