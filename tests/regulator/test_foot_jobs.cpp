// The foot's initialisation and service-information jobs against a scripted foot: the requests they send, their states and what their client hears.
#include "FootLinkFixture.h"

#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetServiceInfo.h"
#include "ASL/CGetVersion.h"
#include "ASL/CInitZrgFoot.h"
#include "ASL/CStartApplication.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IUpdateDecision.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

// Stands in for the update decision with an answer the test sets. The default false lets the
// initialisation go on past the three versions; the download test sets m_necessary instead.
class CFixedDecision : public ASL::IUpdateDecision {
public:
    bool isUpdateNecessary() override { return m_necessary; }
    bool m_necessary{false};
};

// The lines that show the order of requests and states: the foot's notes and the entered states.
Lines requestsAndStates(const Lines& lines)
{
    Lines kept;
    for (const std::string& line : lines) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test:
        // "Enter idle" is kept, "Exit idle" is not.
        if (line.rfind("foot: ", 0) == 0 || line.rfind("Enter ", 0) == 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

// Two runners are needed here. m_runner executes the job under test, while the job queues its
// single requests on m_commandRunner. A runner starts its next command only when the present one
// has finished, so a job that queued its requests on its own runner would wait for them for ever.
class FootJobTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        m_foot.attach(m_point);
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_commandRunner = std::make_unique<ASL::CCommandRunner>(m_thread);
        m_getMode = std::make_unique<ASL::CGetMode>(*m_reader, *m_writer);
        m_startApplication = std::make_unique<ASL::CStartApplication>(*m_reader, *m_writer);
        m_getVersion = std::make_unique<ASL::CGetVersion>(*m_reader, *m_writer, m_versions);
        m_resolutionX = std::make_unique<ASL::CGetResolutionX>(*m_reader, *m_writer, m_versions);
        m_resolutionY = std::make_unique<ASL::CGetResolutionY>(*m_reader, *m_writer, m_versions);
        m_chassis = std::make_unique<ASL::CGetChassisNumber>(*m_reader, *m_writer, m_versions);
        m_serial = std::make_unique<ASL::CGetSerialNumber>(*m_reader, *m_writer, m_versions);
        m_date = std::make_unique<ASL::CGetProductionDate>(*m_reader, *m_writer, m_versions);
        m_init = std::make_unique<ASL::CInitZrgFoot>(m_thread, *m_reader, *m_writer);
        m_init->setCommandRunner(m_commandRunner.get());
        m_init->setVersions(&m_versions);
        m_init->setUpdateDecision(&m_decision);
        m_init->setCommands(m_getMode.get(), m_startApplication.get(), m_getVersion.get(), m_resolutionX.get(),
                            m_resolutionY.get());
        m_info = makeOn<ASL::CGetServiceInfo>(m_thread, m_thread, *m_reader, *m_writer);
        m_info->setCommandRunner(m_commandRunner.get());
        m_info->setCommands(m_getVersion.get(), m_chassis.get(), m_serial.get(), m_date.get());
        // Both jobs are watched before they start. The states they enter at the start are thrown
        // away at the end of SetUp, so a test's first take begins with its own job.
        m_jobs.watch(*m_init);
        m_jobs.watch(*m_info);
        runOn(m_thread, [&] {
            m_runner->startBehavior();
            m_commandRunner->startBehavior();
            m_init->startBehavior();
            m_info->startBehavior();
        });
        m_jobs.take();
    }

    void TearDown() override
    {
        // The jobs hold plain pointers to m_commandRunner and so go before it; the runner goes
        // before the base fixture takes down what it works on.
        destroyOn(m_thread, m_info);
        m_init.reset();
        m_commandRunner.reset();
        LinkFixture::TearDown();
    }

    void run(ASL::CZrgCommand& job)
    {
        // The job is queued from the thread it lives on. step returns when nothing is left to do
        // without the clock moving, so a foot that answers at once has taken the job to its end by
        // then.
        step([&] { runOn(m_thread, [&] { m_runner->addToCmdList(&job, &m_client); }); });
    }
    // Lets `ms` pass in steps of 10 ms, so each time-out fires at its time.
    void pass(std::uint32_t ms)
    {
        for (std::uint32_t done = 0; done < ms; done += 10) {
            advance(10);
        }
    }
    // Long enough for three tries of the slowest request (a resolution: 5 s each).
    static constexpr std::uint32_t kThreeTries = 15100;

    // Declared before m_foot, which takes its address. The foot writes its notes into the same
    // recorder as the jobs' states, and that gives one common order of requests and states.
    CStateRecorder m_jobs;
    CScriptedFoot m_foot{&m_jobs};
    CRecordingClient m_client;
    CFixedDecision m_decision;
    ASL::CZrgVersions m_versions;
    std::unique_ptr<ASL::CCommandRunner> m_commandRunner;
    std::unique_ptr<ASL::CGetMode> m_getMode;
    std::unique_ptr<ASL::CStartApplication> m_startApplication;
    std::unique_ptr<ASL::CGetVersion> m_getVersion;
    std::unique_ptr<ASL::CGetResolutionX> m_resolutionX;
    std::unique_ptr<ASL::CGetResolutionY> m_resolutionY;
    std::unique_ptr<ASL::CGetChassisNumber> m_chassis;
    std::unique_ptr<ASL::CGetSerialNumber> m_serial;
    std::unique_ptr<ASL::CGetProductionDate> m_date;
    std::unique_ptr<ASL::CInitZrgFoot> m_init;
    std::unique_ptr<ASL::CGetServiceInfo> m_info;
};

TEST_F(FootJobTest, AFootInItsBootloaderIsStartedAndItsResolutionsRead)
{
    run(*m_init);
    // The application start's own answer arrives in gettingMode, behind the
    // version request, and is ignored there.
    EXPECT_EQ(requestsAndStates(m_jobs.take()), (Lines{"foot: E",
                                                       "Enter initRunning",
                                                       "Enter gettingBootloaderVersion",
                                                       "foot: B",
                                                       "Enter gettingHardwareVersion",
                                                       "foot: H",
                                                       "Enter gettingMode",
                                                       "foot: J",
                                                       "Enter startingApplication",
                                                       "foot: E",
                                                       "Enter gettingMode",
                                                       "foot: Z",
                                                       "foot: J",
                                                       "Enter gettingResolutionX",
                                                       "foot: K",
                                                       "foot: K",
                                                       "foot: K",
                                                       "foot: K",
                                                       "Enter gettingResolutionY",
                                                       "foot: Y",
                                                       "foot: Y",
                                                       "foot: Y",
                                                       "foot: Y",
                                                       "Enter initZrgFootIdle",
                                                       "Enter idle"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{"applicationStarted"});
    // E, B and H are the three versions and J the mode. E and Z come with the application start,
    // then J asks the mode again and four requests follow for each resolution. With the
    // application already running the start drops out, and EBHJ is followed directly by K, as the
    // table of failures further down shows.
    EXPECT_EQ(m_foot.takeRequests(), "EBHJEZJKKKKYYYY");
    EXPECT_EQ(m_versions.getApplicationVersion(), "0033");
    EXPECT_EQ(m_versions.getBootloaderVersion(), "0027");
    EXPECT_EQ(m_versions.getHardwareRevision(), "0030");
    EXPECT_FLOAT_EQ(m_versions.getSensorResolutionX(), 0.02F);
    EXPECT_FLOAT_EQ(m_versions.getSensorResolutionY(), 0.02F);
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(FootJobTest, AFootThatNeedsNewFirmwareIsReportedAfterItsThreeVersions)
{
    // Set before the job runs, because the decision is asked for during the sequence: after H and
    // before the mode is requested.
    m_decision.m_necessary = true;
    run(*m_init);
    EXPECT_EQ(m_foot.takeRequests(), "EBH");
    EXPECT_EQ(m_client.m_lines.take(), Lines{"downloadIsNecessary"});
    EXPECT_EQ(requestsAndStates(m_jobs.take()).back(), "Enter idle");
}

// What a failing request leaves in the version store and in the resolution flag.
TEST_F(FootJobTest, OnlyATimeOutOfTheFirstRequestOrOfAResolutionClearsTheVersions)
{
    // silent names the request the foot leaves unanswered, refused the one it answers wrongly, and
    // 0 means none. cleared tells whether the stored versions are gone afterwards,
    // resolutionFailed what the job's flag shows.
    struct Case {
        const char* name;
        char silent;
        char refused;
        std::string requests;
        bool cleared;
        bool resolutionFailed;
    };
    // A failing request is sent three times and ends the sequence, so each expected string closes
    // with the failing letter three times: EBHJKKKKYYY stops at the first of the four Y requests.
    // The same Y clears the versions when it times out and sets the flag when it is refused.
    for (const Case& c : {Case{"first version unanswered", 'E', 0, "EEE", true, false},
                          Case{"hardware version unanswered", 'H', 0, "EBHHH", false, false},
                          Case{"Y resolution unanswered", 'Y', 0, "EBHJKKKKYYY", true, false},
                          Case{"Y resolution refused", 0, 'Y', "EBHJKKKKYYY", false, true},
                          Case{"mode refused", 0, 'J', "EBHJJJ", false, false}}) {
        SCOPED_TRACE(c.name);
        m_foot.setMode('a');
        m_foot.setSilent(c.silent);
        m_foot.setRefused(c.refused);
        // The initialisation does not read the chassis number, so this value survives unless the
        // job clears the store. An empty number below therefore proves the clearing.
        runOn(m_thread, [&] {
            m_versions.setChassisNumber("06333355");
            m_versions.setSensorResolutionX(0.5F);
        });
        run(*m_init);
        pass(kThreeTries);
        EXPECT_EQ(m_foot.takeRequests(), c.requests);
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
        EXPECT_EQ(m_versions.getChassisNumber().empty(), c.cleared);
        EXPECT_EQ(m_init->getResolutionFailed(), c.resolutionFailed);
        // A failed job stays in this state, and the next pass of the loop starts it again from
        // here.
        EXPECT_EQ(requestsAndStates(m_jobs.take()).back(), "Enter sendingCommandFailed");
        EXPECT_EQ(aslLines(TCSI::kInfo, "ZRG-Command execution command CInitZrgFoot failed."), 1U);
        // The cases end with the same failure line, so without this the next case would count two
        // of them.
        m_trace.clearLines();
        m_foot.setSilent(c.silent, false);
        m_foot.setRefused(c.refused, false);
    }
    // The next execution clears the flag and starts from the first request again.
    run(*m_init);
    EXPECT_FALSE(m_init->getResolutionFailed());
    EXPECT_EQ(m_client.m_lines.take(), Lines{"applicationStarted"});
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(FootJobTest, ATerminationRequestStopsTheSequenceAndOnlyASecondOneEndsTheInitialisation)
{
    // With H unanswered and the clock standing still, the job stays in gettingHardwareVersion, in
    // the middle of its sequence.
    m_foot.setSilent('H');
    run(*m_init);
    EXPECT_EQ(m_foot.takeRequests(), "EBH");
    m_jobs.take();
    CTokenWaiter waiter;
    // While the sequence runs, the request only takes the job out of initRunning. The job is idle
    // again afterwards and has not reached terminationPrepared.
    step([&] { runOn(m_thread, [&] { m_init->prepareTermination(waiter.make()); }); });
    EXPECT_EQ(m_jobs.take(), (Lines{"Transition initRunning->idle", "Exit gettingHardwareVersion", "Exit initRunning",
                                    "Enter initZrgFootIdle", "Enter idle"}));
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
    // Now the job is idle, and the same call takes it out of working into terminationPrepared. A
    // caller that wants the job ended for good has to ask twice when a sequence is running.
    step([&] { runOn(m_thread, [&] { m_init->prepareTermination(waiter.make()); }); });
    EXPECT_EQ(m_jobs.take(), (Lines{"Transition working->terminationPrepared", "Exit idle", "Exit initZrgFootIdle",
                                    "Exit working", "Enter terminationPrepared"}));
    EXPECT_EQ(waiter.done(), 2);
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
}

TEST_F(FootJobTest, TheServiceInformationAsksThreeVersionsThenAfter50MsTheThreeNumbers)
{
    run(*m_info);
    EXPECT_EQ(m_foot.takeRequests(), "BEH");
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
    // 40 ms are still inside the pause; the 10 ms after them complete the 50, and the three
    // numbers follow at once.
    pass(40);
    EXPECT_EQ(m_foot.takeRequests(), "");
    pass(10);
    // C brings the chassis number and N the serial number, whatever the state names next to them
    // in the list below say: the test with N silent ends with the chassis number filled and the
    // serial number empty.
    EXPECT_EQ(m_foot.takeRequests(), "CND");
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
    EXPECT_EQ(requestsAndStates(m_jobs.take()),
              (Lines{"foot: B", "Enter gettingVersions", "Enter gettingApplicationVersion", "foot: E",
                     "Enter gettingHardwareVersion", "foot: H", "Enter V_DONEHelperState", "Enter gettingNumbers",
                     "Enter pause", "Enter gettingSerialNumber", "foot: C", "Enter gettingChassisNumber", "foot: N",
                     "Enter gettingProductionDate", "foot: D", "Enter N_DONEHelperState", "Enter versionsIdle",
                     "Enter idle"}));
    EXPECT_EQ(m_versions.getSerialNumber(), "0314317100");
    EXPECT_EQ(m_versions.getChassisNumber(), "06333355");
    EXPECT_EQ(m_versions.getProductionDate(), "06122006");
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(FootJobTest, AnUnansweredSerialNumberFailsTheServiceInformationAndKeepsWhatWasRead)
{
    m_foot.setSilent('N');
    run(*m_info);
    pass(kThreeTries);
    EXPECT_EQ(m_foot.takeRequests(), "BEHCNNN");
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    // This job's failure is an error line, while that of the initialisation is an info line.
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CGetServiceInfo failed."), 1U);
    EXPECT_EQ(requestsAndStates(m_jobs.take()).back(), "Enter sendingCommandFailed");
    // Unlike a time-out of the initialisation's first request, this one clears nothing: the three
    // versions and the chassis number read before it stay in the store.
    EXPECT_EQ(m_versions.getBootloaderVersion(), "0027");
    EXPECT_EQ(m_versions.getApplicationVersion(), "0033");
    EXPECT_EQ(m_versions.getHardwareRevision(), "0030");
    EXPECT_EQ(m_versions.getChassisNumber(), "06333355");
    EXPECT_EQ(m_versions.getSerialNumber(), "");
}

TEST_F(FootJobTest, ATerminationRequestDuringThePauseEndsTheServiceInformationAndItsTimer)
{
    run(*m_info);
    m_jobs.take();
    CTokenWaiter waiter;
    step([&] { runOn(m_thread, [&] { m_info->prepareTermination(waiter.make()); }); });
    EXPECT_EQ(m_jobs.take(), (Lines{"Transition working->terminationPrepared", "Exit pause", "Exit gettingNumbers",
                                    "Exit working", "Enter terminationPrepared"}));
    // Four times the pause: a timer still running would have sent C and recorded a state.
    pass(200);
    EXPECT_EQ(m_foot.takeRequests(), "BEH");
    EXPECT_EQ(m_jobs.take(), Lines{});
    EXPECT_EQ(waiter.done(), 1);
    EXPECT_EQ(m_client.m_lines.take(), Lines{});
}

}  // namespace

}  // namespace regulatortest
