// Polls a digital input and reports each change of its value.
#pragma once

#include "UHD/CInputPoller.h"

namespace IOPI {
class IDigitalInput;
}

namespace UHD {

// "PollingRate" (ms).
class CDigitalInputPoller : public CInputPoller {
public:
    static constexpr const char* kClassName = "UHD::CDigitalInputPoller";

    // `thread`, `callback` and `input` must not be null (assertions).
    CDigitalInputPoller(std::uint32_t pollingRateMs, UHDI::IInputPollerCB* callback, IOPI::IDigitalInput* input,
                        OMThread* thread);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;

protected:
    bool readInput(std::int32_t& value) override;
    void poll() override;

private:
    IOPI::IDigitalInput* m_digitalInput;
};

}  // namespace UHD
