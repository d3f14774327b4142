// Fixture of tests with typed messages between owner threads: framework on the manual clock, OS services, thread manager, message delivery and assertion recording.
#pragma once

#include "support/CTestTraceController.h"
#include "support/CThreadRunner.h"
#include "support/OxfFixture.h"

#include "THMI/IThreadOwner.h"
#include "oxf/OMOSFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OMThread;

namespace OSSLinux {
class COSServiceMGR;
}

namespace testsupport {

// A thread owner with a name and an owner priority (0 most urgent to 30).
class CTestOwner : public THMI::IThreadOwner {
public:
    CTestOwner(std::string name, std::uint32_t priority) : m_name(std::move(name)), m_priority(priority) {}
    const char* getName() const override { return m_name.c_str(); }
    std::uint32_t getDefaultPriority() const override { return m_priority; }

private:
    std::string m_name;
    std::uint32_t m_priority{0};
};

// Each test gets a fresh framework (manual clock), the OS services, a thread
// manager and message delivery switched on (a test may reset it with
// `MSGI::resetMessageDelivery`). Receivers bind to the thread that
// constructs them, so they are made on owner threads with `makeOn`; one
// destroyed on the test thread is safe once the threads are idle.
// Trace lines and assertions go to the fixture's trace controller, or to the
// one a derived fixture hands to the constructor (it must outlive the test).
class MessageThreadsFixture : public OxfFixture {
protected:
    MessageThreadsFixture();
    explicit MessageThreadsFixture(CTestTraceController& controller);
    ~MessageThreadsFixture() override;

    void SetUp() override;
    void TearDown() override;

    // A framework thread of an owner registered with the thread manager.
    OMThread* makeOwnerThread(const std::string& name, std::uint32_t priority = 15);
    // Runs `work` on `thread` and waits until every thread is idle.
    void runOn(OMThread* thread, std::function<void()> work);
    // Queues `work` on `thread` without waiting (for work that blocks).
    void postTo(OMThread* thread, std::function<void()> work);
    // A framework event flag (a thread waiting on it counts as idle).
    OMOSEventFlag& makeFlag();

    // Constructs a T on `thread`.
    template <typename T, typename... Args> std::unique_ptr<T> makeOn(OMThread* thread, Args&&... args)
    {
        std::unique_ptr<T> made;
        runOn(thread, [&] { made = std::make_unique<T>(std::forward<Args>(args)...); });
        return made;
    }
    // Destroys `object` on `thread`.
    template <typename T> void destroyOn(OMThread* thread, std::unique_ptr<T>& object)
    {
        runOn(thread, [&] { object.reset(); });
    }

    CTestTraceController& traceController() { return m_controller; }
    std::vector<CTestTraceController::SAssertion> assertions() { return m_controller.getAssertions(); }
    void clearAssertions() { m_controller.clearAssertions(); }

private:
    CTestTraceController m_ownController;
    CTestTraceController& m_controller;
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::vector<std::unique_ptr<CTestOwner>> m_owners;
    std::vector<std::unique_ptr<CThreadRunner>> m_runners;
    std::vector<std::unique_ptr<OMOSEventFlag>> m_flags;
};

}  // namespace testsupport
