// Evaluates a condition set once: succeeds when it holds, fails when it does not.
#pragma once

#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace CCVI {

class CCmdCCVCheckConditionSet : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdCCVCheckConditionSet";

    CCmdCCVCheckConditionSet();
    ~CCmdCCVCheckConditionSet() override;

    const char* getClassName() const override { return kClassName; }
    // "ConditionSetName", "Query" (optional).
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onResult(const CMsgCCVConditionSetResult& message);

    void setConditionSetName(const std::string& name) { m_conditionSetName = name; }

private:
    class CResultReceiver;

    std::string m_conditionSetName;
    bool m_query{false};
    // Made on the session's thread at the first execution.
    std::unique_ptr<CResultReceiver> m_receiver;
    std::unique_ptr<CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender> m_sender;
};

}  // namespace CCVI
