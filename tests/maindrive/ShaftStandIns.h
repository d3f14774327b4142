// The shaft and the digital inputs the main-drive tests bind their parts to:
// values the test sets, read back at once, no interrupts.
#pragma once

#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IMachinePosition.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace maindrivetest {

// The machine position: stands where the test puts it. A registration gets
// the sync report at once unless `m_syncAtRegistration` is cleared; the
// sync-lost callback is kept for the test to call.
class CTestShaft : public IOPI::IMachinePosition {
public:
    bool read(std::int32_t& position) override
    {
        // The shaft moving on while a reader looks.
        if (std::function<void()> moving = std::exchange(m_beforeNextRead, nullptr)) {
            moving();
        }
        position = m_position;
        return true;
    }
    bool isValid(bool& valid) override
    {
        valid = true;
        return true;
    }
    void watchPosition(std::int32_t /*position*/) override {}
    void unwatchPosition(std::int32_t /*position*/) override {}
    void setPositionCB(IOPI::IInterruptCB* /*callback*/) override {}
    bool reportPosition(IOPI::IInterruptCB* callback) override
    {
        if (m_syncAtRegistration && callback != nullptr) {
            callback->onPosition(m_position, true);
        }
        return true;
    }
    bool setSyncLostCallback(IOPI::IInterruptCB* callback) override
    {
        m_syncLost = callback;
        return true;
    }

    std::atomic<std::int32_t> m_position{0};
    // Runs once, at the next reading (on the reader's thread), before the position is read.
    std::function<void()> m_beforeNextRead;
    bool m_syncAtRegistration{true};
    std::atomic<IOPI::IInterruptCB*> m_syncLost{nullptr};
};

// A digital or analog input that reads what the test sets (a direction, a
// measured speed, a key); `m_readable` false makes every read fail.
class CTestInput : public IOPI::IDigitalInput, public IOPI::IAnalogInput {
public:
    explicit CTestInput(std::int32_t value, std::int32_t maxRange = 100000) : m_value(value), m_maxRange(maxRange) {}
    std::int32_t getMaxRange() override { return m_maxRange; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = m_value;
        return m_readable;
    }
    bool read(std::int32_t& value, std::uint16_t /*filterCount*/) override { return read(value); }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return false; }

    std::atomic<std::int32_t> m_value;
    std::atomic<bool> m_readable{true};
    std::int32_t m_maxRange;
};

}  // namespace maindrivetest
