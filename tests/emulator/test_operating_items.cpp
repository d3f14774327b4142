// The operating items: an output item reports changes only once announced, an input item follows the panel's change messages of its id.
#include "NetworkFixture.h"

#include "PFE/CEmulatedPoints.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemValueChanged.h"

#include <gtest/gtest.h>

#include <mutex>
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

}  // namespace

}  // namespace emulatortest
