/*
 * Sets a UART's baud rate in one execution: the point is fetched, opened, configured and closed
 * again, and no pointer to it is kept between executions.
 */
#include "IOPI/CCmdIOPUartDeviceSetBaudrate.h"

#include "IOPI/IOPointCasts.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/ScriptPointAccess.h"
#include "IOPI/UartSettings.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace IOPI {

void CCmdIOPUartDeviceSetBaudrate::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UartDeviceName", m_uartDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Baudrate", m_baudrate));
}

void CCmdIOPUartDeviceSetBaudrate::doExecute()
{
    UartSettings settings;
    IUartDevice* point = toUartDevice(fetchPoint(m_uartDeviceName));
    if (point == nullptr) {
        notifyFailed();
        return;
    }
    openPoint(*point);
    settings.baudRate = m_baudrate;
    // The result is kept until the point is closed, so a refused setting also closes it before the
    // failure is reported.
    const bool configured = point->configure(settings);
    point->close();
    if (configured) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace IOPI
