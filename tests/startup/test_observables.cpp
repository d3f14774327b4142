// The observables registry and what each kind of observable writes.
#include "CValueRecorder.h"
#include "StartupFixture.h"

#include "TCSI/CObservableReactive.h"
#include "TCSI/CObservableValue.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/ModuleChannels.h"
#include "oxf/OMThread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using startuptest::CValueRecorder;
using ::testing::ElementsAre;

namespace {

// A state class of its own, so that its class name differs from its state name.
class CTestReactive_Idle : public OMState {
public:
    explicit CTestReactive_Idle(OMState& parent) : OMState(parent, "Idle") {}
};

class CTestReactive : public TCSI::CObservableReactive {
public:
    explicit CTestReactive(const char* name = nullptr) : CObservableReactive(nullptr, name), m_idle(getRootState())
    {
        getRootState().setDefault(m_idle);
    }

protected:
    const char* getReactiveName() const override { return "CTestReactive"; }

private:
    CTestReactive_Idle m_idle;
};

std::string id(const TCSI::CTraceChannel& channel)
{
    return "ULong:" + std::to_string(channel.getId());
}

using Observables = startuptest::CFrameFixture;

}  // namespace

TEST_F(Observables, valueObservables_writeChannelNameTagAndValue)
{
    TCSI::CObservablesAdmin::createInstance();
    TCSI::CObservableString mode("Mode", TCSI::Channel::MAC, "Idle");
    TCSI::CObservableBool flag("Ready", TCSI::Channel::SWC, true);
    TCSI::CObservableLong count("Count", TCSI::Channel::UMS, -3);
    TCSI::CObservableFloat speed("Speed", TCSI::Channel::UMS, 0.5f);
    EXPECT_EQ(mode.setValue("Sewing"), "Sewing");

    CValueRecorder writer;
    TCSI::CObservablesAdmin::getInstance().visitObservables(writer);
    EXPECT_THAT(writer.values,
                ElementsAre(id(TCSI::Channel::MAC), "Text:Mode", "UChar:4", "Text:Sewing", id(TCSI::Channel::SWC),
                            "Text:Ready", "UChar:0", "Bool:1", id(TCSI::Channel::UMS), "Text:Count", "UChar:7",
                            "Long:-3", id(TCSI::Channel::UMS), "Text:Speed", "UChar:6", "Float:0.500000"));
}

TEST_F(Observables, removedTwice_isRemovedOnceAndThenIgnored)
{
    auto& admin = TCSI::CObservablesAdmin::getInstance();
    TCSI::CObservableLong first("First", TCSI::Channel::MAC, 1);
    TCSI::CObservableLong second("Second", TCSI::Channel::MAC, 2);
    admin.removeObservable(&first);
    admin.removeObservable(&first);
    CValueRecorder writer;
    admin.visitObservables(writer);
    EXPECT_THAT(writer.values, ElementsAre(id(TCSI::Channel::MAC), "Text:Second", "UChar:7", "Long:2"));
    admin.addObservable(&first);
    admin.addObservable(nullptr);
    EXPECT_THAT(assertions(), ElementsAre("CObservablesAdmin:75"));
}

TEST_F(Observables, stateMachine_writesThreadNameAndActiveStateClass)
{
    CTestReactive unnamed;
    CTestReactive named("Controller");
    CValueRecorder before;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(before);
    EXPECT_THAT(before.values, ElementsAre("ULong:0", "Text:???", "Text:not started", "ULong:0", "Text:Controller",
                                           "Text:not started"));

    unnamed.startBehavior();
    CValueRecorder after;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(after);
    ASSERT_EQ(after.values.size(), 6u);
    EXPECT_EQ(after.values[0], "ULong:" + std::to_string(OMThread::getMainThread()->getOsThreadId()));
    EXPECT_EQ(after.values[1], "Text:CTestReactive");
    EXPECT_EQ(after.values[2], "Text:CTestReactive_Idle");
}

TEST_F(Observables, destroyingTheRegistryTwice_asserts)
{
    TCSI::CObservablesAdmin::createInstance();
    TCSI::CObservablesAdmin::destroyInstance();
    TCSI::CObservablesAdmin::destroyInstance();
    EXPECT_THAT(assertions(), ElementsAre("CObservablesAdmin:46"));
}
