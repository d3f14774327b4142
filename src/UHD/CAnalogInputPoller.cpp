#include "UHD/CAnalogInputPoller.h"

#include "IOPI/IAnalogInput.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace UHD {

CAnalogInputPoller::CAnalogInputPoller(std::uint32_t pollingRateMs, std::uint16_t filterCount,
                                       std::uint32_t discriminator, UHDI::IInputPollerCB* callback,
                                       IOPI::IAnalogInput* input, OMThread* thread)
    : CInputPoller("CAnalogInputPoller", pollingRateMs, callback, input, thread),
      m_discriminator(discriminator),
      m_filterCount(filterCount),
      m_analogInput(input)
{
}

void CAnalogInputPoller::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PollingRate", m_pollingRateMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FilterCount", m_filterCount));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Discriminator", m_discriminator));
}

bool CAnalogInputPoller::checkSettings() const
{
    const bool rate = CInputPoller::checkSettings();
    const bool low = VXK_CHECK(m_filterCount >= 1, m_source, 10);
    const bool high = VXK_CHECK(m_filterCount <= kMaxFilterCount, m_source, 11);
    return rate && low && high;
}

void CAnalogInputPoller::stop()
{
    m_running = false;
    CInputPoller::stop();
}

void CAnalogInputPoller::beginPolling()
{
    m_running = true;
    CInputPoller::beginPolling();
}

bool CAnalogInputPoller::readInput(std::int32_t& value)
{
    return m_analogInput->read(value, m_filterCount);
}

void CAnalogInputPoller::poll()
{
    if (!m_running) {
        return;
    }
    const std::int32_t value = readChecked();
    const std::int64_t difference = static_cast<std::int64_t>(m_lastValue) - value;
    const auto magnitude = static_cast<std::uint32_t>(difference < 0 ? -difference : difference);
    if (magnitude > m_discriminator) {
        m_lastValue = value;
        report(value);
    }
}

}  // namespace UHD
