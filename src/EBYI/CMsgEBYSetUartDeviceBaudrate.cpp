#include "EBYI/CMsgEBYSetUartDeviceBaudrate.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYSetUartDeviceBaudrate, "CMsgEBYSetUartDeviceBaudrate", 8);

namespace EBYI {

void CMsgEBYSetUartDeviceBaudrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("UartDeviceName", m_uartDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Baudrate", m_baudrate));
}

}  // namespace EBYI
