// Makes a storage request synchronous: the caller waits on it until the storage handler has answered.
#pragma once

#include "PLAI/IReceiveDataCB.h"

#include <atomic>
#include <cstdint>

class OMOSEventFlag;

namespace PLAI {

// Pass it as the request's callback, then `wait`, then ask `isSuccess` (and
// `getValue` where a value was answered). The request and its object must
// stay alive until the answer came, so `wait` has no limit; it must not be
// called on the storage handler's own thread.
class CAccessSynch : public IReceiveDataCB {
public:
    // The event flag comes from the framework's OS factory.
    CAccessSynch();
    ~CAccessSynch() override;

    // Stores the value; the result becomes 1 for a non-zero value, 2 for 0.
    void receiveData(std::uintptr_t value) override;
    void receiveResult(std::int32_t code) override;

    void wait();
    // False when the answer did not come within `timeoutMs` of the framework's clock.
    bool waitFor(int timeoutMs);
    bool isSuccess() const { return m_result.load() == kResultSuccess; }
    std::int32_t getResult() const { return m_result.load(); }
    std::uintptr_t getValue() const { return m_value.load(); }

private:
    OMOSEventFlag* m_flag{nullptr};
    std::atomic<std::uintptr_t> m_value{0};
    std::atomic<std::int32_t> m_result{0};
};

}  // namespace PLAI
