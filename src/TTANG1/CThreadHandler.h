// The owner of the current sewing thread (parameter 502): loads the parameter set of the thread chosen.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParamSetPacker.h"
#include "SYMI/CTokenRef.h"

#include <memory>
#include <string>

namespace TTANG1 {

// A change request of 502 names a thread: when its set ("TTA_THREAD_" and
// the name) loads, every parameter of the set and then 502 itself are
// broadcast; otherwise nothing is sent and 502 keeps its value. Only the
// set loaded last is kept.
class CThreadHandler : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kSetPrefix = "TTA_THREAD_";

    CThreadHandler();
    ~CThreadHandler() override;

    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    // Loads the set of the current thread, then releases `token`.
    void doCalibrate(SYMI::CTokenRef token);
    bool loadThreadParameters(const std::string& threadName);

    const PARI::CParamSetPacker* getLoadedSet() const { return m_loaded.get(); }

private:
    std::unique_ptr<PARI::CParamSetPacker> m_loaded;
};

}  // namespace TTANG1
