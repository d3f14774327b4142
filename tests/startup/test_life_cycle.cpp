// The system manager's life cycle with test subsystems on the manual clock.
#include "StartupFixture.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"
#include "MMU/CUntypedMemPool.h"
#include "OSSI/Assert.h"
#include "OSSI/IOSServiceMGR.h"
#include "oxf/OMOSFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

using startuptest::CLifeCycleFixture;
using startuptest::CTestModeMaster;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// The banner lines (and the plus lines) in the order they were traced.
std::vector<std::string> banners(const std::vector<std::string>& lines)
{
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        // With position 0, rfind can match only at the start of the line, so these are prefix
        // tests. "**** Read Configuration ****" is kept, while "Modemaster in this session is: B"
        // is dropped.
        if (line.rfind("***", 0) == 0 || line.rfind("++", 0) == 0 || line.rfind("!!!!!", 0) == 0) {
            result.push_back(line);
        }
    }
    return result;
}

// Compares whole lines, so a caller must give the exact text. Use containsPrefix when the rest of
// the line varies or when no line of a kind may appear.
bool contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

bool containsPrefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// Global because the abort handler is a plain function with no object to count in. It keeps its
// value between tests, so a test sets it to 0 before installing the handler.
std::atomic<int> g_abortCalls{0};

// Counts and returns, so the failed check comes back to its caller and the test can go on.
void countAbort(std::uint32_t /*code*/, const char* /*text*/)
{
    ++g_abortCalls;
}

}  // namespace

using LifeCycle = CLifeCycleFixture;

TEST_F(LifeCycle, normalRun_tracesEveryBannerInOrderAndEndsAfterThePause)
{
    CTestModeMaster master(m_journal);
    add("A");
    add("B").modeMaster = &master;
    add("C");
    boot();

    const auto startBanners = banners(symLines());
    // Ends the test here on a wrong count, before the line-by-line comparison.
    ASSERT_EQ(startBanners.size(), 12u);
    EXPECT_THAT(startBanners,
                ElementsAre("***** Create SubSystem *****", "**** Resolve Relations *****", std::string(78, '+'),
                            "+++++++ Starting Application +++++++",
                            "+++++++ " + m_system->getVersionInfo().getLongText() + " +++++++",
                            "**** Read Configuration ****", "******** Initialize ********",
                            "******** Calibrate *********", "**** PostCalibrate ***", "**** Initialization done ***",
                            "******** Entering Sewing *********", "********** Start ***********"));
    // Checked apart from the banners because this line has none of the prefixes that banners()
    // keeps.
    EXPECT_TRUE(contains(symLines(), "Modemaster in this session is: B"));
    // The order of the start calls is left open here, whereas the termination lists below must run
    // exactly from last to first.
    EXPECT_THAT(m_journal.namesOf("start"), UnorderedElementsAre("A", "B", "C"));
    // C is the last in the list to enter the mode, so the master hears of the new mode only after
    // the whole pass.
    EXPECT_GE(m_journal.indexOf("master:runModeSet Sewing"), m_journal.indexOf("C:enter Sewing"));

    terminate();
    runUntilBye();
    EXPECT_THAT(m_journal.namesOf("prepareTermination"), ElementsAre("C", "B", "A"));
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("C", "B", "A"));
    const auto all = banners(symLines());
    // Only the last three banners are compared, so whatever was traced before the shut-down does
    // not matter.
    EXPECT_THAT(
        std::vector<std::string>(all.end() - 3, all.end()),
        ElementsAre("**** Prepare Terminate *****", "******** Terminate *********", "*********** Bye ************"));

    // The manual clock moves only by these calls: 490 ms is still inside the pause, and the next
    // 10 ms reach exactly 500.
    advance(490);
    EXPECT_FALSE(isEnded()) << "woken before the 500 ms pause ran out";
    advance(10);
    EXPECT_TRUE(isEnded());
    SYM::CSystemMGR::waitForTermination();
    // Once the wait has returned, the instance must be gone, so findInstance() gives null.
    EXPECT_EQ(SYMI::ISystemMGR::findInstance(), nullptr);
    EXPECT_EQ(m_journal.foreignThreadCalls(), 0);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LifeCycle, phases_stepEverySubsystemOneAfterTheOtherInListOrder)
{
    CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    add("B");
    boot();

    // Holds only the steps whose order between A and B is checked. The notifications and "start"
    // are checked below, within each subsystem's own sequence.
    const std::vector<std::string> steps = {"create",    "resolve",       "readConfiguration", "initialize",
                                            "calibrate", "postCalibrate", "enter Sewing"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Together the two comparisons chain the phases. For i = 0: A:create before B:create, and
        // B:create before A:resolve, so no phase begins until the last subsystem has finished the
        // one before.
        EXPECT_LT(m_journal.indexOf("A:" + steps[i]), m_journal.indexOf("B:" + steps[i])) << steps[i];
        // The last step has no successor to compare with, and steps[i + 1] would read past the
        // end.
        if (i + 1 < steps.size()) {
            EXPECT_LT(m_journal.indexOf("B:" + steps[i]), m_journal.indexOf("A:" + steps[i + 1])) << steps[i];
        }
    }
    // Each subsystem sees the whole life cycle in order on its own thread.
    for (const std::string name : {"A", "B"}) {
        std::vector<std::string> own;
        for (const std::string& entry : m_journal.entries()) {
            if (entry.rfind(name + ":", 0) == 0) {
                // Cuts off the name and its colon, "A:" or "B:". This works only for names of one
                // letter.
                own.push_back(entry.substr(2));
            }
        }
        // "systemCalibrated" is expected twice, once after calibrate and again after
        // postCalibrate.
        EXPECT_THAT(
            own, ElementsAre("create", "resolve", "readConfiguration", "initialize", "systemInitialized", "calibrate",
                             "systemCalibrated", "postCalibrate", "systemCalibrated", "enter Sewing", "start"))
            << name;
    }
    // The master's systemReady falls between two passes: after the last subsystem's postCalibrate
    // and before the first one's mode entry.
    EXPECT_LT(m_journal.indexOf("B:postCalibrate"), m_journal.indexOf("master:systemReady"));
    EXPECT_LT(m_journal.indexOf("master:systemReady"), m_journal.indexOf("A:enter Sewing"));
    EXPECT_EQ(m_journal.foreignThreadCalls(), 0);
}

TEST_F(LifeCycle, resolveStepUsingALaterSubsystem_movesItInFrontForEveryLaterPhase)
{
    CTestModeMaster master(m_journal);
    auto& a = add("A");
    add("B").modeMaster = &master;
    add("C");
    // Makes A's resolve step use C, which was added after it. The slot is looked up after C has
    // been added.
    a.uses.push_back(&slotOf("C"));
    boot();

    // The list starts as A, B, C. A's resolve step asks for C, which moves directly in front of A
    // and gives C, A, B.
    EXPECT_THAT(listOrder(), ElementsAre("C", "A", "B"));
    // A's entry comes first because its step was already running when it asked for C. C then
    // resolves ahead of B, and not a second time at its old place.
    EXPECT_THAT(m_journal.namesOf("resolve"), ElementsAre("A", "C", "B"));
    EXPECT_THAT(m_journal.namesOf("readConfiguration"), ElementsAre("C", "A", "B"));
    EXPECT_THAT(m_journal.namesOf("initialize"), ElementsAre("C", "A", "B"));
    EXPECT_THAT(m_journal.namesOf("enter Sewing"), ElementsAre("C", "A", "B"));

    terminate();
    runUntilBye();
    // Termination runs the changed list backwards, so C, which A uses, is asked to prepare after
    // A.
    EXPECT_THAT(m_journal.namesOf("prepareTermination"), ElementsAre("B", "A", "C"));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LifeCycle, usedSubsystemThatUsesOthers_pullsThemInFrontInTurn)
{
    auto& a = add("A");
    add("B");
    auto& c = add("C");
    a.uses.push_back(&slotOf("C"));
    c.uses.push_back(&slotOf("B"));
    boot();

    // From A, B, C, A's request for C gives C, A, B. C's own request for B then gives B, C, A, so
    // each used subsystem stands before its user.
    EXPECT_THAT(listOrder(), ElementsAre("B", "C", "A"));
    EXPECT_THAT(m_journal.namesOf("readConfiguration"), ElementsAre("B", "C", "A"));
}

TEST_F(LifeCycle, subsystemsUsingEachOther_laterOneStaysInFrontAndTheSecondRequestAsserts)
{
    auto& a = add("A");
    auto& b = add("B");
    a.uses.push_back(&slotOf("B"));
    b.uses.push_back(&slotOf("A"));
    boot();

    // A's request moves B to the front. B's request for A would undo that, so it is reported as an
    // assertion and the order stays B, A.
    EXPECT_THAT(listOrder(), ElementsAre("B", "A"));
    // An entry is the name and the number given to the failed check, so this expectation must
    // follow if that number changes.
    EXPECT_THAT(assertions(), ElementsAre("CSubSystemList:153"));
}

TEST_F(LifeCycle, readConfigurationFails_fatalErrorInEveryRunnerAndNoInitialize)
{
    add("A");
    add("B").failReadConfiguration = true;
    add("C");
    boot();

    const auto lines = symLines();
    EXPECT_TRUE(contains(lines, "******* Fatal Error ******** in Sewing"));
    EXPECT_FALSE(contains(lines, "******** Initialize ********"));
    // The fatal error reaches C as well, although C never got to read its configuration.
    EXPECT_THAT(m_journal.namesOf("fatalError"), UnorderedElementsAre("A", "B", "C"));
    EXPECT_TRUE(m_journal.namesOf("initialize").empty());
    // B's failure stops the phase at once, so C's step is not started.
    EXPECT_THAT(m_journal.namesOf("readConfiguration"), ElementsAre("A", "B"));

    terminate();
    runUntilBye();
    // Termination still works after a fatal error and covers all three subsystems, from last to
    // first.
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("C", "B", "A"));
    advance(500);
    EXPECT_TRUE(isEnded());
}

TEST_F(LifeCycle, failedToken_leadsToTheFatalErrorAndIsNeverReportedDone)
{
    add("A").failInitializeToken = true;
    add("B");
    boot();

    EXPECT_TRUE(contains(symLines(), "******* Fatal Error ******** in Sewing"));
    EXPECT_THAT(m_journal.namesOf("fatalError"), UnorderedElementsAre("A", "B"));
    // B's initialize must be missing: a failed token does not count as completion, so the phase
    // never goes on to the next subsystem.
    EXPECT_TRUE(m_journal.namesOf("initialize") == std::vector<std::string>{"A"});
}

TEST_F(LifeCycle, tokenReleasedLaterOnAnotherThread_completesThePhaseThen)
{
    CTestModeMaster master(m_journal);
    auto& a = add("A");
    // A's initialize returns but its token stays open, so boot() comes back with the phase
    // unfinished and B not yet initialized.
    a.holdTokenOf = "initialize";
    add("B").modeMaster = &master;
    boot();
    EXPECT_THAT(m_journal.namesOf("initialize"), ElementsAre("A"));

    std::thread releaser([&a] { a.releaseHeldToken(); });
    // Joining first makes sure the token has been released before settle() lets the system work
    // on.
    releaser.join();
    settle();
    EXPECT_THAT(m_journal.namesOf("initialize"), ElementsAre("A", "B"));
    EXPECT_TRUE(contains(symLines(), "********** Start ***********"));
}

TEST_F(LifeCycle, noModeMaster_warnsAndWaitsInStarted)
{
    add("A");
    boot();

    const auto lines = symLines();
    EXPECT_TRUE(contains(lines, "!!!!! No Modemaster set !!!!!"));
    EXPECT_FALSE(containsPrefix(lines, "******** Entering"));

    // This master belongs to no subsystem, so its request must be traced and ignored, and no mode
    // is entered.
    CTestModeMaster stranger(m_journal);
    SYMI::ISystemMGR::getInstance()->changeRunMode(0, 0, &stranger);
    settle();
    EXPECT_TRUE(contains(symLines(), "a unregistered modemaster will be ignored..."));
    EXPECT_TRUE(m_journal.namesOf("enter Sewing").empty());
}

TEST_F(LifeCycle, secondModeMaster_isIgnoredWithAWarning)
{
    CTestModeMaster first(m_journal);
    CTestModeMaster second(m_journal, -1);
    add("A").modeMaster = &first;
    add("B").modeMaster = &second;
    boot();

    // The first master in list order wins. The warning names the subsystem that brought the second
    // one.
    EXPECT_TRUE(contains(symLines(), "Multiple modemasters! The modemaster 'B' will be ignored"));
    EXPECT_TRUE(contains(m_journal.entries(), "master:runModeSet Sewing"));
}

TEST_F(LifeCycle, modeChange_preparesLastToFirstThenEntersFirstToLast)
{
    CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    add("B");
    add("C");
    boot();

    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeService, 14, &master);
    settle();
    EXPECT_TRUE(contains(symLines(), "*** Preparing Mode Change **"));
    EXPECT_TRUE(contains(symLines(), "******** Entering Service::InfoVersions *********"));
    EXPECT_THAT(m_journal.namesOf("prepareModeChange"), ElementsAre("C", "B", "A"));
    EXPECT_THAT(m_journal.namesOf("enter Service::InfoVersions"), ElementsAre("A", "B", "C"));
    // A is the last to prepare and the first to enter, so this one comparison shows that the whole
    // prepare pass ends before the enter pass begins.
    EXPECT_LT(m_journal.indexOf("A:prepareModeChange"), m_journal.indexOf("A:enter Service::InfoVersions"));
    EXPECT_TRUE(contains(m_journal.entries(), "master:runModeSet Service::InfoVersions"));
}

TEST_F(LifeCycle, changeRequestWhileAChangeIsInProgress_isRefused)
{
    CTestModeMaster master(m_journal);
    auto& a = add("A");
    a.modeMaster = &master;
    // Keeps the first change open in its prepare pass, so that the second request surely arrives
    // while it is in progress.
    a.holdTokenOf = "prepareModeChange";
    boot();
    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeSetup, 0, &master);
    settle();
    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeEmbroidery, 0, &master);
    settle();
    EXPECT_TRUE(contains(m_journal.entries(), "master:refused"));

    a.releaseHeldToken();
    settle();
    EXPECT_THAT(m_journal.namesOf("enter Setup"), ElementsAre("A"));
    // The refused request is dropped, not queued: it does not run after the first change has
    // finished.
    EXPECT_TRUE(m_journal.namesOf("enter Embroidery").empty());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LifeCycle, terminateRequestedBeforeBooting_isHeldUntilTheSystemRests)
{
    CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    add("B");
    // The request comes before start-up. It must neither get lost nor cut the phases short, so
    // both subsystems still initialize before they terminate.
    SYMI::ISystemMGR::getInstance()->terminate();
    boot();
    runUntilBye();

    EXPECT_THAT(m_journal.namesOf("initialize"), ElementsAre("A", "B"));
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("B", "A"));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(LifeCycle, noSubsystemRegistered_failsAtOnceAndStillEndsOnTerminate)
{
    boot();
    terminate();
    runUntilBye();
    advance(500);
    EXPECT_TRUE(isEnded());
}

TEST_F(LifeCycle, stepTakenLateByItsRunner_tracesTheDelay)
{
    std::unique_ptr<OMOSEventFlag> gate(OMOSFactory::instance()->createOMOSEventFlag());
    CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    // B's start waits at this gate and keeps its thread busy until the test signals it.
    add("B").startGate = gate.get();
    boot();

    // B's thread is still busy with its start when the mode change reaches it.
    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeEmbroidery, 0, &master);
    // Lets the request reach B before the clock moves. Preparing goes from last to first, so B is
    // the first one asked and the full 20 ms count as its delay.
    settle();
    advance(20);
    gate->signal();
    settle();

    // The step itself took 0 ms, and the part in brackets is the time it waited before B's thread
    // took it up. The start, blocked at the gate, shows the same 20 ms as its own duration.
    EXPECT_TRUE(contains(symLines(), "B::PreparingModeChange elapsed 0 ms (+20 ms)"));
    EXPECT_TRUE(contains(symLines(), "B::Starting elapsed 20 ms"));
    EXPECT_THAT(m_journal.namesOf("enter Embroidery"), ElementsAre("A", "B"));
}

TEST_F(LifeCycle, stepHeldByItsToken_phaseAndStepTimingShowTheWait)
{
    CTestModeMaster master(m_journal);
    auto& a = add("A");
    a.holdTokenOf = "initialize";
    add("B").modeMaster = &master;
    boot();
    advance(30);
    a.releaseHeldToken();
    settle();

    const auto lines = symLines();
    EXPECT_TRUE(contains(lines, "A->doInitialize()"));
    // Only A's token was open while the clock moved. A's step and the whole phase therefore both
    // show 30 ms, and B adds nothing.
    EXPECT_TRUE(contains(lines, "A::Initializing elapsed 30 ms"));
    EXPECT_TRUE(contains(lines, "Initializing elapsed 30 ms"));
    EXPECT_TRUE(contains(lines, "CreatingSubSystems elapsed 0 ms"));
    EXPECT_TRUE(contains(lines, "EnteringRunMode elapsed 0 ms"));
    EXPECT_FALSE(containsPrefix(lines, "Sending next step after"));
}

TEST_F(LifeCycle, start_tracesThePoolTotalsAfterTheVersion)
{
    CTestModeMaster master(m_journal);
    add("A").modeMaster = &master;
    boot();

    const auto lines = symLines();
    // Finds the version line by its seven plus signs and a space. The line of 78 plus signs does
    // not match, since its eighth character is another plus.
    const auto version = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("+++++++ ", 0) == 0 && line != "+++++++ Starting Application +++++++";
    });
    ASSERT_NE(version, lines.end());
    // The next line is read below, so it must exist as well as the version line itself.
    ASSERT_NE(version + 1, lines.end());
    EXPECT_THAT(*(version + 1), ::testing::MatchesRegex(
                                    "Memory pools: [0-9]+ pools, [0-9]+ blocks, [0-9]+ KB reserved, [0-9]+ KB used"));
    // The pools made so far (a few are made on their first use).
    const int pools = std::stoi((version + 1)->substr(std::string("Memory pools: ").size()));
    EXPECT_GT(pools, 0);
    // Compared with "at most" because further pools may have been made since the line was traced.
    EXPECT_LE(static_cast<std::uint32_t>(pools), MMU::CUntypedMemPool::getProcessTotals().pools);
}

TEST_F(LifeCycle, terminateDuringAModeChange_isHeldUntilTheNewModeIsSet)
{
    CTestModeMaster master(m_journal);
    auto& a = add("A");
    a.modeMaster = &master;
    a.holdTokenOf = "prepareModeChange";
    add("B");
    boot();
    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeSetup, 0, &master);
    settle();

    terminate();
    CTestModeMaster stranger(m_journal);
    SYMI::ISystemMGR::getInstance()->changeRunMode(SYMI::kRunModeEmbroidery, 0, &stranger);
    settle();
    // The change is still held by A's token, so the termination must not have begun.
    EXPECT_TRUE(m_journal.namesOf("prepareTermination").empty());
    EXPECT_THAT(assertions(), ElementsAre("CSystemMGR:905"));
    EXPECT_TRUE(contains(m_journal.entries(), "master:refused"));

    a.releaseHeldToken();
    runUntilBye();
    EXPECT_THAT(m_journal.namesOf("enter Setup"), ElementsAre("A", "B"));
    // B is the last to enter the mode and the first to prepare for termination, so this comparison
    // separates the two passes completely.
    EXPECT_LT(m_journal.indexOf("B:enter Setup"), m_journal.indexOf("B:prepareTermination"));
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("B", "A"));
    EXPECT_TRUE(m_journal.namesOf("enter Embroidery").empty());
}

TEST_F(LifeCycle, fatalErrorBeforeEverySubsystemWasCreated_stillEndsOnTerminate)
{
    add("A").abortInCreate = true;
    add("B");
    boot();
    EXPECT_TRUE(contains(symLines(), "******* Fatal Error ******** in Sewing"));
    // The abort in A's create step ends the phase before B's turn.
    EXPECT_THAT(m_journal.namesOf("create"), ElementsAre("A"));

    terminate();
    runUntilBye();
    // B was never created: only A prepares and terminates.
    EXPECT_THAT(m_journal.namesOf("prepareTermination"), ElementsAre("A"));
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("A"));
    advance(500);
    EXPECT_TRUE(isEnded());
}

// The abort handler drives a running machine into its fatal error. Once the
// machine ends, the threads stop one after the other and a late report may
// fail its check: it is still reported, but no fatal-error handling starts
// on what is being taken apart.
TEST_F(LifeCycle, anAssertionOnceTheMachineEnds_isReportedAndReachesNoAbortHandler)
{
    add("A");
    add("B");
    boot();
    g_abortCalls = 0;
    m_services->setAbortHandler(&countAbort);
    EXPECT_FALSE(VXK_CHECK(false, "CWhileRunning", 1));
    EXPECT_EQ(g_abortCalls, 1) << "while the machine runs an assertion reaches the handler";

    // Set once more before the end, so that a missing second call comes from the ending and not
    // from an absent handler.
    m_services->setAbortHandler(&countAbort);
    terminate();
    // The request to terminate has been made but the end has not run through yet. The check is
    // still recorded, without a call to the handler.
    EXPECT_FALSE(VXK_CHECK(false, "CWhileEnding", 2));
    runUntilBye();
    advance(500);
    ASSERT_TRUE(isEnded());
    SYM::CSystemMGR::waitForTermination();
    EXPECT_FALSE(VXK_CHECK(false, "CAfterTheEnd", 3));

    // Three failed checks are reported, but only the first, made while the machine was running,
    // reached the handler.
    EXPECT_EQ(g_abortCalls, 1);
    EXPECT_THAT(assertions(), ElementsAre("CWhileRunning:1", "CWhileEnding:2", "CAfterTheEnd:3"));
    EXPECT_THAT(m_journal.namesOf("terminate"), ElementsAre("B", "A")) << "the end went on as usual";
    m_services->setAbortHandler(nullptr);
}
