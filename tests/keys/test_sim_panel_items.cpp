// The simulator panel's emulator-item model: announcements, reported values and change requests of its own item only.
#include "KeyInputFixture.h"

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "UICSim/CUICSimModelPFEItem.h"
#include "UIF/CUIFModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using PFEI::CMsgPFEItemInitialized;
using UICSim::CUICSimModelPFEItem;

class CChangeCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    std::atomic<int> changes{0};
};

class CChangeRequests : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver {
public:
    explicit CChangeRequests(std::string itemId) : m_itemId(std::move(itemId))
    {
        PFEI::CMsgPFEChangeItemValue::enterReceiver(m_itemId, this, true);
    }
    ~CChangeRequests() override { PFEI::CMsgPFEChangeItemValue::enterReceiver(m_itemId, this, false); }
    CChangeRequests(const CChangeRequests&) = delete;
    CChangeRequests& operator=(const CChangeRequests&) = delete;
    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override
    {
        seen.push_back(itemId + "=" + std::to_string(value));
    }
    std::vector<std::string> seen;

private:
    std::string m_itemId;
};

CMsgPFEItemInitialized::CItemFields announcement(const char* itemId, double value, double factor, double rangeMin,
                                                 double rangeMax)
{
    CMsgPFEItemInitialized::CItemFields fields;
    fields.itemId = itemId;
    fields.value = value;
    fields.factor = factor;
    fields.rangeMin = rangeMin;
    fields.rangeMax = rangeMax;
    return fields;
}

class SimPanelItemTest : public keystest::KeyInputFixture {
protected:
    void announce(const CMsgPFEItemInitialized::CItemFields& fields)
    {
        m_announcer.sendMsgPFEItemInitialized(fields);
        settle();
    }
    void report(const char* itemId, double value)
    {
        m_reporter.sendMsgPFEItemValueChanged(itemId, value);
        settle();
    }

    CMsgPFEItemInitialized::CMsgPFEItemInitializedSender m_announcer;
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_reporter;
};

TEST_F(SimPanelItemTest, announcement_takesValueAndFactor_rangeOnlyWhileStillZeroToOne_factorZeroIgnored)
{
    auto untouched = makeOn<CUICSimModelPFEItem>(m_thread, "StartStopUnitSensor");
    auto builderRange = makeOn<CUICSimModelPFEItem>(m_thread, "StartStopUnitSensor");
    builderRange->setMaximum(0.8f);
    CChangeCounter counter;
    runOn(m_thread, [&] { untouched->addObserver(&counter); });

    announce(announcement("StartStopUnitSensor", 0.5, 0.0, -2.0, 3.0));
    EXPECT_EQ(untouched->value(), 0.0f);
    EXPECT_EQ(untouched->factor(), 1.0);
    EXPECT_EQ(untouched->maximum(), 1.0f);
    EXPECT_EQ(counter.changes.load(), 0);

    announce(announcement("OtherItem", 0.7, 2.0, -2.0, 3.0));
    EXPECT_EQ(untouched->value(), 0.0f);
    EXPECT_EQ(counter.changes.load(), 0);

    announce(announcement("StartStopUnitSensor", 0.25, 1000.0, -2.0, 3.0));
    EXPECT_EQ(untouched->value(), 0.25f);
    EXPECT_EQ(untouched->displayValue(), 250.0f);
    EXPECT_EQ(untouched->minimum(), -2.0f);
    EXPECT_EQ(untouched->maximum(), 3.0f);
    EXPECT_EQ(counter.changes.load(), 1);
    EXPECT_EQ(builderRange->minimum(), 0.0f);
    EXPECT_EQ(builderRange->maximum(), 0.8f);
    EXPECT_EQ(builderRange->value(), 0.25f);

    // A second announcement overwrites value and factor; the range is no longer 0 to 1.
    announce(announcement("StartStopUnitSensor", 0.5, 2.0, 5.0, 6.0));
    EXPECT_EQ(untouched->value(), 0.5f);
    EXPECT_EQ(untouched->displayValue(), 1.0f);
    EXPECT_EQ(untouched->minimum(), -2.0f);
    EXPECT_EQ(untouched->maximum(), 3.0f);
    EXPECT_EQ(counter.changes.load(), 2);

    runOn(m_thread, [&] { untouched->removeObserver(&counter); });
    destroyOn(m_thread, untouched);
    destroyOn(m_thread, builderRange);
}

TEST_F(SimPanelItemTest, reportedValue_notifiesOnlyWhenItDiffers_otherItemsNeverArrive)
{
    auto model = makeOn<CUICSimModelPFEItem>(m_thread, "NeedleBar");
    CChangeCounter counter;
    runOn(m_thread, [&] { model->addObserver(&counter); });
    struct SStep {
        const char* itemId;
        double value;
        float shown;
        int changes;
    };
    const SStep steps[] = {
        {"NeedleBar", 0.0, 0.0f, 0},        {"NeedleBar", 0.5, 0.5f, 1}, {"NeedleBar", 0.5, 0.5f, 1},
        {"FeedDogZPosition", 0.9, 0.5f, 1}, {"NeedleBar", 1.0, 1.0f, 2},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(std::string(step.itemId) + " " + std::to_string(step.value));
        report(step.itemId, step.value);
        EXPECT_EQ(model->value(), step.shown);
        EXPECT_EQ(counter.changes.load(), step.changes);
    }
    EXPECT_TRUE(model->isSelected());  // differs from the reference value 0
    runOn(m_thread, [&] { model->removeObserver(&counter); });
    destroyOn(m_thread, model);
}

TEST_F(SimPanelItemTest, setValue_onlyAsksTheEmulator)
{
    auto model = makeOn<CUICSimModelPFEItem>(m_thread, "ZrgPresserFootLight");
    auto requests = makeOn<CChangeRequests>(m_thread, "ZrgPresserFootLight");
    CChangeCounter counter;
    runOn(m_thread, [&] { model->addObserver(&counter); });

    runOn(m_thread, [&] { model->setValue(1.0f); });
    settle();
    EXPECT_EQ(requests->seen, (std::vector<std::string>{"ZrgPresserFootLight=1.000000"}));
    EXPECT_EQ(model->value(), 0.0f);
    EXPECT_EQ(counter.changes.load(), 0);

    runOn(m_thread, [&] { model->removeObserver(&counter); });
    destroyOn(m_thread, requests);
    destroyOn(m_thread, model);
}

}  // namespace
