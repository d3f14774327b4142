// The thread manager: working threads per owner, the window thread, names, priorities and the run-once task.
#include "StartupFixture.h"

#include "THM/CConfigurationItem.h"
#include "THM/CThreadMGR.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "THMI/CRunOnceTask.h"
#include "THMI/IThreadOwner.h"
#include "THMI/IWinThread.h"
#include "THMI/IWorkingThread.h"
#include "TCSI/Trace.h"
#include "UUII/CUUIWinThreadHolder.h"
#include "oxf/OMThread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <limits.h>

using ::testing::ElementsAre;

namespace {

// The manager reads its answers from this owner, so each test states name, owner priority, window
// flag and stack size at construction. The thread pointer is kept by the base class: getThread and
// findThread are not overridden here.
class COwner : public THMI::IThreadOwner {
public:
    COwner(const char* name, std::uint32_t priority, bool winThread = false, std::uint32_t stackSize = 0)
        : m_name(name), m_priority(priority), m_winThread(winThread), m_stackSize(stackSize)
    {
    }
    const char* getName() const override { return m_name; }
    std::uint32_t getDefaultPriority() const override { return m_priority; }
    bool runsInWinThread() const override { return m_winThread; }
    std::uint32_t getDefaultStackSize() const override { return m_stackSize; }

private:
    // Kept as a bare pointer, not a copy, so the text must outlive the owner. The tests pass
    // string literals.
    const char* m_name;
    std::uint32_t m_priority;
    bool m_winThread;
    std::uint32_t m_stackSize;
};

// The count is atomic because run() increments it on the task's thread while the test body reads
// it. It is held by reference and must therefore outlive the task.
class CCountingTask : public THMI::CRunOnceTask {
public:
    explicit CCountingTask(std::atomic<int>& runs) : CRunOnceTask("WSP"), m_runs(runs) {}

protected:
    void run() override { ++m_runs; }

private:
    std::atomic<int>& m_runs;
};

// Gives up the reference of its thread at the end of its run, as a
// recalculation does, while its creator may give up its own.
class CSelfReleasingTask : public THMI::CRunOnceTask {
public:
    explicit CSelfReleasingTask(std::atomic<int>& runs) : CRunOnceTask("WSP"), m_runs(runs) {}
    // Counts deletions, not runs: m_runs goes up when the last reference is given up, on whichever
    // thread that happens.
    ~CSelfReleasingTask() override { ++m_runs; }

protected:
    // This may be the last reference, in which case the object is destroyed inside its own run().
    // Nothing may touch a member after this call.
    void run() override { release(); }

private:
    std::atomic<int>& m_runs;
};

class Threads : public startuptest::CFrameFixture {
protected:
    // Asked for on each use instead of being kept in a member, because one test destroys the
    // manager in its body.
    THM::CThreadMGR& threads() { return *THM::CThreadMGR::getInstance(); }
    void registerAll(std::initializer_list<COwner*> owners)
    {
        for (COwner* owner : owners) {
            threads().registerOwner(owner);
        }
    }
    void unregisterAll(std::initializer_list<COwner*> owners)
    {
        for (COwner* owner : owners) {
            threads().unregisterOwner(owner);
        }
    }
    // Reads `file` as the content of the configuration file.
    void load(const std::string& file)
    {
        // The reader works on the address and size of `file`, which stays alive until
        // loadConfiguration has returned. Text cut off in the middle is passed on as it is, which
        // the damaged-file test uses.
        SERI::CStringBufferReader reader(file.data(), static_cast<std::int32_t>(file.size()));
        SERI::CXMLENV2ObjStreamer input(reader);
        threads().loadConfiguration(input);
    }
    // The expectations compare the text after the prefix, so a message traced on another channel
    // or level does not show up here.
    std::vector<std::string> symErrors() const { return m_console->linesWithPrefix("SYM/Error/Default> "); }
};

// A configuration file in the file dialect with the given map entries.
std::string configurationFile(const std::string& entries)
{
    // `entries` is pasted in unchanged, so each entry has to bring its own line end. Line ends are
    // written as \r\n throughout.
    return "<root>\r\n"
           "  <ThreadOwnerConfiguration ID=\"0\" VERSION=\"1\">\r\n"
           "    <SubsystemConfiguration>\r\n" +
           entries +
           "    </SubsystemConfiguration>\r\n"
           "</ThreadOwnerConfiguration>\r\n"
           "</root>\r\n";
}

// `attributes` is ready XML with its own indentation and line ends, and nothing is escaped.
// `className` ends up in the v attribute, which decides whether the entry is accepted: a name
// other than THM::ConfigurationItem gets the entry skipped with a message.
std::string entry(const std::string& key, const std::string& className, const std::string& attributes)
{
    return "<e>      <Key>" + key + "</Key>\r\n      <Value v=\"" + className + "\">\r\n" + attributes +
           "      </Value>\r\n</e>\r\n";
}

}  // namespace

TEST(ThreadPriorities, ownerPriorityMapsToTheOsLevel)
{
    // The pairs sit on the edges of the bands: up to 10 gives 2, 11 to 20 gives 1, 21 to 26 gives
    // 0, 27 and 28 give -1, 29 and 30 give -2, and 31 and 1000 both give -15. A larger owner
    // number thus means a lower OS priority.
    const std::pair<std::uint32_t, std::int32_t> cases[] = {
        {0, 2},   {10, 2},  {11, 1},  {20, 1},  {21, 0},   {26, 0},
        {27, -1}, {28, -1}, {29, -2}, {30, -2}, {31, -15}, {1000, -15},
    };
    for (const auto& [owner, os] : cases) {
        EXPECT_EQ(THMI::IThreadMGR::mapPriority(owner), os) << owner;
    }
}

TEST_F(Threads, everyOwnerGetsAThreadOfItsOwnNamedAfterIt)
{
    COwner ums("UMS", 13);
    COwner pdo("PDO", 0);
    COwner tcs("TCS", 26);
    registerAll({&ums, &pdo, &tcs});

    EXPECT_NE(ums.getThread(), pdo.getThread());
    EXPECT_NE(pdo.getThread(), tcs.getThread());
    for (COwner* owner : {&ums, &pdo, &tcs}) {
        const OMOSThreadId id = owner->getThread()->getOsThreadId();
        EXPECT_EQ(threads().getThreadName(id), owner->getName());
        EXPECT_EQ(threads().getThread(id), owner->getThread());
        // Neither a file nor the owner names a queue size, so the default of 100 applies.
        EXPECT_EQ(owner->getThread()->getQueueCapacity(), 100u) << owner->getName();
    }
    // The OS levels follow from the owner priorities by the mapping above: 13 gives 1, 0 gives 2
    // and 26 gives 0.
    EXPECT_EQ(threads().getThreadPriority(ums.getThread()->getOsThreadId()), 1);
    EXPECT_EQ(threads().getThreadPriority(pdo.getThread()->getOsThreadId()), 2);
    EXPECT_EQ(threads().getThreadPriority(tcs.getThread()->getOsThreadId()), 0);
    EXPECT_EQ(ums.getThread()->getPriority(), 1);
    // An id the manager does not know yields a placeholder name, not an empty one.
    EXPECT_EQ(threads().getThreadName(0xFFFFFFF0u), "???");
    // The thread that made the manager is known as "Main".
    EXPECT_EQ(threads().getThreadName(OMOSFactory::instance()->getCurrentThreadId()), "Main");
    // The owners are locals of this body, so they are detached before they go out of scope.
    unregisterAll({&ums, &pdo, &tcs});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, stackSizeBelowTheOsMinimum_isRoundedUp)
{
    // On Linux with a minimum of 16384 bytes, for example, the configuration keeps the 9192 that
    // was asked for while the thread reports at least 16384.
    COwner pla("PLA", 20, false, 9192);
    threads().registerOwner(&pla);
    ASSERT_NE(threads().findConfiguration("PLA"), nullptr);
    EXPECT_EQ(threads().findConfiguration("PLA")->getStackSize(), 9192u);
    EXPECT_GE(pla.getThread()->getStackSize(), static_cast<std::size_t>(PTHREAD_STACK_MIN));
    threads().unregisterOwner(&pla);
}

TEST_F(Threads, windowThreadOwnersShareWinThread)
{
    UUII::CUUIWinThreadHolder holder;
    // The holder has to be installed before the first window owner registers; without it the
    // registration asserts and leaves the owner without a thread, as the next test shows.
    THMI::IWinThread::setInstance(&holder);
    COwner uic("UIC", 30, true);
    COwner sim("CUICSimUIM43MGR", 29, true);
    COwner uui("UUI", 29, true);
    registerAll({&uic, &sim, &uui});

    EXPECT_EQ(uic.getThread(), holder.getThread());
    EXPECT_EQ(sim.getThread(), uic.getThread());
    EXPECT_EQ(uui.getThread(), uic.getThread());
    const OMOSThreadId id = uic.getThread()->getOsThreadId();
    EXPECT_EQ(threads().getThreadName(id), "WinThread");
    // The level does not come from the owners: their 30 and 29 would both map to -2, yet the
    // shared thread runs at 2.
    EXPECT_EQ(threads().getThreadPriority(id), 2);
    EXPECT_EQ(threads().findConfiguration("UIC"), nullptr);

    // The installed instance points to the local holder, so it is stopped and cleared while the
    // holder still exists.
    THMI::IWinThread::stopAndClearInstance();
    EXPECT_EQ(holder.getThread(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, windowThreadOwnerWithoutHolder_asserts)
{
    COwner uic("UIC", 30, true);
    threads().registerOwner(&uic);
    EXPECT_THAT(assertions(), ElementsAre("CThreadMGR:241"));
    // The owner is left without a thread; it does not get a working thread of its own as a
    // substitute.
    EXPECT_EQ(uic.findThread(), nullptr);
}

TEST_F(Threads, namedFrameworkThread_getsItsNameAndADefaultConfiguration)
{
    OMThread* main = OMThread::getMainThread();
    threads().setThreadName(main, "SYM");
    EXPECT_EQ(threads().getThreadName(main->getOsThreadId()), "SYM");
    EXPECT_EQ(main->getName(), "SYM");
    // No owner priority is involved here, since the thread was named directly and not through
    // registerOwner.
    EXPECT_EQ(threads().getThreadPriority(main->getOsThreadId()), 2);
    ASSERT_NE(threads().findConfiguration("SYM"), nullptr);
    // The item was created by the naming itself, so it must not pass for one read from the
    // configuration file.
    EXPECT_FALSE(threads().findConfiguration("SYM")->isFromFile());
}

TEST_F(Threads, unregisteredOwner_leavesAThreadTheNextOwnerTakesOver)
{
    COwner first("FIRST", 13);
    threads().registerOwner(&first);
    // Pointer and id are noted now because the owner loses its thread when it is unregistered.
    OMThread* thread = first.getThread();
    const OMOSThreadId id = thread->getOsThreadId();
    threads().unregisterOwner(&first);
    EXPECT_EQ(first.findThread(), nullptr);
    // The thread stays known to the manager under its old id and waits for a new owner.
    EXPECT_EQ(threads().getThreadName(id), "No Owner");

    COwner second("SECOND", 25);
    threads().registerOwner(&second);
    EXPECT_EQ(second.getThread(), thread);
    EXPECT_EQ(threads().getThreadName(id), "SECOND");
    EXPECT_EQ(threads().getThread(id), thread);
    // The reused thread takes the priority of its new owner: 25 maps to 0, where the first owner's
    // 13 had given 1.
    EXPECT_EQ(thread->getPriority(), 0);
    threads().unregisterOwner(&second);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, destroyingTheManagerWithOwnersAttached_doesNotAssert)
{
    COwner ums("UMS", 13);
    COwner pac("PAC", 13);
    registerAll({&ums, &pac});
    // The owners are still registered at this point. The manager must clear their thread pointers
    // as it goes, or they would keep pointing to threads that no longer belong to a manager.
    THM::CThreadMGR::destroyInstance();
    EXPECT_EQ(ums.findThread(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, missingConfigurationFile_isReported)
{
    std::string report;
    // True means that there is something to report. No file was loaded in this test, so the report
    // names the file instead of listing owners.
    EXPECT_TRUE(threads().getConfigurationReport(report));
    EXPECT_EQ(report, "Configuration file 'ThreadOwnerData.xml' not found");
}

TEST_F(Threads, workingThreadsUpToAnOsPriority)
{
    COwner pdo("PDO", 0);
    COwner ums("UMS", 13);
    COwner mac("MAC", 25);
    registerAll({&pdo, &ums, &mac});
    std::vector<std::string> names;
    // The limit is an OS level, not an owner priority. The owners map to 2, 1 and 0, so a limit of
    // 1 leaves out PDO and keeps UMS and MAC.
    for (const THMI::IWorkingThread* thread : threads().getWorkingThreadsUpTo(1)) {
        names.push_back(thread->getName());
    }
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("UMS", "MAC"));
    unregisterAll({&pdo, &ums, &mac});
}

TEST_F(Threads, currentThread_isKnownOnOwnerThreadsOnly)
{
    COwner ums("UMS", 13);
    threads().registerOwner(&ums);
    // The test body runs on a thread without an owner, so the call answers null and also raises
    // one assertion.
    EXPECT_EQ(threads().getCurrentThread(), nullptr);
    EXPECT_THAT(assertions(), ElementsAre("CThreadMGR:130"));
    threads().unregisterOwner(&ums);
}

TEST_F(Threads, runOnceTask_runsOnceAndIsCounted)
{
    std::atomic<int> runs{0};
    auto* task = new CCountingTask(runs);
    // The creator's own reference. It keeps the task alive past the end of its run, so that the
    // counter check and both waits still have an object to work on.
    task->addRef();
    task->start();
    task->waitForEnd();
    EXPECT_EQ(runs.load(), 1);
    // Waiting again returns but raises an assertion, so a task is meant to be waited for once.
    task->waitForEnd();
    EXPECT_THAT(assertions(), ElementsAre("CRunOnceTask:64"));
    task->release();
}

TEST_F(Threads, runOnceTask_releasedByItsThreadAndItsCreatorAtOnce_isDeletedOnce)
{
    std::atomic<int> deleted{0};
    for (int round = 0; round < 20; ++round) {
        auto* task = new CSelfReleasingTask(deleted);
        // One reference is for the thread, given up in run(), and one for the creator, given up
        // below. Both are taken before start(), since the thread could otherwise release and
        // delete the task before the second one exists.
        task->addRef();
        task->addRef();
        task->start();
        task->release();
    }
    // Tasks whose thread let go last end on their own threads.
    while (deleted.load() != 20) {
        // Waiting here also keeps the local counter alive until the last destructor has written to
        // it.
        std::this_thread::yield();
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, configurationFile_setsPriorityButNeverSharing)
{
    // The unusable entry comes first on purpose: skipping it must not stop the reading of UMS
    // behind it. The values carry a trailing blank, as in "5 ", which must not disturb the number.
    load(configurationFile(entry("BAD", "SomethingElse", "") +
                           entry("UMS", "THM::ConfigurationItem",
                                 "        <Priority>5 </Priority>\r\n        <Shareable>1 </Shareable>\r\n")));

    const THM::CConfigurationItem* item = threads().findConfiguration("UMS");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPriority(), 5u);
    // The file says 1, but the item still answers false, so owners keep separate threads.
    EXPECT_FALSE(item->isShareable());
    EXPECT_TRUE(item->isFromFile());
    EXPECT_EQ(item->getEventQueueSize(), 100u);
    EXPECT_EQ(threads().findConfiguration("BAD"), nullptr);
    EXPECT_THAT(symErrors(), ElementsAre("ThreadOwnerData.xml: class 'SomethingElse' is no THM::ConfigurationItem, "
                                         "its entry is skipped"));

    COwner ums("UMS", 13);
    COwner pac("PAC", 13);
    registerAll({&ums, &pac});
    // The priority in the file wins over the owner's: 5 maps to 2, while the owner's 13 would have
    // given 1.
    EXPECT_EQ(threads().getThreadPriority(ums.getThread()->getOsThreadId()), 2);
    EXPECT_NE(ums.getThread(), pac.getThread());
    std::string report;
    EXPECT_TRUE(threads().getConfigurationReport(report));
    // UMS is absent because its item came from the file; PAC registered without an entry there.
    EXPECT_EQ(report, "Following Thread-Owners have no configuration:\n    - PAC");
    unregisterAll({&ums, &pac});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, configurationValuesNoThreadCanHave_fallBackToTheDefaults)
{
    // NOQUEUE lies just below the allowed queue range and HUGE far above both limits, while FINE
    // uses the largest value allowed for each, so it must pass unchanged and without a message.
    load(configurationFile(
        entry("NOQUEUE", "THM::ConfigurationItem", "        <EventQueueSize>0 </EventQueueSize>\r\n") +
        entry("HUGE", "THM::ConfigurationItem",
              "        <EventQueueSize>4000000000 </EventQueueSize>\r\n"
              "        <StackSize>4000000000 </StackSize>\r\n") +
        entry("FINE", "THM::ConfigurationItem",
              "        <EventQueueSize>65535 </EventQueueSize>\r\n        <StackSize>67108864 </StackSize>\r\n")));

    // The messages are expected in the order of the keys, HUGE before NOQUEUE, although the file
    // has NOQUEUE first.
    EXPECT_THAT(symErrors(),
                ElementsAre("ThreadOwnerData.xml: EventQueueSize 4000000000 of 'HUGE' is out of range (1 to 65535), "
                            "100 used",
                            "ThreadOwnerData.xml: StackSize 4000000000 of 'HUGE' is out of range (0 to 67108864), "
                            "the default used",
                            "ThreadOwnerData.xml: EventQueueSize 0 of 'NOQUEUE' is out of range (1 to 65535), "
                            "100 used"));
    COwner noQueue("NOQUEUE", 13);
    COwner huge("HUGE", 13);
    COwner fine("FINE", 13);
    registerAll({&noQueue, &huge, &fine});
    EXPECT_EQ(noQueue.getThread()->getQueueCapacity(), 100u);
    EXPECT_EQ(huge.getThread()->getQueueCapacity(), 100u);
    // A stack size of 0 on the thread stands for the default, so the rejected value leaves no
    // trace.
    EXPECT_EQ(huge.getThread()->getStackSize(), 0u);
    EXPECT_EQ(fine.getThread()->getQueueCapacity(), 65535u);
    EXPECT_EQ(fine.getThread()->getStackSize(), 67108864u);
    unregisterAll({&noQueue, &huge, &fine});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, damagedConfigurationFile_isReportedAndLeavesTheDefaults)
{
    const std::string whole =
        configurationFile(entry("UMS", "THM::ConfigurationItem", "        <Priority>5 </Priority>\r\n"));
    // The cut falls right before the priority, after the key and the opening Value tag. The reader
    // thus meets a begun entry without attributes or closing tags.
    load(whole.substr(0, whole.find("<Priority>")));

    const auto errors = symErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("ThreadOwnerData.xml: the file could not be read completely"));
    COwner ums("UMS", 13);
    threads().registerOwner(&ums);
    // The level is 1, from the owner's 13. A 2 would mean that the 5 of the broken entry had been
    // used.
    EXPECT_EQ(threads().getThreadPriority(ums.getThread()->getOsThreadId()), 1);
    std::string report;
    EXPECT_TRUE(threads().getConfigurationReport(report));
    EXPECT_EQ(report, "Following Thread-Owners have no configuration:\n    - UMS");
    threads().unregisterOwner(&ums);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(Threads, configurationProblemsFoundBeforeTracing_areTracedOnceItCan)
{
    // Without a controller a message cannot be traced, so the manager has to hold back what it
    // finds during the load.
    TCSI::setTraceController(nullptr);
    load(configurationFile(entry("BAD", "SomethingElse", "")));
    TCSI::setTraceController(m_recorder.get());
    EXPECT_TRUE(symErrors().empty());

    threads().tracePendingProblems();
    // The second call must add nothing: the first one empties the list of pending problems, so the
    // message is expected exactly once.
    threads().tracePendingProblems();
    EXPECT_THAT(symErrors(), ElementsAre("ThreadOwnerData.xml: class 'SomethingElse' is no THM::ConfigurationItem, "
                                         "its entry is skipped"));
}
