// The buttonhole sensor calibration: the search of both channel sensitivities against a simulated feed and counter, its failures, and the life of its state machine.
#include "LengthSensorFixture.h"

#include "support/CStateRecorder.h"
#include "support/CTextPersistence.h"

#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "FFYI/CMsgFFYCalibrate.h"
#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "LMSFum/CButtonHoleCalibration.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PLAI/IReceiveDataCB.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace lengthsensor {
namespace {

using LMSFum::CButtonHoleCalibration;

// The feed under the foot and the condition check: every step move is
// counted by the sensor (one count a step) while channel A is at least
// `m_needA` and B at least `m_needB`, then the feed publishes its state.
class CFeedRig : public FFYI::CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsReceiver,
                 public FFYI::CMsgFFYCalibrate::CMsgFFYCalibrateReceiver,
                 public FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedSender,
                 public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
                 public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultSender,
                 public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                 public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CFeedRig(CFakeInput& counter, CFakeAnalogOutput& channelA, CFakeAnalogOutput& channelB)
        : m_counter(counter), m_channelA(channelA), m_channelB(channelB)
    {
        // Serving an id makes the rig the receiver of its change requests, which is how
        // `m_requested` gets filled. The two channel parameters are only listened to, for the
        // defaults published at the end of a run.
        for (const std::int32_t id : {264, 268, 269}) {
            setServing(id, true);
        }
        setListening(CButtonHoleCalibration::kChannelAParameterId, true);
        setListening(CButtonHoleCalibration::kChannelBParameterId, true);
    }

    void onMsgFFYMoveToPositionSteps(const FFYI::CMsgFFYMoveToPositionSteps& message) override
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_moves.push_back(message.getPositionSteps());
        }
        // Compares with the value last written to each output. An output without a recorded write
        // answers -1 and stays below the limit, so the sensor is blind until both channels are set
        // high enough.
        if (m_channelA.last() >= m_needA && m_channelB.last() >= m_needB) {
            // The way counts, not the direction: from 0 to -400 adds 400, and on to 400 adds
            // another 800, giving 1200.
            m_counted += std::abs(message.getPositionSteps() - m_position);
            // The sum is kept in 64 bits and only the counter wraps, as a 16-bit counter does:
            // 65500 plus 400 gives 65900 and shows as 364.
            m_counter.set(m_counted % 65536);
        }
        // Follows the move even when nothing was counted. If it stayed behind, the first move with
        // a signal would count the way of the blind ones too.
        m_position = message.getPositionSteps();
        if (m_feedAnswers) {
            publish();
        }
    }
    void onMsgFFYCalibrate(const FFYI::CMsgFFYCalibrate& /*message*/) override
    {
        // Puts the feed at its origin without counting the way. This is answered even when
        // `m_feedAnswers` is false, so that flag silences only the step moves.
        m_position = 0;
        publish();
    }
    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override
    {
        // Sends back the name it was asked for, with the outcome that the test has chosen.
        sendMsgCCVConditionSetResult(message.getConditionName(), m_conditionsOk);
    }
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_responses.push_back(static_cast<std::int32_t>(message.getResponse()));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameter* parameter = message.getParameter().get();
        const PARI::CVariant* value = parameter != nullptr ? parameter->getValue() : nullptr;
        if (value != nullptr) {
            std::lock_guard<std::mutex> guard(m_mutex);
            // A later request for the same id replaces the earlier one, and an id that was not
            // requested is missing from the map. Tests use an empty map as proof that no
            // sensitivity was passed on.
            m_requested[parameter->getId()] = value->getLong();
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameter* parameter = message.getParameter().get();
        // Looks at the default layer only. A change that brings no default leaves the map as it
        // was.
        const PARI::CVariant* value = parameter != nullptr ? parameter->getValue(PARI::kLayerDefault, false) : nullptr;
        if (value != nullptr) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_defaults[parameter->getId()] = value->getLong();
        }
    }
    // The feed's range -400..400 around the origin 0.
    void publish()
    {
        // The upper limit is one past the last position, so 401 stands for 400. From this range
        // and position 0 the calibration derives its move distance of 400.
        sendMsgFFYWorkFeedStateChanged(PARI::CNullableValue<std::int32_t>(m_position),
                                       PARI::CNullableValue<double>(0.0), -400, 401, -5.0F, 5.0F, 0, 0.0F);
    }

    std::vector<std::int32_t> responses()
    {
        // The handlers fill the list on the listener's thread while the test reads it from its
        // own, so a copy is returned under the lock.
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_responses;
    }
    std::vector<std::int32_t> moves()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_moves;
    }
    std::map<std::int32_t, std::int32_t> requested()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_requested;
    }
    std::map<std::int32_t, std::int32_t> defaults()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_defaults;
    }

    // The weakest sensitivities at which the sensor still counts, and so the values a successful
    // run has to find. A limit above 255, the output's range, means that there is no signal at
    // all.
    std::atomic<std::int32_t> m_needA{90};
    std::atomic<std::int32_t> m_needB{110};
    std::atomic<bool> m_conditionsOk{true};
    std::atomic<bool> m_feedAnswers{true};

private:
    CFakeInput& m_counter;
    CFakeAnalogOutput& m_channelA;
    CFakeAnalogOutput& m_channelB;
    // The position and the sum are not guarded by the mutex. They are used by handlers and by
    // publish(), which a test has to call on the listener's thread; access from elsewhere would be
    // a data race.
    std::int32_t m_position{0};
    std::int64_t m_counted{0};
    std::mutex m_mutex;
    std::vector<std::int32_t> m_responses;
    std::vector<std::int32_t> m_moves;
    std::map<std::int32_t, std::int32_t> m_requested;
    std::map<std::int32_t, std::int32_t> m_defaults;
};

class ButtonHoleCalibration : public LengthSensorFixture {
protected:
    void SetUp() override
    {
        LengthSensorFixture::SetUp();
        // The persistence is shared between tests, so the answer to a store is set here for each
        // one and put back in TearDown. A test for a failing store overrides it afterwards.
        testsupport::CTextPersistence::instance().setStoreAnswer(PLAI::kResultSuccess);
        m_rig = makeOn<CFeedRig>(m_listenerThread, m_counter, m_channelA, m_channelB);
    }
    void TearDown() override
    {
        settle();
        // The calibration holds references to the configuration and the adjuster, which the base
        // TearDown destroys, so it has to go first. The pointer is null when a test made no
        // calibration or has let it end by itself.
        if (m_calibration != nullptr && !m_calibration->isBehaviorEnded()) {
            runOn(m_lmsThread, [this] { delete m_calibration; });
        }
        // The rig refers to the fixture's counter and channels and lives on the listener's thread,
        // so it is destroyed there, before the base class takes the points and threads down.
        destroyOn(m_listenerThread, m_rig);
        testsupport::CTextPersistence::instance().setStoreAnswer(0);
        LengthSensorFixture::TearDown();
    }

    void makeCalibration(bool publishFeed = true)
    {
        ASSERT_TRUE(makeLms());
        if (publishFeed) {
            runOn(m_listenerThread, [this] { m_rig->publish(); });
        }
        runOn(m_lmsThread, [this] {
            m_calibration = new CButtonHoleCalibration(m_lmsThread, *m_configuration, *m_adjust);
            m_calibration->initialize(SYMI::CTokenRef());
        });
        settle();
        // Drops what was written while the parts were initialised, so that a test sees only the
        // writes of its run. It also puts last() back to -1, and the rig counts nothing before the
        // run has set both channels.
        m_channelA.take();
        m_channelB.take();
    }
    void command(std::int32_t value)
    {
        runOn(m_listenerThread, [value] {
            SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender sender;
            sender.sendMsgSRCTestCommand(value);
        });
        settle();
    }
    // Lets the time run until the routine answers "Passed" or "Failed".
    void runToTheEnd(int limitMs = 200000)
    {
        for (int elapsed = 0; elapsed < limitMs; elapsed += 50) {
            const std::vector<std::int32_t> responses = m_rig->responses();
            if (!responses.empty() && responses.back() >= 3) {
                return;
            }
            advance(50);
            settle();
        }
        ADD_FAILURE() << "the calibration did not end";
    }

    std::unique_ptr<CFeedRig> m_rig;
    CButtonHoleCalibration* m_calibration{nullptr};
};

TEST_F(ButtonHoleCalibration, aRun_findsTheWeakestSensitivities_andStoresThem)
{
    makeCalibration();
    // The count goes on from test to test, so it is compared with its value before the run and not
    // with a fixed number.
    const std::int32_t stores = testsupport::CTextPersistence::instance().getStoreCount();
    CStateRecorder recorder;
    recorder.watch(*m_calibration);
    recorder.ignoreTimeouts();
    recorder.ignoreDrops();
    command(0);
    // No time has been advanced yet, so the run stands at its first waiting state. The whole way
    // there, including the condition check, is made of messages alone.
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition CButtonHoleCalibration_idle->CButtonHoleCalibration_started",
                     "Exit CButtonHoleCalibration_idle", "Enter CButtonHoleCalibration_started",
                     "Transition CButtonHoleCalibration_started->CButtonHoleCalibration_ConditionsValid",
                     "Exit CButtonHoleCalibration_started", "Enter CButtonHoleCalibration_ConditionsValid",
                     "Transition CButtonHoleCalibration_ConditionsValid->CButtonHoleCalibration_running",
                     "Exit CButtonHoleCalibration_ConditionsValid", "Enter CButtonHoleCalibration_running",
                     "Enter CButtonHoleCalibration_waitForFFYInitialization"}));
    runOn(m_lmsThread, [this] { EXPECT_EQ(m_calibration->getMoveDistance(), 400); });
    runToTheEnd();
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{1, 3}));
    const std::map<std::int32_t, std::int32_t> requested = m_rig->requested();
    // Exactly the limits of the rig, because the shipped configuration has a correction of 0 and
    // the found values are passed on unchanged.
    EXPECT_EQ(requested.at(268), 90);
    EXPECT_EQ(requested.at(269), 110);
    EXPECT_EQ(requested.at(264), 1);
    EXPECT_EQ(m_rig->defaults().at(191), 90);
    EXPECT_EQ(m_rig->defaults().at(192), 110);
    EXPECT_EQ(testsupport::CTextPersistence::instance().getStoreCount(), stores + 1);
    const Lines lines = recorder.take();
    ASSERT_GE(lines.size(), 4U);
    // Only the end is compared, since the number of lines before it depends on how many sweeps the
    // search needs.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"Transition CButtonHoleCalibration_running->CButtonHoleCalibration_idle",
                     "Exit CButtonHoleCalibration_done", "Exit CButtonHoleCalibration_running",
                     "Enter CButtonHoleCalibration_idle"}));
    // The first sweeps alternate around the origin.
    const std::vector<std::int32_t> moves = m_rig->moves();
    ASSERT_GE(moves.size(), 4U);
    EXPECT_EQ(std::vector<std::int32_t>(moves.begin(), moves.begin() + 4),
              (std::vector<std::int32_t>{0, -400, 400, -400}));
    // The run ends with the feed back at its origin, not at the end of its last sweep.
    EXPECT_EQ(moves.back(), 0);
}

// Without any signal the sensitivities run 20 .. 240 five times.
TEST_F(ButtonHoleCalibration, fiveSweepsWithoutSignal_failTheRun)
{
    // No write can reach 1000, as the channel ends at 255. The rig wants both channels, so B alone
    // brings no counts either.
    m_rig->m_needA = 1000;
    makeCalibration();
    const std::int32_t stores = testsupport::CTextPersistence::instance().getStoreCount();
    command(0);
    runToTheEnd();
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{1, 4}));
    std::vector<std::int32_t> expected;
    for (int sweep = 0; sweep < 5; ++sweep) {
        // Twelve values a sweep, 20, 40 and so on up to 240, so five sweeps make 60 writes and the
        // prepared step below is number 61.
        for (std::int32_t value = 20; value <= 240; value += 20) {
            expected.push_back(value);
        }
    }
    // The step after the failing evaluation is prepared before the run completes.
    expected.push_back(20);
    std::vector<std::int32_t> written = m_channelA.take();
    // The channel is also written with 0 during the run. These writes are taken out, so the
    // comparison covers the order of the tried values but not where the zeros fall.
    written.erase(std::remove(written.begin(), written.end(), 0), written.end());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(m_rig->requested().empty());
    EXPECT_EQ(testsupport::CTextPersistence::instance().getStoreCount(), stores);
}

TEST_F(ButtonHoleCalibration, aFeedThatDoesNotAnswer_failsTheRun)
{
    makeCalibration();
    // Switched off after makeCalibration, so the calibration still starts with a known range and
    // position. Only the answers to the moves are missing, and the run ends by the time that
    // runToTheEnd advances.
    m_rig->m_feedAnswers = false;
    command(0);
    runToTheEnd();
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_TRUE(m_rig->requested().empty());
}

TEST_F(ButtonHoleCalibration, aStoreThatFails_keepsTheStoredSensitivities)
{
    // Comes after SetUp has chosen success and before the run starts. The search itself goes well,
    // but the failed store turns the result into 4, and neither sensitivity may be requested.
    testsupport::CTextPersistence::instance().setStoreAnswer(PLAI::kResultFailure);
    makeCalibration();
    command(0);
    runToTheEnd();
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{1, 4}));
    EXPECT_TRUE(m_rig->requested().empty());
    EXPECT_TRUE(assertions().empty());
}

// "Stop" before and during the run, a violated condition, "Step", and the manager letting the routine go.
TEST_F(ButtonHoleCalibration, stopAndTerminate_endWhatRuns)
{
    makeCalibration();
    CStateRecorder recorder;
    recorder.watch(*m_calibration);
    recorder.ignoreTimeouts();
    recorder.ignoreDrops();

    // A violated condition leads back to idle without any response, not even a failure, because
    // the run has not begun.
    m_rig->m_conditionsOk = false;
    command(0);
    EXPECT_EQ(recorder.take().back(), "Enter CButtonHoleCalibration_idle");
    EXPECT_TRUE(m_rig->responses().empty());

    // "Step" means nothing to the idle routine: no transition is recorded.
    command(1);
    EXPECT_TRUE(recorder.take().empty());

    // Stop while the conditions are checked: the result comes after it.
    m_rig->m_conditionsOk = true;
    // Both commands go out in one piece of work on the listener's thread. The rig answers the
    // condition check on that same thread, so its result cannot get in between. Two calls of
    // command() would settle after the first, and the run would have started before the stop.
    runOn(m_listenerThread, [this] {
        SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender sender;
        sender.sendMsgSRCTestCommand(0);
        sender.sendMsgSRCTestCommand(2);
    });
    settle();
    // A single 4 without a 1 before it: the routine was stopped before it reached the run, where
    // the 1 is sent.
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(recorder.take().back(), "Enter CButtonHoleCalibration_idle");

    command(0);
    // Gives the run time to get going, so that the stop has to break off a run and bring the feed
    // back to 0. The responses add up over the test, so the 4 from the part before is still in
    // front.
    advance(2000);
    settle();
    command(2);
    EXPECT_EQ(m_rig->responses(), (std::vector<std::int32_t>{4, 1, 4}));
    EXPECT_EQ(m_rig->moves().back(), 0);
    recorder.take();

    command(0);
    // Terminating during a run has to answer with a failure first and then pass through
    // waitForTerminate. The exit from that state is the last thing recorded.
    runOn(m_lmsThread, [this] { m_calibration->terminate(SYMI::CTokenRef()); });
    settle();
    EXPECT_EQ(m_rig->responses().back(), 4);
    const Lines lines = recorder.take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Enter CButtonHoleCalibration_waitForTerminate"), lines.end());
    EXPECT_EQ(lines.back(), "Exit CButtonHoleCalibration_waitForTerminate");
    // Keeps TearDown from asking or deleting the calibration, whose behaviour has ended.
    m_calibration = nullptr;
}

TEST_F(ButtonHoleCalibration, signalCheck_needsAChangeOf16Counts)
{
    makeCalibration();
    struct SCase {
        std::int32_t from;
        std::int32_t to;
        bool signal;
    };
    // The limit itself counts as a signal: 16 counts do, 15 do not, and the direction makes no
    // difference. The last case shows that the plain difference is taken: 0 and 65535 are
    // neighbours on a wrapping 16-bit counter, yet they are expected to give a signal.
    const SCase cases[] = {{100, 116, true}, {100, 115, false}, {116, 100, true}, {100, 100, false}, {0, 65535, true}};
    for (const SCase& entry : cases) {
        m_counter.set(entry.from);
        // Each check compares with the reading of the one before, so the first call only sets the
        // starting value and its answer is ignored.
        runOn(m_lmsThread, [this] { m_calibration->isSignalDetected(); });
        m_counter.set(entry.to);
        bool signal = false;
        runOn(m_lmsThread, [&] { signal = m_calibration->isSignalDetected(); });
        EXPECT_EQ(signal, entry.signal) << entry.from << " -> " << entry.to;
    }
}

struct SCorrectionCase {
    std::uint32_t finalA;
    bool passes;
    // Looked at only when the case passes; the -1 of the failing case is a filler.
    std::int32_t stored;
};

// "CalibrationCorrection" 5: 214 becomes 219, 215 the largest 220, 216 fails the completion check.
TEST_F(ButtonHoleCalibration, theCorrection_isAddedUpTo220)
{
    // Replaced before makeCalibration, which loads the configuration. The correction is read
    // there, so a later change of the text would have no effect on this run.
    setConfiguration(replaced(shippedFile("config.zip/LMSFum_CLMSFumConfiguration1.xml"),
                              "<CalibrationCorrection>0</CalibrationCorrection>",
                              "<CalibrationCorrection>5</CalibrationCorrection>"));
    makeCalibration();
    const SCorrectionCase cases[] = {{214, true, 219}, {215, true, 220}, {216, false, -1}};
    for (const SCorrectionCase& entry : cases) {
        runOn(m_lmsThread, [&] {
            m_calibration->setFinalA(entry.finalA);
            m_calibration->setFinalB(100);
            // The check leaves the found value as it is but already reckons with the correction:
            // 215 + 5 is 220 and passes, 216 + 5 is 221 and fails. The value is not cut down to
            // 220.
            m_calibration->checkCompletion();
            EXPECT_EQ(m_calibration->isSuccess(), entry.passes) << entry.finalA;
            EXPECT_EQ(m_calibration->isFailure(), !entry.passes) << entry.finalA;
            if (entry.passes) {
                // The correction is added here, to both channels, so B goes from 100 to 105 in
                // each passing case. The final values are set anew for every case, otherwise the
                // corrections would add up.
                m_calibration->storeResults();
                EXPECT_EQ(static_cast<std::int32_t>(m_calibration->getFinalA()), entry.stored);
                EXPECT_EQ(m_calibration->getFinalB(), 105U);
            }
        });
        settle();
        // A fresh flag pair for the next case.
        runOn(m_lmsThread, [this] { m_calibration->beginRun(); });
    }
}

}  // namespace
}  // namespace lengthsensor
