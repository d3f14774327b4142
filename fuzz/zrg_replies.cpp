// Fuzz target: the stitch-regulator foot's commands, each answered with bytes from the input on a test UART point, on the manual clock.

#include "ZrgFuzzLink.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/CCommand.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetLed.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetSurfaceQuality.h"
#include "ASL/CGetVersion.h"
#include "ASL/CGetXYData.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CSetLed.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/ZrgLinkBringUp.h"
#include "MSGI/MessageDelivery.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The link with a stop machine and one object of every command, made once
// for the whole run.
struct SFoot : zrgfuzz::SLink {
    SFoot() : SLink([](ASL::CAslConfigurations& c) { c.values().onStreamErrorRetryCounterMax = 2; })
    {
        stop = new ASL::CStopMeasurement(thread, *reader, *writer);
        ASL::CZRGReader& r = *reader;
        ASL::CZRGWriter& w = *writer;
        fill = new ASL::CFillBuffer(r, w);
        programMemory = new ASL::CReadProgrammMemory(r, w);
        resolutionX = new ASL::CGetResolutionX(r, w, versions);
        resolutionY = new ASL::CGetResolutionY(r, w, versions);
        xyData = new ASL::CGetXYData(r, w);
        commands = {new ASL::CCommand(r, w),
                    fill,
                    new ASL::CGetChassisNumber(r, w, versions),
                    new ASL::CGetLed(r, w),
                    new ASL::CGetMode(r, w),
                    new ASL::CGetPageSize(r, w),
                    new ASL::CGetProductionDate(r, w, versions),
                    resolutionX,
                    resolutionY,
                    new ASL::CGetSerialNumber(r, w, versions),
                    new ASL::CGetSurfaceQuality(r, w),
                    new ASL::CGetVersion(r, w, versions),
                    xyData,
                    new ASL::CPageWrite(r, w),
                    programMemory,
                    new ASL::CSetAddress(r, w),
                    new ASL::CSetLed(r, w),
                    new ASL::CStartApplication(r, w),
                    new ASL::CStartBootloaderMode(r, w),
                    new ASL::CStartMeasurement(r, w),
                    stop};
        start([this] { stop->startBehavior(); });
    }

    ASL::CZrgVersions versions;
    ASL::CStopMeasurement* stop{nullptr};
    ASL::CFillBuffer* fill{nullptr};
    ASL::CReadProgrammMemory* programMemory{nullptr};
    ASL::CGetResolution* resolutionX{nullptr};
    ASL::CGetResolution* resolutionY{nullptr};
    ASL::CGetXYData* xyData{nullptr};
    std::vector<ASL::CZrgCommand*> commands;
};

}  // namespace

// The input: a command selector, a settings byte, a page length byte and
// the page; then steps of a length byte and that many reply bytes (a length
// byte of 0xFF is a line error of the next byte's kind instead). When the
// input ends before the command does, time passes until it times out. Every
// execution must end with exactly one client callback.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SFoot* const foot = new SFoot();
    if (size < 3) {
        return 0;
    }
    ASL::CZrgCommand* command = foot->commands[data[0] % foot->commands.size()];
    const std::uint8_t settings = data[1];
    const std::size_t pageLength = std::min<std::size_t>(data[2], size - 3);
    // A page length of 255 stands for a page beyond the limit.
    std::vector<std::uint8_t> page(data + 3, data + 3 + pageLength);
    if (data[2] == 255) {
        page.resize(257, 0xA5);
    }
    std::size_t position = 3 + pageLength;
    foot->client.m_ends = 0;
    foot->runner->post([&] {
        ASL::CGetVersion::setVersionKind("BEHX"[settings % 4]);
        ASL::CCommand::setCode(static_cast<char>(settings));
        ASL::CSetAddress::setAddress(static_cast<std::uint16_t>(settings * 257U));
        ASL::CSetLed::setLed((settings & 1U) != 0);
        foot->fill->setPage(page, static_cast<std::uint16_t>(settings * 3U));
        foot->programMemory->setPage(page, settings % 8U);
        foot->resolutionX->setRetryMax(settings % 5U);
        foot->resolutionY->setRetryMax(settings % 5U);
        foot->resolutionX->clearMeasurement();
        foot->resolutionY->clearMeasurement();
        if ((settings & 2U) != 0) {
            foot->xyData->clearFirstReading();
        }
        foot->commandRunner->addToCmdList(command, &foot->client);
    });
    SFoot::settle();

    // Bounded: every repetition of a command needs either input or a time-out.
    for (int round = 0; round < 1000 && foot->client.m_ends == 0; ++round) {
        if (position + 1 < size && data[position] == 0xFF) {
            const std::int32_t kind = data[position + 1];
            position += 2;
            foot->point.lineError(kind);
        } else if (position < size) {
            const std::size_t length = std::min<std::size_t>(data[position], size - position - 1);
            foot->point.deviceSends(std::string(reinterpret_cast<const char*>(data) + position + 1, length));
            position += 1 + length;
        } else {
            OMClock::advance(5000);
        }
        SFoot::settle();
    }
    // Nothing follows the end, whatever time passes.
    OMClock::advance(10000);
    SFoot::settle();
    if (foot->client.m_ends != 1) {
        std::abort();
    }
    // Nothing of this run is left for the next: stale bytes, written requests.
    foot->runner->post([&] { foot->point.close(); });
    SFoot::settle();
    foot->point.takeWritten();
    return 0;
}
