// The operating items: an output item reports changes only once announced, an input item follows the panel's change messages of its id.
#include "NetworkFixture.h"

#include "PFE/CEmulatedPoints.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace emulatortest {

namespace {

class CPanel : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver {
public:
    CPanel() { PFEI::CMsgPFEItemValueChanged::enterReceiver("Speed", this, true); }
    void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        seen.emplace_back(message.getItemId(), message.getValue());
    }
    std::mutex lock;
    std::vector<std::pair<std::string, double>> seen;
};

class OperatingItemsTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        PFE::addEmulatorKinds();
    }

    void change(const std::string& itemId, double value)
    {
        runOn(m_thread, [&] {
            PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender sender;
            sender.sendMsgPFEChangeItemValue(itemId, value);
        });
    }
};

TEST_F(OperatingItemsTest, outputItemReportsOnlyAfterItsAnnouncementAndInputItemFollowsItsId)
{
    const std::string output =
        expression("show", "FloatingOutputItem",
                   attribute("ItemId", "String", "Speed") + attribute("Description", "String", "Speed") +
                       floatAttribute("Factor", 100) + floatAttribute("RangeMin", 0) + floatAttribute("RangeMax", 1) +
                       attribute("Unit", "String", "%"),
                   reference("Value", "panel"));
    const std::string inputItem = expression(
        "panel", "FloatingInputItem", attribute("ItemId", "String", "Speed") + floatAttribute("InitialValue", 0));
    ASSERT_TRUE(build(network(output + inputItem))) << m_trace;
    auto panel = makeOn<CPanel>(m_thread);

    set("panel", 0.25);  // before the announcement: no report
    runOn(m_thread, [&] { m_network->announceItems(SYMI::CTokenRef()); });
    change("Other", 0.9);  // another id reaches nobody
    change("Speed", 0.5);
    change("Speed", 0.5);  // the same value: no report
    EXPECT_EQ(value("panel"), 0.5);
    EXPECT_EQ(panel->seen, (std::vector<std::pair<std::string, double>>{{"Speed", 0.5}}));
    destroyOn(m_thread, panel);
}

TEST_F(OperatingItemsTest, keptInputItem_storesEachValueThePanelGives_andTheNextBuildStartsWithIt)
{
    // Each input item with its output item: only those are announced.
    const auto item = [](const std::string& key, const char* itemId, const std::string& kept) {
        return expression(key, "BinaryInputItem",
                          attribute("ItemId", "String", itemId) + floatAttribute("InitialValue", 0) + kept) +
               expression(key + "Shown", "FloatingOutputItem",
                          attribute("ItemId", "String", itemId) + attribute("Description", "String", itemId) +
                              floatAttribute("Factor", 1) + floatAttribute("RangeMin", 0) +
                              floatAttribute("RangeMax", 1) + attribute("Unit", "String", ""),
                          reference("Value", key));
    };
    const std::string file = network(item("module", "EmbroideryModule", floatAttribute("Kept", 1)) +
                                     item("pedal", "Pedal", "") + item("off", "Off", floatAttribute("Kept", 0)));
    const auto stored = [this](const char* name) {
        return store().readBinary("Software\\Velmora\\Vxk\\PFE\\Expressions\\" + std::string(name), "Value");
    };
    ASSERT_TRUE(build(file)) << m_trace;
    runOn(m_thread, [&] { m_network->announceItems(SYMI::CTokenRef()); });
    change("EmbroideryModule", 1);
    change("Pedal", 1);
    change("Off", 1);
    EXPECT_EQ(value("module"), 1.0);
    EXPECT_EQ(value("pedal"), 1.0);
    // 1.0 as an 8-byte little-endian double; the others store nothing.
    EXPECT_EQ(stored("module"), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_FALSE(stored("pedal").has_value());
    EXPECT_FALSE(stored("off").has_value());

    ASSERT_TRUE(build(file)) << m_trace;
    EXPECT_EQ(value("module"), 1.0);
    EXPECT_EQ(value("pedal"), 0.0);
    runOn(m_thread, [&] { m_network->announceItems(SYMI::CTokenRef()); });
    change("EmbroideryModule", 0);
    ASSERT_TRUE(build(file)) << m_trace;
    EXPECT_EQ(value("module"), 0.0);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace

}  // namespace emulatortest
