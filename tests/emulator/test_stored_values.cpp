// Stored expression values: written on the save message, read over the initial value when the network is linked again.
#include "NetworkFixture.h"

#include "PFEI/CMsgPFESaveItemValues.h"
#include "PFEI/MessageCreators.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/IMsgSender.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace emulatortest {
namespace {

// A sender of whatever message class it is given, as a script or the host
// link sends a message made by name.
class CAnySender : public MSGI::IMsgSender {
public:
    explicit CAnySender(MSGI::IMsgChannel* channel) : MSGI::IMsgSender(channel) {}
};

class StoredValues : public NetworkFixture {
protected:
    void saveByName()
    {
        PFEI::registerMessageCreators();
        MSGI::IMessage* message = MSGI::IMsgFactory::getInstance()->createMessage("CMsgPFESaveItemValues");
        ASSERT_NE(message, nullptr);
        CAnySender sender(message->getChannel());
        sender.send(message);
        settle();
    }

    std::optional<std::vector<std::uint8_t>> stored(const std::string& name)
    {
        return store().readBinary("Software\\Velmora\\Vxk\\PFE\\Expressions\\" + name, "Value");
    }

    std::string m_file = network(
        input("In", 1.0) + expression("Feed", "Addition", "", input("SummandA", 0.5) + reference("SummandB", "In")) +
        expression("Rotor", "Rotor", floatAttribute("InitialValue", 0.0), reference("Input", "In")) +
        expression(
            "Clutch", "Clutch",
            floatAttribute("InitialValue", 0.25) + floatAttribute("MinValue", 0.0) + floatAttribute("MaxValue", 0.0),
            reference("InputDeclutch", "Zero") + reference("InputValue", "In")) +
        expression("Zero", "ConstantExpression", floatAttribute("Value", 0.0)));
};

TEST_F(StoredValues, savedByName_restoredOverTheInitialValueOnTheSameStore)
{
    ASSERT_TRUE(build(m_file)) << m_trace;
    set("In", 0.75);
    PFE::CExpression* nested = find("Feed")->getSubExpressions().at("SummandA").get();
    runOn(m_thread, [&] { dynamic_cast<PFE::CInputExpression*>(nested)->setInputValue(-2.0); });
    tick(3);  // the rotor moves twice by 0.0075
    EXPECT_FALSE(stored("In").has_value());

    saveByName();
    // 0.75 as an 8-byte little-endian double.
    EXPECT_EQ(stored("In"), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xE8, 0x3F}));
    EXPECT_TRUE(stored("Feed.SummandA").has_value());
    EXPECT_TRUE(stored("Rotor").has_value());
    EXPECT_TRUE(stored("Clutch").has_value());

    ASSERT_TRUE(build(m_file)) << m_trace;
    EXPECT_DOUBLE_EQ(value("In"), 0.75);
    EXPECT_DOUBLE_EQ(value("Feed"), -1.25);
    EXPECT_NEAR(value("Rotor"), 0.015, 1e-12);
    // It moved from 0.25 by the input's step of -0.25 before it was saved.
    EXPECT_NEAR(value("Clutch"), 0.0, 1e-12);
    EXPECT_TRUE(assertions().empty());
}

// An owner destroying the network from another thread stops its deliveries
// first: the save request then reaches no expression, at the top or nested.
TEST_F(StoredValues, afterStopDeliveries_aSaveRequestReachesNoExpression)
{
    ASSERT_TRUE(build(m_file)) << m_trace;
    set("In", 0.75);
    runOn(m_thread, [&] { m_network->stopDeliveries(); });
    saveByName();
    for (const char* name : {"In", "Feed.SummandA", "Rotor", "Clutch"}) {
        EXPECT_FALSE(stored(name).has_value()) << name;
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(StoredValues, storedValueOfAnotherType_isAnErrorLineAndTheInitialValueStays)
{
    ASSERT_TRUE(store().writeDword("Software\\Velmora\\Vxk\\PFE\\Expressions\\In", "Value", 7));
    ASSERT_TRUE(build(m_file));
    EXPECT_NE(m_trace.find("is no 8-byte binary value"), std::string::npos) << m_trace;
    EXPECT_DOUBLE_EQ(value("In"), 1.0);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace emulatortest
