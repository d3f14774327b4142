// The rotary-hook configuration: the shipped file, and what reaches the selecting output.
#include "IOPI/IDigitalInput.h"
#include "support/FileBytes.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "MAC/CRotaryHookConfiguration.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class CRecordingOutput : public IOPI::IDigitalOutput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool isAvailable() override
    {
        calls.emplace_back("available");
        return true;
    }
    bool open() override
    {
        calls.emplace_back("open");
        return true;
    }
    bool write(std::uint32_t value) override
    {
        calls.push_back("write " + std::to_string(value));
        return true;
    }
    bool close() override
    {
        calls.emplace_back("close");
        return true;
    }
    // Read straight after `apply()` returns, so `apply()` has to finish all its calls before
    // returning.
    Strings calls;
};

// A valid I/O point of the wrong kind: it can be registered under the output's name but is no
// `IDigitalOutput`.
class CSomeInput : public IOPI::IDigitalInput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = 0;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return false; }
};

class RotaryHook : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The manager is created only when there is none yet and is left in place afterwards, so
        // later tests share it.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
    }
    void TearDown() override
    {
        // The manager holds the address of a point on the test's stack, which is gone by now;
        // leaving the entry would give the next test a dangling pointer. This also runs after
        // tests that registered nothing.
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(MAC::CRotaryHookConfiguration::kOutputName);
        MessageThreadsFixture::TearDown();
    }
};

TEST_F(RotaryHook, shippedConfigurationLeavesTheHookUnselected)
{
    const std::string xml =
        testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/MAC_RotaryHookConfiguration1.xml");
    // Starts out as `true`, so the `false` expected at the end can only have come from the file.
    MAC::CRotaryHookConfiguration configuration(true);
    SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(configuration);
    EXPECT_EQ(streamer.getState(), SERI::kStateGood);
    EXPECT_FALSE(configuration.isRotaryHookSelect());
}

TEST_F(RotaryHook, applyWritesTheFlagToTheOutputBetweenOpenAndClose)
{
    CRecordingOutput output;
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(MAC::CRotaryHookConfiguration::kOutputName, &output);
    // Each call goes through the full sequence again, availability check included; `true` is
    // written as 1 and `false` as 0.
    MAC::CRotaryHookConfiguration(true).apply();
    MAC::CRotaryHookConfiguration(false).apply();
    EXPECT_EQ(output.calls,
              (Strings{"available", "open", "write 1", "close", "available", "open", "write 0", "close"}));
    EXPECT_TRUE(assertions().empty());
}

// No point of that name, or one that is no output: nothing happens, nothing is reported.
TEST_F(RotaryHook, applyWithoutTheOutputDoesNothing)
{
    // At this point the name is unregistered: `SetUp` adds no point, and `TearDown` removed that
    // of any earlier test.
    MAC::CRotaryHookConfiguration(true).apply();
    CSomeInput input;
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(MAC::CRotaryHookConfiguration::kOutputName, &input);
    MAC::CRotaryHookConfiguration(true).apply();
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
