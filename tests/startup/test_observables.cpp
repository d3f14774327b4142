// The observables registry and what each kind of observable writes.
#include "StartupFixture.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/CObservableReactive.h"
#include "TCSI/CObservableValue.h"
#include "TCSI/CObservablesAdmin.h"
#include "TCSI/ModuleChannels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Records every value as "Kind:value".
class CValueRecorder : public BTI::ITypedWriter {
public:
    void flush() override {}
    std::int32_t getSize() const override { return 0; }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t v) override { return add("UChar:" + std::to_string(v)); }
    ITypedWriter& writeText(const char* v) override { return add(std::string("Text:") + v); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& /*v*/) override { return add("ByteArray"); }
    ITypedWriter& writeUShort(std::uint16_t v) override { return add("UShort:" + std::to_string(v)); }
    ITypedWriter& writeULong(std::uint32_t v) override { return add("ULong:" + std::to_string(v)); }
    ITypedWriter& writeString(const std::string& v) override { return add("Text:" + v); }
    ITypedWriter& writeShort(std::int16_t v) override { return add("Short:" + std::to_string(v)); }
    ITypedWriter& writeLong(std::int32_t v) override { return add("Long:" + std::to_string(v)); }
    ITypedWriter& writeFloat(float v) override { return add("Float:" + std::to_string(v)); }
    ITypedWriter& writeDouble(double v) override { return add("Double:" + std::to_string(v)); }
    ITypedWriter& writeChar(char v) override { return add("Char:" + std::to_string(v)); }
    ITypedWriter& writeBool(bool v) override { return add(std::string("Bool:") + (v ? "1" : "0")); }
    std::int32_t writeRaw(const void* /*bytes*/, std::int32_t count) override { return count; }

    std::vector<std::string> values;

private:
    ITypedWriter& add(const std::string& value)
    {
        values.push_back(value);
        return *this;
    }
};

class CTestReactive : public TCSI::CObservableReactive {
public:
    explicit CTestReactive(const char* name = nullptr) : CObservableReactive(nullptr, name), m_idle(getRootState(), "Idle")
    {
        getRootState().setDefault(m_idle);
    }

protected:
    const char* getReactiveName() const override { return "CTestReactive"; }

private:
    OMState m_idle;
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
                ElementsAre(id(TCSI::Channel::MAC), "Text:Mode", "UChar:4", "Text:Sewing",
                            id(TCSI::Channel::SWC), "Text:Ready", "UChar:0", "Bool:1",
                            id(TCSI::Channel::UMS), "Text:Count", "UChar:7", "Long:-3",
                            id(TCSI::Channel::UMS), "Text:Speed", "UChar:6", "Float:0.500000"));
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

TEST_F(Observables, stateMachine_writesThreadNameAndActiveState)
{
    CTestReactive unnamed;
    CTestReactive named("Controller");
    CValueRecorder before;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(before);
    EXPECT_THAT(before.values, ElementsAre("ULong:0", "Text:???", "Text:not started", "ULong:0",
                                           "Text:Controller", "Text:not started"));

    unnamed.startBehavior();
    CValueRecorder after;
    TCSI::CObservablesAdmin::getInstance().visitReactiveObservables(after);
    ASSERT_EQ(after.values.size(), 6u);
    EXPECT_EQ(after.values[1], "Text:CTestReactive");
    EXPECT_EQ(after.values[2], "Text:Idle");
}

TEST_F(Observables, destroyingTheRegistryTwice_asserts)
{
    TCSI::CObservablesAdmin::createInstance();
    TCSI::CObservablesAdmin::destroyInstance();
    TCSI::CObservablesAdmin::destroyInstance();
    EXPECT_THAT(assertions(), ElementsAre("CObservablesAdmin:46"));
}
