// The run mode the conditions component last entered, readable from any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace CCV {

// The manager writes it when the machine controller announces a run mode;
// the sensors and the threadless-stitching handler read it.
class CRunModeState {
public:
    // Before the first run mode: one past the last run mode of the table.
    static constexpr std::int32_t kNoRunMode = 10;
    static constexpr std::int32_t kSewing = 0;
    static constexpr std::int32_t kEmbroidery = 1;
    static constexpr std::int32_t kStitchRegulator = 6;

    std::int32_t getRunMode() const { return m_runMode.load(); }
    void setRunMode(std::int32_t runMode) { m_runMode.store(runMode); }

private:
    std::atomic<std::int32_t> m_runMode{kNoRunMode};
};

}  // namespace CCV
