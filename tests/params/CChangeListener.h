// A receiver of parameter-change broadcasts that keeps what it was sent, for tests on any thread.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"

#include <mutex>
#include <utility>
#include <vector>

namespace paramstest {

// The changed parameters received, in order; `take` hands them over and starts afresh.
class CChangeListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.push_back(message.getParameter());
    }
    std::vector<PARI::CParameterRef> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_received, {});
    }

private:
    std::mutex m_mutex;
    std::vector<PARI::CParameterRef> m_received;
};

}  // namespace paramstest
