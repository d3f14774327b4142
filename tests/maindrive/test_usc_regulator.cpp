// The stitch-regulator upper-shaft controller: starting and stopping the regulator, its results, the drive's results of every move, the fading run and the kickback.
#include "UscRunModeFixture.h"

#include "support/CStateRecorder.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "USC/CUpperShaftControlZRG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using uscrunmode::Strings;
using ZRG = USC::CUpperShaftControlZRG;
using State = USC::CZRGState;

const Strings kReady{"led 3 off", "led 5 off", "led 4 on"};

// Serves the change requests of the regulator's needle stop, as its owner would.
class CNeedleStopOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CNeedleStopOwner(uscrunmode::CLog& log) : m_log(log) { setServing(260, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        m_log.add("change request " + std::to_string(message.getParameter()->getId()) + " " +
                  std::to_string(message.getParameter()->getValue()->getLong()));
    }

private:
    uscrunmode::CLog& m_log;
};

class USCRegulatorController : public uscrunmode::USCRunModeFixture {
protected:
    void releaseController() override { m_zrg.reset(); }
    std::int32_t lastMove() override { return m_zrg->getLastMoveId(); }

    void make()
    {
        runOn(m_owner, [&] {
            m_zrg = std::make_unique<ZRG>(m_owner);
            m_zrg->registerStartedCallback(m_client);
            m_zrg->registerStoppedCallback(m_client);
        });
    }
    void makeReady()
    {
        make();
        mss(0, 0);
        m_log.take();
        m_clientLog.take();
    }
    // The regulator sews after a start by `state` (1 foot control, 2 key).
    void makeSewing(std::int32_t state = 1)
    {
        makeReady();
        mss(state, 50);
        conditions("USC_Default", true);
        m_log.take();
    }
    // The fading run turns at `FadingSpeed`.
    void makeFading()
    {
        makeReady();
        runOn(m_owner, [&] { m_zrg->toStartFading(); });
        conditions("USC_Default", true);
        result(1, 0, lastMove());
        m_log.take();
        m_clientLog.take();
    }
    void sewResult(std::int32_t resultValue, std::int32_t id)
    {
        runOn(m_peerThread, [&] { m_peer->sendMsgASLSewResult(resultValue, id); });
    }
    std::int32_t lastSew() const { return m_zrg->getLastSewId(); }
    bool in(State::EId state)
    {
        bool inState = false;
        runOn(m_owner, [&] { inState = m_zrg->isInState(state); });
        return inState;
    }

    std::unique_ptr<ZRG> m_zrg;
};

TEST_F(USCRegulatorController, start_sendsTheRegulatorItsSourceAfterTheConditions_andItsEndStops)
{
    struct Case {
        std::int32_t state;
        const char* command;
    };
    for (const Case& c : {Case{1, "sew 1"}, Case{2, "sew 2"}}) {
        SCOPED_TRACE(c.state);
        make();
        EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "mss ActivateUB"}));
        mss(0, 0);
        EXPECT_EQ(m_log.take(), (Strings{"mss Stop", "led 3 off", "led 5 off", "led 4 on"}));
        mss(c.state, 50);
        EXPECT_EQ(m_log.take(), (Strings{"mss StartFC", "led 3 off", "led 4 off", "led 5 off", "check USC_Default"}));
        conditions("USC_Default", true);
        EXPECT_EQ(m_log.take(), (Strings{"assert USC_Default", c.command}));
        EXPECT_TRUE(in(State::kSpeed));
        sewResult(1, lastSew());
        EXPECT_EQ(m_log.take(), (Strings{"mss Stop", "ignore USC_Default", "led 3 off", "led 5 off", "led 4 on"}));
        EXPECT_TRUE(in(State::kStop));
        runOn(m_owner, [&] { m_zrg.reset(); });
        m_log.take();
    }
}

TEST_F(USCRegulatorController, speedChangeAndAbort_changeNothing)
{
    make();
    mss(-1, 0);
    EXPECT_TRUE(in(State::kInit));
    mss(0, 0);
    mss(2, 50);
    conditions("USC_Default", true);
    m_log.take();
    clearAssertions();
    mss(3, 80);
    mss(-1, 0);
    EXPECT_EQ(m_log.take(), Strings{});
    EXPECT_TRUE(in(State::kSpeed));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(USCRegulatorController, sewResult_ofAnOlderCommandOrNotEnded_isIgnored)
{
    makeSewing();
    sewResult(1, lastSew() - 1);
    sewResult(0, lastSew());
    sewResult(2, lastSew());
    EXPECT_EQ(m_log.take(), Strings{});
    EXPECT_TRUE(in(State::kSpeed));
    sewResult(1, lastSew());
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCRegulatorController, stopsWhileSewing_tellTheRegulatorWhy)
{
    struct Case {
        const char* name;
        std::function<void()> stop;
        Strings lines;
        State::EId state;
    };
    const Case cases[] = {
        {"operator", [&] { mss(0, 0); }, {"sew 0", "mss Stop"}, State::kPosMSS},
        {"client", [&] { runOn(m_owner, [&] { m_zrg->stop(true); }); }, {"sew 0"}, State::kPosSWC},
        {"run condition", [&] { conditions("USC_Default", false); }, {"sew 3"}, State::kPosSWC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSewing();
        c.stop();
        EXPECT_EQ(m_log.take(), c.lines);
        EXPECT_TRUE(in(c.state));
        sewResult(1, lastSew());
        EXPECT_TRUE(in(State::kStop));
        runOn(m_owner, [&] { m_zrg.reset(); });
        m_log.take();
    }
    // The pedal pressed again while the regulator stops sews on.
    makeSewing(2);
    mss(0, 0);
    m_log.take();
    mss(1, 40);
    EXPECT_EQ(m_log.take(), (Strings{"mss StartFC", "sew 1"}));
    EXPECT_TRUE(in(State::kSpeed));
}

TEST_F(USCRegulatorController, replacedMoveResult_reportsTheStopOnlyOnModel9_withoutEndingTheRun)
{
    struct Case {
        std::int32_t model;
        Strings lines;
    };
    const Case cases[] = {{9, {"usc started off soft off"}}, {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        broadcast(256, c.model);
        makeFading();
        result(-1, 3, lastMove());
        EXPECT_EQ(m_log.take(), c.lines);
        EXPECT_EQ(m_clientLog.take().size(), c.lines.size());
        EXPECT_TRUE(in(State::kFadingRun));
        runOn(m_owner, [&] { m_zrg.reset(); });
        m_log.take();
    }
}

TEST_F(USCRegulatorController, driveResultsOfTheRegulatorsMoves_areReportedButEndNothing)
{
    makeFading();
    result(0, 0, lastMove() + 7);
    EXPECT_EQ(m_log.take(), (Strings{"usc started off soft off"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client stopped soft off"}));
    EXPECT_TRUE(in(State::kFadingRun));
    result(1, 0, lastMove() + 8);
    EXPECT_EQ(m_log.take(), (Strings{"usc started on soft off"}));
    EXPECT_EQ(m_clientLog.take(), (Strings{"client started"}));
    // The fading run's own stop ends it: to the top at the fading speed first.
    runOn(m_owner, [&] { m_zrg->stop(false); });
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 0 speed 60"}));
    result(0, 0, lastMove());
    EXPECT_EQ(m_log.take(), (Strings{"usc started off soft off", "ignore USC_Default", "mss Stop", "led 3 off",
                                     "led 5 off", "led 4 on"}));
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCRegulatorController, toggle_flipsTheRegulatorsNeedleStop)
{
    auto owner = makeOn<CNeedleStopOwner>(m_peerThread, m_log);
    runOn(m_peerThread, [&] { m_peer->CMsgPARParameterChangedReceiver::setListening(39, true); });
    broadcast(39, true);
    makeSewing();
    // After the shipped set's own needle stop.
    broadcast(260, true);
    m_log.take();
    runOn(m_peerThread, [&] { m_peer->sendMsgMSSToggleStopPosition(); });
    EXPECT_EQ(m_log.take(), (Strings{"change request 260 0"}));
    destroyOn(m_peerThread, owner);
}

TEST_F(USCRegulatorController, kickback_endsWhenTheBackKickIsReleased)
{
    makeReady();
    mss(6, 1);
    EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off"}));
    kickbackWindow(true);
    EXPECT_EQ(m_log.take(), (Strings{"move 'USC_NeedleStopTop' dir 1 rot 0 speed 25"}));
    EXPECT_TRUE(in(State::kRunKickback));
    mss(6, 0);
    EXPECT_TRUE(in(State::kWaitEnd));
    advance(500);
    settle();
    EXPECT_EQ(m_log.take(), (Strings{"ignore USC_Kickback", "mss Stop", "led 3 off", "led 5 off", "led 4 on",
                                     "led 3 off", "led 5 off", "led 4 on"}));
    EXPECT_TRUE(in(State::kStop));
    // Outside the window the kickback set decides; a failure ends it.
    mss(6, 1);
    kickbackWindow(false);
    EXPECT_EQ(m_log.take(), (Strings{"led 3 on", "led 4 off", "led 5 off", "check USC_Kickback"}));
    conditions("USC_Kickback", false);
    EXPECT_EQ(m_log.take(), (Strings{"ignore USC_Kickback", "mss Stop", "led 3 off", "led 5 off", "led 4 on"}));
    EXPECT_TRUE(in(State::kStop));
}

TEST_F(USCRegulatorController, sequence_fromAKeyStartThroughTheOperatorsStopToTheRegulatorsEnd)
{
    makeReady();
    CStateRecorder recorder;
    recorder.watch(*m_zrg);
    recorder.ignoreDrops();
    mss(2, 50);
    conditions("USC_Default", true);
    mss(0, 0);
    sewResult(1, lastSew());
    EXPECT_EQ(recorder.take(),
              (Strings{"Transition stop->moving", "Exit stop", "Enter moving", "Enter waitCondition",
                       "Enter checkStartConditions", "Transition waitCondition->speed", "Exit checkStartConditions",
                       "Exit waitCondition", "Enter speed", "Transition speed->posMSS", "Exit speed", "Enter posMSS",
                       "Transition moving->stop", "Exit posMSS", "Exit moving", "Enter stop"}));
}

}  // namespace
