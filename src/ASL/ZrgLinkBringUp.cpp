#include "ASL/ZrgLinkBringUp.h"

#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/UartSettings.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace ASL {

namespace {

std::atomic<bool> g_availabilityAsked{false};

bool step(bool result, int assertionId)
{
    return VXK_CHECK(result, "ZrgLinkBringUp", assertionId);
}

}  // namespace

bool bringUpLink(CZRGReader& reader, CZRGWriter& writer, CUartDeviceCB& callback)
{
    IOPI::IUartDevice* uart = reader.getUart();
    if (!step(uart != nullptr, 1)) {
        return false;
    }
    uart->close();
    if (!g_availabilityAsked.exchange(true) && !step(uart->isAvailable(), 2)) {
        return false;
    }
    IOPI::UartSettings settings;
    settings.baudRate = 19200;
    return step(uart->configure(settings), 3) && step(uart->registerCB(&callback), 4) && step(uart->open(), 5) &&
           step(reader.initStream(), 6) && step(writer.initStream(), 7);
}

}  // namespace ASL
