// Answers the requests to evaluate condition sets: one evaluation object per set name ever requested.
#pragma once

#include "CCV/CCheckConditionSet.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"

#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace CCV {

class CConditionSetDescriptorList;
class CRunModeState;

// Bound to the thread that makes it (the manager's); the evaluation objects
// live as long as the handler. Only configured sets get one, so requests
// from outside with ever new names cannot make the list grow: a set that is
// not configured is answered as not fulfilled, with an Error line, at once.
class CCCVMsgHandler : public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
                       public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetReceiver,
                       public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetReceiver,
                       public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender {
public:
    using CCheckConditionSet = CCV::CCheckConditionSet;

    CCCVMsgHandler(const CConditionSetDescriptorList* configuration, const CRunModeState& runMode);
    ~CCCVMsgHandler() override;

    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override;
    void onMsgCCVCheckAndAssertConditionSet(const CCVI::CMsgCCVCheckAndAssertConditionSet& message) override;
    void onMsgCCVIgnoreConditionSet(const CCVI::CMsgCCVIgnoreConditionSet& message) override;

    // The evaluation object of the name, or null.
    CCheckConditionSet* findCheck(const std::string& name) const;

private:
    // Null, after the answer for a set that is not configured.
    CCheckConditionSet* obtainCheck(const std::string& name);

    const CConditionSetDescriptorList* m_configuration;
    const CRunModeState& m_runMode;
    OMThread* m_thread;
    std::vector<std::unique_ptr<CCheckConditionSet>> m_checks;
};

}  // namespace CCV
