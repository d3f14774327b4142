#include "UHD/CDigitalInputPoller.h"

#include "IOPI/IDigitalInput.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UHD {

CDigitalInputPoller::CDigitalInputPoller(std::uint32_t pollingRateMs, UHDI::IInputPollerCB* callback,
                                         IOPI::IDigitalInput* input, OMThread* thread)
    : CInputPoller("CDigitalInputPoller", pollingRateMs, callback, input, thread), m_digitalInput(input)
{
}

void CDigitalInputPoller::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingRate", m_pollingRateMs));
}

bool CDigitalInputPoller::readInput(std::int32_t& value)
{
    return m_digitalInput->read(value);
}

void CDigitalInputPoller::poll()
{
    const std::int32_t value = readChecked();
    if (value != m_lastValue) {
        m_lastValue = value;
        report(value);
    }
}

}  // namespace UHD
