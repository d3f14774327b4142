// Asserts a condition set until its result equals "Result" (success), the user cancels or "TimeoutMs" passes (failure).
#pragma once

#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVConditionSetUserCancelled.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CCVI {

// "TimeoutMs": 0 fails at once (after asserting and withdrawing), above 0
// fails after that long, below 0 waits without limit. The assertion is
// withdrawn whenever the command ends, and also when it is cancelled or
// deleted while waiting (an aborted script must not leave the set asserted
// for good).
class CCmdCCVCheckAndAssertConditionSet : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdCCVCheckAndAssertConditionSet";

    CCmdCCVCheckAndAssertConditionSet();
    ~CCmdCCVCheckAndAssertConditionSet() override;

    const char* getClassName() const override { return kClassName; }
    // "ConditionSetName", "TimeoutMs", "Result", "Query" (optional).
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;
    void onResult(const CMsgCCVConditionSetResult& message);
    void onUserCancelled(const CMsgCCVConditionSetUserCancelled& message);

protected:
    void onCancel() override;

private:
    class CResultReceiver;
    class CCancelReceiver;
    // The two senders of one thread: the conditions component counts the
    // assertion and its withdrawal as one requester's.
    class CSenders : public CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetSender,
                     public CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetSender {};

    void finish(bool successful);
    // Detaches the receivers and withdraws the assertion.
    void withdraw();

    std::string m_conditionSetName;
    std::int32_t m_timeoutMs{0};
    bool m_result{true};
    bool m_query{false};
    std::unique_ptr<CResultReceiver> m_resultReceiver;
    std::unique_ptr<CCancelReceiver> m_cancelReceiver;
    std::unique_ptr<CSenders> m_senders;
    bool m_asserting{false};
};

}  // namespace CCVI
