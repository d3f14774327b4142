// The stitch regulator's mode machine: enter, leave and terminate sequences, dropped requests and mode queries.
#include "RegulatorFixture.h"

#include "ASL/CMode.h"
#include "ASL/IModeCB.h"
#include "ASL/IModeParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

using Lines = std::vector<std::string>;

// Notes each call into the recorder's sequence and releases the token.
class CNotingParameters : public ASL::IModeParameters {
public:
    explicit CNotingParameters(CStateRecorder& recorder) : m_recorder(recorder) {}
    void enterRegulatorMode(SYMI::CTokenRef /*token*/) override { m_recorder.note("enterRegulatorMode"); }
    void enterTestMode(SYMI::CTokenRef /*token*/) override { m_recorder.note("enterTestMode"); }
    void leaveMode(SYMI::CTokenRef /*token*/) override { m_recorder.note("leaveMode"); }

private:
    CStateRecorder& m_recorder;
};

// The "cb " prefix keeps a query's answers apart from the parameter handler's lines, since both
// are noted in the same recorder.
class CNotingModeCB : public ASL::IModeCB {
public:
    explicit CNotingModeCB(CStateRecorder& recorder) : m_recorder(recorder) {}
    void modeChanging() override { m_recorder.note("cb modeChanging"); }
    void stitchRegulatorMode() override { m_recorder.note("cb stitchRegulatorMode"); }
    void testZrgSensorMode() override { m_recorder.note("cb testZrgSensorMode"); }

private:
    CStateRecorder& m_recorder;
};

class ModeTest : public RegulatorFixture {
protected:
    // The handler is set and the recorder attached before start(), so the entry into modeChanging
    // is already noted. Taking that line here leaves an empty sequence for the test. The token
    // given to start() counts in m_waiter, so done() in the tests is one higher than their own
    // requests suggest.
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        m_mode = std::make_unique<ASL::CMode>(m_thread);
        m_mode->setParameterHandler(&m_parameters);
        m_recorder.watch(*m_mode);
        runOn(m_thread, [&] { m_mode->start(m_waiter.make()); });
        EXPECT_EQ(m_recorder.take(), Lines{"Enter modeChanging"});
    }

    void TearDown() override
    {
        // The machine was built on m_thread and holds a pointer to m_parameters, so it goes before
        // the base fixture is torn down.
        m_mode.reset();
        RegulatorFixture::TearDown();
    }

    // The work runs directly on the test's thread, unlike start(), which goes through runOn.
    // settle() must follow before the recorder is read, or the machine's reaction may not be in it
    // yet.
    void step(const std::function<void()>& work)
    {
        work();
        settle();
    }

    // Declared ahead of the handler and the callback, which hold references to it: members are
    // destroyed in reverse order, so the recorder outlives both.
    CStateRecorder m_recorder;
    CNotingParameters m_parameters{m_recorder};
    CNotingModeCB m_callback{m_recorder};
    std::unique_ptr<ASL::CMode> m_mode;
};

TEST_F(ModeTest, TerminationFromAWorkingModeLeavesItFirst)
{
    step([&] { m_mode->enterStitchRegulatorMode(m_waiter.make()); });
    // The extra parentheses keep the macro from taking the commas of the braced list as separators
    // of its arguments.
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition modeChanging->stitchRegulatorMode", "Exit modeChanging",
                                        "enterRegulatorMode", "Enter stitchRegulatorMode"}));

    // One request causes two transitions. The way through modeChanging is what brings the
    // leaveMode call before terminationPrepared is entered.
    step([&] { m_mode->prepareTermination(m_waiter.make()); });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Transition stitchRegulatorMode->modeChanging", "Exit stitchRegulatorMode", "leaveMode",
                     "Enter modeChanging", "Transition modeChanging->terminationPrepared", "Exit modeChanging",
                     "Enter terminationPrepared"}));

    // Nothing moves it any more; every token was released.
    step([&] {
        m_mode->testZrgSensor(m_waiter.make());
        m_mode->getMode(&m_callback);
    });
    // Not even a Drop line appears here, whereas a working mode notes the requests it drops.
    EXPECT_EQ(m_recorder.take(), Lines{});
    // The four are start(), the enter request, the termination request and the ignored
    // testZrgSensor: a request without effect still releases its token.
    EXPECT_EQ(m_waiter.done(), 4);
    EXPECT_EQ(m_waiter.failed(), 0);
}

TEST_F(ModeTest, TerminationFromModeChangingGoesThereAtOnce)
{
    step([&] { m_mode->prepareTermination(m_waiter.make()); });
    // prepareTermination first asks for a mode change, which is dropped because the machine is
    // already in modeChanging. No working mode was entered, so there is no leaveMode either.
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Drop evASLDoPrepareModeChange#8219", "Transition modeChanging->terminationPrepared",
                     "Exit modeChanging", "Enter terminationPrepared"}));
}

TEST_F(ModeTest, ASecondEnterRequestInAWorkingModeIsDropped)
{
    step([&] { m_mode->testZrgSensor(m_waiter.make()); });
    EXPECT_EQ(m_recorder.take(), (Lines{"Transition modeChanging->testZrgSensorMode", "Exit modeChanging",
                                        "enterTestMode", "Enter testZrgSensorMode"}));
    step([&] {
        m_mode->testZrgSensor(m_waiter.make());
        m_mode->enterStitchRegulatorMode(m_waiter.make());
    });
    EXPECT_EQ(m_recorder.take(), (Lines{"Drop evASLTestZrgSensor#8218", "Drop evASLDoEnterStitchRegulatorMode#8230"}));

    // Only a mode change opens the way to the other mode.
    step([&] {
        m_mode->prepareModeChange(m_waiter.make());
        m_mode->enterStitchRegulatorMode(SYMI::CTokenRef());
    });
    EXPECT_EQ(m_recorder.take(),
              (Lines{"Transition testZrgSensorMode->modeChanging", "Exit testZrgSensorMode", "leaveMode",
                     "Enter modeChanging", "Transition modeChanging->stitchRegulatorMode", "Exit modeChanging",
                     "enterRegulatorMode", "Enter stitchRegulatorMode"}));
    // One from start(), one from the first testZrgSensor, two from the dropped requests and one
    // from prepareModeChange. The last enter request carried an empty token and adds nothing.
    EXPECT_EQ(m_waiter.done(), 5);
}

TEST_F(ModeTest, AQueryReachesExactlyTheCallbackOfTheMode)
{
    struct Case {
        std::function<void()> enter;
        const char* answer;
    };
    // The first case enters nothing, because the machine already rests in modeChanging after
    // SetUp.
    const Case cases[] = {
        {[] {}, "cb modeChanging"},
        {[&] { m_mode->enterStitchRegulatorMode(SYMI::CTokenRef()); }, "cb stitchRegulatorMode"},
        {[&] { m_mode->testZrgSensor(SYMI::CTokenRef()); }, "cb testZrgSensorMode"},
    };
    for (const Case& c : cases) {
        step(c.enter);
        m_recorder.take();
        step([&] { m_mode->getMode(&m_callback); });
        EXPECT_EQ(m_recorder.take(), Lines{c.answer});
        // Brings the machine back to modeChanging, from where the next case can enter its mode.
        // The lines this causes are discarded.
        step([&] { m_mode->prepareModeChange(SYMI::CTokenRef()); });
        m_recorder.take();
    }
}

TEST_F(ModeTest, AQueryWithoutCallbackIsAnAssertionAndPostsNothing)
{
    step([&] { m_mode->getMode(nullptr); });
    // A posted event that found no taker would show as a Drop line, so the empty sequence tells
    // that the null pointer was turned away before anything was posted.
    EXPECT_EQ(m_recorder.take(), Lines{});
    EXPECT_EQ(traceController().takeAssertionsOf("CMode"), 1U);
}

}  // namespace

}  // namespace regulatortest
