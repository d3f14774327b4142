// Fuzz target: the emulator's expression-network file from outside, read and linked, then driven by changes, ticks and a save.

#include "PFE/CExpressionNamespace.h"
#include "PFE/CMsgPFETick.h"
#include "PFEI/CMsgPFESaveItemValues.h"
#include "MSGI/MessageDelivery.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"
#include "support/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Sends the save message as a script does after making it by name.
class CSaveSender : public MSGI::IMsgSender {
public:
    CSaveSender() : MSGI::IMsgSender(&PFEI::CMsgPFESaveItemValues::getClassChannel()) {}
};

// The framework on the manual clock with the emulator's thread and a
// settings store in a scratch folder, made once for the whole run.
struct SEmulator {
    SEmulator()
    {
        fuzzsupport::CFuzzEnvironment::startFrameworkOnManualClock();
        MSGI::startMessageDelivery();
        store = std::make_unique<os::CSettingsStore>(fuzzsupport::makeScratchFolder("vxk-network") + "/registry");
        thread = new OMThread("PFE", 15, 0, 100);
        runner = new testsupport::CThreadRunner(thread);
    }

    static void settle()
    {
        if (!OMClock::runUntilIdle()) {
            std::abort();
        }
    }

    std::unique_ptr<os::CSettingsStore> store;
    OMThread* thread{nullptr};
    testsupport::CThreadRunner* runner{nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SEmulator* const emulator = new SEmulator();
    // The text reader wants a zero byte behind its input, as the file reader gives it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<PFE::CExpressionNamespace> network;
    emulator->runner->post([&] {
        network = std::make_unique<PFE::CExpressionNamespace>(*emulator->store);
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        if (!network->readNetwork(streamer, "fuzz") || !network->link()) {
            return;
        }
        for (auto& entry : network->getExpressions()) {
            entry.second->forceUpdate();
            entry.second->getValue();
        }
        PFE::CMsgPFETick::CMsgPFETickSender ticker;
        for (int i = 0; i < 3; ++i) {
            ticker.sendMsgPFETick();
        }
        CSaveSender saver;
        saver.send(new PFEI::CMsgPFESaveItemValues());
    });
    SEmulator::settle();
    emulator->runner->post([&] { network.reset(); });
    SEmulator::settle();
    return 0;
}
