/*
 * Sets up the framework, OS services, trace controller, thread manager and message delivery for
 * each test, and dismantles them in TearDown. Work reaches a thread through a runner created at
 * its first use and reused until TearDown, which keeps the posting order per thread.
 */
#include "support/MessageThreadsFixture.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Trace.h"
#include "THM/CThreadMGR.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

namespace testsupport {

MessageThreadsFixture::MessageThreadsFixture() : m_controller(m_ownController)
{
}

MessageThreadsFixture::MessageThreadsFixture(CTestTraceController& controller) : m_controller(controller)
{
}

// Defined here because the header only forward-declares COSServiceMGR, and deleting it through the
// unique_ptr needs the complete type.
MessageThreadsFixture::~MessageThreadsFixture() = default;

void MessageThreadsFixture::SetUp()
{
    OxfFixture::SetUp();
    m_services = std::make_unique<OSSLinux::COSServiceMGR>();
    TCSI::setTraceController(&m_controller);
    THM::CThreadMGR::createInstance();
    MSGI::resetMessageDelivery();
    MSGI::startMessageDelivery();
}

void MessageThreadsFixture::TearDown()
{
    // Lets queued work finish before the runners that would execute it are destroyed.
    settle();
    m_runners.clear();
    for (auto& owner : m_owners) {
        THM::CThreadMGR::getInstance()->unregisterOwner(owner.get());
    }
    THM::CThreadMGR::destroyInstance();
    MSGI::resetMessageDelivery();
    OxfFixture::TearDown();
    // Owners and flags are kept until the framework has ended, so threads never outlast the
    // objects they were given.
    m_owners.clear();
    m_flags.clear();
    TCSI::setTraceController(nullptr);
    m_services.reset();
}

OMThread* MessageThreadsFixture::makeOwnerThread(const std::string& name, std::uint32_t priority)
{
    // The owner lives on the heap, so the pointer registered next stays valid when the vector
    // grows.
    m_owners.push_back(std::make_unique<CTestOwner>(name, priority));
    THM::CThreadMGR::getInstance()->registerOwner(m_owners.back().get());
    OMThread* thread = m_owners.back()->getThread();
    settle();
    return thread;
}

void MessageThreadsFixture::postTo(OMThread* thread, std::function<void()> work)
{
    CThreadRunner* runner = nullptr;
    for (auto& candidate : m_runners) {
        if (candidate->getThread() == thread) {
            runner = candidate.get();
        }
    }
    if (runner == nullptr) {
        m_runners.push_back(std::make_unique<CThreadRunner>(thread));
        runner = m_runners.back().get();
    }
    // A failed ASSERT returns from this function only: runOn still settles, and makeOn then hands
    // back a null pointer.
    ASSERT_TRUE(runner->post(std::move(work)));
}

void MessageThreadsFixture::runOn(OMThread* thread, std::function<void()> work)
{
    postTo(thread, std::move(work));
    settle();
}

OMOSEventFlag& MessageThreadsFixture::makeFlag()
{
    m_flags.emplace_back(OMOSFactory::instance()->createOMOSEventFlag());
    return *m_flags.back();
}

}  // namespace testsupport
