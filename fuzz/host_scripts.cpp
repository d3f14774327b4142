// Fuzz target: host scripts run in-process on the manual clock (the command frame, condition and mode commands, messages made by name and injected, I/O commands on the emulator's points), in a bounded number of steps.

#include "CCVI/CommandCreators.h"
#include "CCVI/MessageCreators.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/CommandCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/MessageCreators.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MACI/CommandCreators.h"
#include "MACI/MessageCreators.h"
#include "MSGI/CTimerCBMgr.h"
#include "MSGI/MessageCreators.h"
#include "MSGI/MessageDelivery.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CMsgPFETick.h"
#include "PFEI/MessageCreators.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "THM/CThreadMGR.h"
#include "THMI/IThreadOwner.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"
#include "support/CFuzzEnvironment.h"
#include "support/CThreadRunner.h"
#include "support/ScratchFolder.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// A script gets this much time on the clock, in steps of the emulator's
// tick, before it is ended from outside: long waits and endless loops stay
// cheap, and every input costs about the same.
constexpr int kStepMs = 10;
constexpr int kMaxSteps = 300;

class CThreadOwner : public THMI::IThreadOwner {
public:
    CThreadOwner(const char* name, std::uint32_t priority) : m_name(name), m_priority(priority) {}
    const char* getName() const override { return m_name; }
    std::uint32_t getDefaultPriority() const override { return m_priority; }

private:
    const char* m_name;
    std::uint32_t m_priority;
};

class CClient : public CMDI::CCmdExecuter::ICmdExecuterCB {
public:
    void onScriptFailed() override { m_ended.store(true); }
    void onScriptSuccessful() override { m_ended.store(true); }
    void reset() { m_ended.store(false); }
    bool hasEnded() const { return m_ended.load(); }

private:
    std::atomic<bool> m_ended{false};
};

void settle()
{
    // A framework that never becomes idle is a script that runs away on
    // a thread without ever waiting: a finding like a crash.
    if (!OMClock::runUntilIdle()) {
        std::fprintf(stderr, "the framework did not become idle\n");
        std::abort();
    }
}

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The framework on the manual clock with a thread manager, the I/O point
// manager, the emulator's network of the shipped data directory on a thread
// of its own, a script thread and the command and message creators the
// program registers for scripts, made once for the whole run.
struct SMachine {
    SMachine()
    {
        fuzzsupport::CFuzzEnvironment::instance();
        OMClock::useManual();
        if (!OXF::initialize(kStepMs, 200, true)) {
            std::abort();
        }
        OXF::start(true);
        std::atexit([] { OXF::end(); });
        THM::CThreadMGR::createInstance();
        MSGI::CTimerCBMgr::getInstance().initFreeList();
        MSGI::startMessageDelivery();
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        MSGI::registerMessageCreators();
        CMDI::registerCommandCreators();
        IOPI::registerBindingAndSerialCommandCreators();
        IOPI::registerCommandCreators();
        IOPI::registerMessageCreators();
        CCVI::registerMessageCreators();
        CCVI::registerCommandCreators();
        MACI::registerMessageCreators();
        MACI::registerCommandCreators();
        PFEI::registerMessageCreators();
        PFE::CMsgPFETick::registerCreator();
        PFE::addEmulatorKinds();

        store = std::make_unique<os::CSettingsStore>(fuzzsupport::makeScratchFolder("vxk-scripts") + "/registry");
        THM::CThreadMGR::getInstance()->registerOwner(&emulatorOwner);
        THM::CThreadMGR::getInstance()->registerOwner(&scriptOwner);
        emulator = std::make_unique<testsupport::CThreadRunner>(emulatorOwner.getThread());
        scripts = std::make_unique<testsupport::CThreadRunner>(scriptOwner.getThread());
        settle();

        const std::string text = readFile(VXK_EMULATOR_NETWORK);
        bool linked = false;
        emulator->post([&] {
            network = std::make_unique<PFE::CExpressionNamespace>(*store);
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            linked = network->readNetwork(streamer, VXK_EMULATOR_NETWORK) && network->link();
        });
        settle();
        if (!linked) {
            std::fprintf(stderr, "the emulator's network %s did not link\n", VXK_EMULATOR_NETWORK);
            std::abort();
        }
    }

    // Runs `script` until it ends or its steps are used up; then it is ended.
    void run(const std::string& script)
    {
        client.reset();
        CMDI::CCmdExecuter* executer = nullptr;
        scripts->post([&] {
            auto* candidate = new CMDI::CCmdExecuter();
            if (!candidate->loadFromString(script)) {
                // Never ran: deleted at once, as the interpreter does.
                delete candidate;
                return;
            }
            executer = candidate;
            executer->run(&client, false);
        });
        settle();
        if (executer == nullptr) {
            return;
        }
        for (int step = 0; step < kMaxSteps && !client.hasEnded(); ++step) {
            emulator->post([] { PFE::CMsgPFETick::CMsgPFETickSender().sendMsgPFETick(); });
            OMClock::advance(kStepMs);
            settle();
        }
        scripts->post([executer] { executer->terminate(); });
        settle();
    }

    std::unique_ptr<os::CSettingsStore> store;
    CThreadOwner emulatorOwner{"PFE", 15};
    CThreadOwner scriptOwner{"CMD", 10};
    std::unique_ptr<testsupport::CThreadRunner> emulator;
    std::unique_ptr<testsupport::CThreadRunner> scripts;
    std::unique_ptr<PFE::CExpressionNamespace> network;
    CClient client;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SMachine* const machine = new SMachine();
    machine->run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
