// The power-down observer: registration order, the armed interrupt, the sequence, the input's life cycle.
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PDOI/IPowerDownCB.h"
#include "PDOOM2/CPowerDownObserver.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/CTokenRef.h"
#include "SYMI/IManagerCB.h"
#include "oxf/OMThread.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"
#include "support/CStepWaiter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hwiotest {
namespace {

using Lines = std::vector<std::string>;

class CFakeInput : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = 0;
        return true;
    }
    // Keeps one callback at most. When told to refuse, it returns false and leaves the callback it
    // holds unchanged.
    bool registerInterruptCB(IOPI::IInterruptCB* callback) override
    {
        if (m_acceptCallback) {
            m_callback = callback;
        }
        return m_acceptCallback;
    }
    bool unregisterInterruptCB(IOPI::IInterruptCB* callback) override
    {
        // A callback that isn't the held one is refused, so one user can't remove the registration
        // of another.
        if (m_callback != callback) {
            return false;
        }
        m_callback = nullptr;
        return true;
    }
    bool isAvailable() override { return m_available; }
    bool open() override
    {
        m_open = true;
        return true;
    }
    // Returns whether the input was open until now, so a second close() answers false. The
    // termination failure in TokensReportTheInputsProblems rests on this.
    bool close() override { return std::exchange(m_open, false); }

    // Calls the interrupt callback directly on the caller's thread, here the test's, and does
    // nothing while none is registered. What the observer makes of it is visible after settle().
    void fire()
    {
        if (m_callback != nullptr) {
            m_callback->onInterrupt();
        }
    }

    // Stays readable from outside so that a test can compare it with the observer or check that it
    // has been withdrawn.
    IOPI::IInterruptCB* m_callback{nullptr};
    bool m_acceptCallback{true};
    bool m_available{true};
    bool m_open{false};
};

// Records its call into the shared list, with the thread's priority at the call.
class CNamedCallback : public PDOI::IPowerDownCB {
public:
    // The list is held by reference and must outlive the callback. The thread may be null; the
    // recorded line is then the bare name.
    CNamedCallback(std::string name, std::uint32_t priority, Lines& calls, OMThread* thread = nullptr)
        : m_name(std::move(name)), m_priority(priority), m_calls(calls), m_thread(thread)
    {
    }
    std::uint32_t getPriority() const override { return m_priority; }
    OMThread* getThread() const override { return m_thread; }
    void onPowerDown() override
    {
        // The priority is read at the moment of the call, so a callback "5a" whose thread stands
        // at 5 records "5a@5".
        m_calls.push_back(m_name + (m_thread != nullptr ? "@" + std::to_string(m_thread->getPriority()) : ""));
    }

private:
    std::string m_name;
    std::uint32_t m_priority;
    Lines& m_calls;
    OMThread* m_thread;
};

using testsupport::CStepWaiter;

class PowerDownObserverTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The manager is created once and then shared by all tests of the process, which is why
        // each test has to take its own input out again.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        m_thread = makeOwnerThread("PDO", 0);
    }

    void TearDown() override
    {
        // The observer goes first, while the input it may still hold is registered and alive. When
        // a test has done both steps itself, the name is unknown here and unregisterIOPoint() just
        // answers false.
        destroyOn(m_thread, m_observer);
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(PDOOM2::CPowerDownObserver::kInputName);
        MessageThreadsFixture::TearDown();
    }

    void make(bool withInput = true)
    {
        // The input is registered before the observer exists, so it is there whenever the observer
        // looks for it. With false, the name stays unknown to the manager.
        if (withInput) {
            IOPI::IIOPointMGR::getInstance()->registerIOPoint(PDOOM2::CPowerDownObserver::kInputName, &m_input);
        }
        m_observer = makeOn<PDOOM2::CPowerDownObserver>(m_thread, m_thread);
    }

    // Every step gets a token of its own, but all report to the same waiter, so after initialize()
    // and deinitialize() done and failed add up to 2.
    SYMI::CTokenRef token() { return SYMI::CTokenRef(new SYMI::CConfirmationToken(&m_waiter)); }

    void initialize()
    {
        // Initialisation runs on the observer's own thread, whereas deinitialize(), start() and
        // the registrations are called from the test's thread.
        runOn(m_thread, [this] { m_observer->initialize(token()); });
        settle();
    }

    void deinitialize()
    {
        m_observer->deinitialize(token());
        settle();
    }

    CFakeInput m_input;
    CStepWaiter m_waiter;
    OMThread* m_thread{nullptr};
    std::unique_ptr<PDOOM2::CPowerDownObserver> m_observer;
};

TEST_F(PowerDownObserverTest, TellsTheCallbacksOnceInPriorityOrderAfterTheStart)
{
    // The thread is created with 20, but the callback later records 5, its own priority: the
    // observer changes the thread's priority before the call.
    OMThread* fiveThread = makeOwnerThread("FIVE", 20);
    make();
    CStateRecorder states;
    states.watch(*m_observer);
    Lines calls;
    CNamedCallback five("5a", 5, calls, fiveThread);
    CNamedCallback one("1", 1, calls);
    CNamedCallback six("6", 6, calls);
    CNamedCallback fiveAgain("5b", 5, calls);
    initialize();
    EXPECT_TRUE(m_input.m_open);
    // The observer registers itself as the interrupt callback during its initialisation.
    EXPECT_EQ(m_input.m_callback, m_observer.get());
    // The order of registration is 5a, 1, 6, 5b. The calls come by rising priority number, and the
    // two with 5 keep this order, which gives 1, 5a, 5b, 6.
    for (PDOI::IPowerDownCB* callback :
         {static_cast<PDOI::IPowerDownCB*>(&five), static_cast<PDOI::IPowerDownCB*>(&one),
          static_cast<PDOI::IPowerDownCB*>(&six), static_cast<PDOI::IPowerDownCB*>(&fiveAgain)}) {
        m_observer->registerPowerDownCB(callback);
    }
    m_input.fire();  // not armed yet: lost
    settle();
    EXPECT_TRUE(calls.empty());
    m_observer->start();
    settle();
    m_input.fire();
    settle();
    EXPECT_EQ(calls, (Lines{"1", "5a@5", "5b", "6"}));
    EXPECT_EQ(m_thread->getPriority(), 7);
    m_input.fire();  // a second interrupt and a late registration change nothing
    m_observer->registerPowerDownCB(&one);
    settle();
    EXPECT_EQ(calls.size(), 4U);
    deinitialize();
    EXPECT_FALSE(m_input.m_open);
    EXPECT_EQ(m_waiter.failed, 0);
    EXPECT_EQ(m_waiter.done, 2);
    // Start and Working are nested in Idle, so leaving for Powerdown exits Working first and Idle
    // after it. The first drop is the interrupt before start(); the two drops in Powerdown are the
    // second interrupt and the late registration.
    EXPECT_EQ(states.take(),
              (Lines{"Enter Idle", "Enter Start", "Drop evPDOPowerDown#15202", "Transition Start->Working",
                     "Exit Start", "Enter Working", "Transition Working->Powerdown", "Exit Working", "Exit Idle",
                     "Enter Powerdown", "Drop evPDOPowerDown#15202", "Drop evPDORegister#15203",
                     "Transition Powerdown->Deinitialized", "Exit Powerdown", "Enter Deinitialized"}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(PowerDownObserverTest, UnregisteringADoubleRegistrationRemovesOne)
{
    make();
    Lines calls;
    CNamedCallback twice("twice", 4, calls);
    CNamedCallback gone("gone", 2, calls);
    initialize();
    m_observer->registerPowerDownCB(&twice);
    m_observer->registerPowerDownCB(&gone);
    m_observer->registerPowerDownCB(&twice);
    // Takes away one of the two entries, so the callback is still called, but once.
    m_observer->unregisterPowerDownCB(&twice);
    m_observer->unregisterPowerDownCB(&gone);
    m_observer->unregisterPowerDownCB(&gone);  // not registered any more: nothing
    m_observer->start();
    settle();
    m_input.fire();
    settle();
    EXPECT_EQ(calls, (Lines{"twice"}));
    deinitialize();
    EXPECT_TRUE(assertions().empty());
}

// The step's token: an unavailable input or a refused callback fails the
// initialisation; a closing that finds the input shut fails the termination.
TEST_F(PowerDownObserverTest, TokensReportTheInputsProblems)
{
    struct Case {
        bool available;
        bool acceptCallback;
        bool closeBefore;
        int failed;
    };
    // In the second and third case the initialisation fails and the deinitialisation must still
    // succeed, hence one failure and not two. In the last case the input was opened properly and
    // then closed behind the observer's back, so the failure comes from the termination.
    for (const Case& item : {Case{true, true, false, 0}, Case{false, true, false, 1}, Case{true, false, false, 1},
                             Case{true, true, true, 1}}) {
        make();
        // Resets the counters of the previous case. The waiter keeps its address, which the tokens
        // point to.
        m_waiter = CStepWaiter{};
        m_input.m_available = item.available;
        m_input.m_acceptCallback = item.acceptCallback;
        initialize();
        if (item.closeBefore) {
            m_input.close();
        }
        deinitialize();
        EXPECT_EQ(m_waiter.failed, item.failed);
        EXPECT_EQ(m_waiter.done + m_waiter.failed, 2);
        destroyOn(m_thread, m_observer);
        EXPECT_EQ(m_input.m_callback, nullptr) << "no interrupt may reach a deleted observer";
        // The next case registers the same name again; a name left behind would raise the
        // duplicate assertion, and the test expects none.
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(PDOOM2::CPowerDownObserver::kInputName);
    }
    EXPECT_TRUE(assertions().empty());
}

// A platform without the detection input: a Warning, no assertion, a working life cycle.
TEST_F(PowerDownObserverTest, MissingInputLeavesTheObserverQuiet)
{
    make(false);
    Lines calls;
    CNamedCallback callback("cb", 4, calls);
    initialize();
    m_observer->registerPowerDownCB(&callback);
    m_observer->start();
    deinitialize();
    EXPECT_TRUE(calls.empty());
    // A missing input is no failure, in contrast to an input that exists but is unavailable, which
    // fails the initialisation.
    EXPECT_EQ(m_waiter.failed, 0);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace hwiotest
