// A sink that records what a ramp strategy emits, and the registration of the strategy types for the tests.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hwiotest {

// Lines "B<n>" (outermost block begins with n repeats), "E" (it ends),
// "S<t>" (a step of t µs), "D<t>" (a delay) and "I" (direction inverted).
class CRecordingSink : public IOPI::IStepperRampStrategy::IStepperRampCB {
public:
    std::int32_t getMaxRepeatCount() override { return m_maxRepeat; }
    void onBlockBegin(std::int32_t repeatCount) override { m_lines.push_back("B" + std::to_string(repeatCount)); }
    void onBlockEnd() override { m_lines.emplace_back("E"); }
    void addDelay(std::uint16_t delayUs) override { m_lines.push_back("D" + std::to_string(delayUs)); }
    void invertDirection() override { m_lines.emplace_back("I"); }
    void addStep(std::uint16_t stepTimeUs) override
    {
        m_lines.push_back("S" + std::to_string(stepTimeUs));
        m_steps.push_back(stepTimeUs);
    }

    std::vector<std::string> m_lines;
    std::vector<std::int32_t> m_steps;
    std::int32_t m_maxRepeat{255};
};

// Registers the ramp strategy types with the global factory once per process.
void registerRampTypes();

}  // namespace hwiotest
