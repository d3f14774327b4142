// Fuzz target: what a host sends on the data-exchange channel, read by the channel client, the command factory and the service.
//
// The input is a sequence of messages, each a 16-bit little-endian length
// and its bytes; a length of 0xFFFF lets 1.2 s pass on the clock instead
// (notification and offline time-outs). The service runs on its own thread
// of a framework on the manual clock, started, with a listened parameter.

#include "ADX/ADXEvents.h"
#include "ADX/CADXParamHandler.h"
#include "ADX/CService.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageDelivery.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "THM/CThreadMGR.h"
#include "THMI/IThreadOwner.h"
#include "support/CFuzzEnvironment.h"
#include "support/CFuzzHostPort.h"
#include "support/CProtokollMGRStub.h"
#include "support/CThreadRunner.h"
#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr std::uint16_t kPassTime = 0xFFFF;
constexpr std::uint32_t kPassMs = 1200;

class CThreadOwner : public THMI::IThreadOwner {
public:
    const char* getName() const override { return "ADX"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
};

using CPort = fuzzsupport::CFuzzHostPort;

class CProtocol : public testsupport::CProtokollMGRStub {
public:
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override
    {
        port = new CPort(channelId, callback);
        return port;
    }
    void unregisterChannel(SPDI::IProtokollPort*& /*unregistered*/) override { port = nullptr; }

    CPort* port{nullptr};
};

void settle()
{
    if (!OMClock::runUntilIdle()) {
        std::fprintf(stderr, "the framework did not become idle\n");
        std::abort();
    }
}

// Made once for the whole run; each input gets a fresh service.
struct SMachine {
    SMachine()
    {
        fuzzsupport::CFuzzEnvironment::instance().failOnFatalErrorLines();
        OMClock::useManual();
        if (!OXF::initialize(10, 200, true)) {
            std::abort();
        }
        OXF::start(true);
        std::atexit([] { OXF::end(); });
        THM::CThreadMGR::createInstance();
        MSGI::CTimerCBMgr::getInstance().initFreeList();
        MSGI::startMessageDelivery();
        THM::CThreadMGR::getInstance()->registerOwner(&owner);
        runner = std::make_unique<testsupport::CThreadRunner>(owner.getThread());
        settle();
    }

    CThreadOwner owner;
    std::unique_ptr<testsupport::CThreadRunner> runner;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SMachine machine;
    CProtocol protocol;
    std::unique_ptr<ADX::CService> service;
    machine.runner->post([&] {
        service = std::make_unique<ADX::CService>(machine.owner.getThread(), &protocol, nullptr);
        service->getParamHandler().listen(475);
        service->queueMachineState(0);
        service->post(new ADX::evADXStart());
    });
    settle();
    if (protocol.port == nullptr) {
        std::abort();
    }
    std::size_t offset = 0;
    while (offset + 2 <= size) {
        const auto length = static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
        offset += 2;
        if (length == kPassTime) {
            OMClock::advance(kPassMs);
            settle();
            continue;
        }
        const std::size_t taken = std::min<std::size_t>(length, size - offset);
        protocol.port->hostSends(std::string(reinterpret_cast<const char*>(data + offset), taken));
        offset += taken;
        settle();
    }
    OMClock::advance(kPassMs);
    settle();
    protocol.port->clear();
    machine.runner->post([&] { service.reset(); });
    settle();
    return 0;
}
