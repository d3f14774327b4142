// I/O points for the length-sensor and presser-foot tests: an input whose value the test sets, outputs that keep what was written.
#pragma once

#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace lengthsensor {

// The value is atomic because a test sets it on its own thread while the tested code reads it on
// another. It starts at 0, and set() does not check it against the range. An interrupt callback is
// accepted but not kept, so set() wakes nobody: a new value is seen at the next read.
class CFakeInput : public IOPI::IDigitalInput {
public:
    CFakeInput(std::int32_t min, std::int32_t max) : m_min(min), m_max(max) {}
    std::int32_t getMaxRange() override { return m_max; }
    std::int32_t getMinRange() override { return m_min; }
    bool read(std::int32_t& value) override
    {
        value = m_value.load();
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
    void set(std::int32_t value) { m_value = value; }

private:
    std::int32_t m_min;
    std::int32_t m_max;
    std::atomic<std::int32_t> m_value{0};
};

// Keeps every written value in order.
template <typename Face> class CFakeOutput : public Face {
public:
    explicit CFakeOutput(std::int32_t max) : m_max(max) {}
    std::int32_t getMaxRange() override { return m_max; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t value) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_written.push_back(static_cast<std::int32_t>(value));
        return true;
    }
    // Answers -1 as long as nothing is recorded, which keeps "no write yet" apart from a written
    // 0. Callers that calculate with the result have to allow for the -1.
    std::int32_t last()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_written.empty() ? -1 : m_written.back();
    }
    // Empties the record by the swap, so each call hands over only the writes since the one
    // before. last() answers -1 again until the next write.
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::int32_t> written;
        written.swap(m_written);
        return written;
    }

private:
    std::int32_t m_max;
    std::mutex m_mutex;
    std::vector<std::int32_t> m_written;
};

using CFakeAnalogOutput = CFakeOutput<IOPI::IAnalogOutput>;
using CFakeDigitalOutput = CFakeOutput<IOPI::IDigitalOutput>;

}  // namespace lengthsensor
