// Script command "CCmdEMMRelocateEbyHoop" of the Corvel module: asks the user to move the three-position hoop to another position.
#pragma once

#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "EMMCmd/CCmdEMMRelocateEbyHoop.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Sets the session variable "RepositionOffset" to the offset from the
// current position to "HoopType", publishes the position's condition item
// as waiting for the user and has its condition set evaluated; the user's
// confirmation of that item ends the command successfully, a cancel as
// failed. A hoop that is no position of the three-position hoop fails.
class CCmdEMMRelocateEbyHoopCorvel
    : public EMMCmd::CCmdEMMRelocateEbyHoop,
      public CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedReceiver,
      public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver {
public:
    static constexpr std::int32_t kRepositionToGrandorHoopLower = 25;
    static constexpr std::int32_t kRepositionToGrandorHoopMiddle = 26;
    static constexpr std::int32_t kRepositionToGrandorHoopUpper = 27;

    const char* getClassName() const override { return kClassName; }
    void doExecute() override;
    void onMsgCCVConditionItemUserConfirmed(const CCVI::CMsgCCVConditionItemUserConfirmed& message) override;
    void onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message) override;

    std::int32_t getAwaitedItem() const { return m_awaitedItem; }

private:
    void fail(const char* reason);

    std::int32_t m_awaitedItem{0};
};

}  // namespace EMMCmdCorvel
