// Waits without limit for the user's answer to one condition item: a confirm succeeds, a cancel fails.
#pragma once

#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CCVI {

class CCmdCCVWaitOnUserConfirmation : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdCCVWaitOnUserConfirmation";

    CCmdCCVWaitOnUserConfirmation();
    ~CCmdCCVWaitOnUserConfirmation() override;

    const char* getClassName() const override { return kClassName; }
    // "ConditionItemName".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onConfirmed(const CMsgCCVConditionItemUserConfirmed& message);
    void onCancelled(const CMsgCCVConditionItemUserCancelled& message);

private:
    class CConfirmReceiver;
    class CCancelReceiver;

    std::string m_conditionItemName;
    std::int32_t m_itemId{0};
    std::unique_ptr<CConfirmReceiver> m_confirmReceiver;
    std::unique_ptr<CCancelReceiver> m_cancelReceiver;
};

}  // namespace CCVI
