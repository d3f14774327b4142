// A digital input for script tests whose value the test sets, with the interrupt its edges give.
#pragma once

#include "IOPI/IDigitalInput.h"
#include "IOPI/IInterruptCB.h"

#include <atomic>
#include <cstdint>

namespace cmdtest {

// A digital input whose value the test sets; it calls its interrupt
// callback only when the test says so.
class CTestDigitalInput : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& result) override
    {
        result = value.load();
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* cb) override
    {
        callback = cb;
        ++registrations;
        return true;
    }
    bool unregisterInterruptCB(IOPI::IInterruptCB* cb) override
    {
        if (cb == nullptr || cb != callback.load()) {
            return false;
        }
        callback = nullptr;
        return true;
    }
    // An edge: the new value and the interrupt.
    void change(std::int32_t newValue)
    {
        value = newValue;
        if (IOPI::IInterruptCB* cb = callback.load()) {
            cb->onInterrupt();
        }
    }

    std::atomic<std::int32_t> value{0};
    std::atomic<IOPI::IInterruptCB*> callback{nullptr};
    std::atomic<int> registrations{0};
};

}  // namespace cmdtest
