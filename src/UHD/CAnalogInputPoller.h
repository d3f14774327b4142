// Polls an analog input and reports a value that left the dead band around the last reported one.
#pragma once

#include "UHD/CInputPoller.h"

#include <atomic>

namespace IOPI {
class IAnalogInput;
}

namespace UHD {

// "PollingRate" (ms), "FilterCount" (1 to 10, passed to every read) and
// "Discriminator" (the dead band). Small drifts add up against the last
// reported value, not against the previous sample.
class CAnalogInputPoller : public CInputPoller {
public:
    static constexpr const char* kClassName = "UHD::CAnalogInputPoller";
    static constexpr std::uint16_t kMaxFilterCount = 10;

    // `thread`, `callback` and `input` must not be null (assertions).
    CAnalogInputPoller(std::uint32_t pollingRateMs, std::uint16_t filterCount, std::uint32_t discriminator,
                       UHDI::IInputPollerCB* callback, IOPI::IAnalogInput* input, OMThread* thread);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Clears the running flag first, so a tick already queued reports nothing.
    void stop() override;
    void beginPolling() override;

protected:
    bool checkSettings() const override;
    bool readInput(std::int32_t& value) override;
    void poll() override;

private:
    std::uint32_t m_discriminator{0};
    std::uint16_t m_filterCount{1};
    std::atomic<bool> m_running{false};
    IOPI::IAnalogInput* m_analogInput;
};

}  // namespace UHD
