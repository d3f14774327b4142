#include "SPDI/IProtokollPort.h"

#include "TCSI/Assert.h"

namespace SPDI {

IProtokollPort::IProtokollPort(std::uint8_t channelId, IProtokollCB* callback)
    : m_channelId(channelId), m_callback(callback)
{
    VXK_CHECK(callback != nullptr, "IProtokollPort", 31);
}

IProtokollPort::~IProtokollPort() = default;

}  // namespace SPDI
