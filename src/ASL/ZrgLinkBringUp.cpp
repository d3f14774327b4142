#include "ASL/ZrgLinkBringUp.h"

#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "IOPI/IUartDevice.h"
#include "IOPI/UartSettings.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <atomic>
#include <string>

namespace ASL {

namespace {

std::atomic<bool> g_availabilityAsked{false};

// A refused step is an Error line naming it; the foot then stays unreachable.
bool step(bool result, const char* what)
{
    if (!result) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                    std::string("ZRG: bring-up of the foot's UART point failed: ") + what);
    }
    return result;
}

}  // namespace

bool bringUpLink(CZRGReader& reader, CZRGWriter& writer, CUartDeviceCB& callback)
{
    IOPI::IUartDevice* uart = reader.getUart();
    if (!step(uart != nullptr, "no point")) {
        return false;
    }
    uart->close();
    // The availability and the settings are reported but do not end the bring-up.
    bool good = g_availabilityAsked.exchange(true) || step(uart->isAvailable(), "not available");
    IOPI::UartSettings settings;
    settings.baudRate = 19200;
    good = step(uart->configure(settings), "configure") && good;
    return step(uart->registerCB(&callback), "callback") && step(uart->open(), "open") &&
           step(reader.initStream(), "reader stream") && step(writer.initStream(), "writer stream") && good;
}

}  // namespace ASL
