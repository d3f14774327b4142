/*
 * Sets up the world the sewing tests run in: fourteen scripted stitch folders and, on request, a
 * recording controller living on the UI thread. SetUp registers the folders before a controller
 * can look for them. makeControl builds and starts the controller, onControl carries later work to
 * the same thread, and endControl takes it down there. The recorder notes an event's id under a
 * lock before the chart sees it, and takeEvents empties that record.
 */
#include "SewControlFixture.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEventIds.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICI/CUIThingContainer.h"

namespace sewctltest {

using devicetest::entry;
using devicetest::longParameter;

namespace {

devicetest::SPlannedNode pattern(const std::string& name, std::int32_t number, std::int32_t objectId)
{
    return entry(
        name,
        {{UICSew::param::SEW_COMBINATION_NUMBER, longParameter(UICSew::param::SEW_COMBINATION_NUMBER, number)},
         {UICSew::param::VXK_PERSISTENT_OBJECT_ID, longParameter(UICSew::param::VXK_PERSISTENT_OBJECT_ID, objectId)}});
}

// A pattern of the family "F" with its size variant `index`.
devicetest::SPlannedNode familyMember(const std::string& name, std::int32_t index)
{
    return entry(
        name,
        {{UICSew::param::SEW_PATTERN_FAMILY, devicetest::stringParameter(UICSew::param::SEW_PATTERN_FAMILY, "F")},
         {UICSew::param::SEW_PATTERN_FAMILY_INDEX, longParameter(UICSew::param::SEW_PATTERN_FAMILY_INDEX, index)}});
}

}  // namespace

void CRecordingSewControl::queue(OMEvent* event)
{
    // Once the behavior has ended nothing is recorded, but the event still goes to the base. The
    // id is read first, so the event is not touched here after it has been handed on.
    if (!isBehaviorEnded()) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(event->getId());
    }
    CUICSewControl::queue(event);
}

std::vector<std::int32_t> CRecordingSewControl::takeEvents()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return std::exchange(m_events, {});
}

void SewControlFixture::SetUp()
{
    BrowserFixture::SetUp();
    // Number 2 is both a practical and a decorative stitch.
    const std::pair<const char*, std::vector<devicetest::SPlannedNode>> folders[] = {
        {"Practical", {pattern("P1", 1, 101), pattern("P2", 2, 102), pattern("P3", 3, 103), familyMember("PF", 0)}},
        {"Decorative", {pattern("D2", 2, 201)}},
        {"Buttonhole", {pattern("B10", 10, 301)}},
        {"Quilt", {}},
        {"SewAlphabets", {}},
        {"Personal", {}},
        {"MyCombination", {}},
        {"ZRG", {}},
        {"SrcFeedDogBalanceStitches", {}},
        {"SrcDurationRunStitches", {}},
        {"PTFeedDogBalanceStitches", {}},
        {"PTButtonhole", {}},
        {"PatternFamilies", {familyMember("F0", 0), familyMember("F1", 1)}},
        {"Utility", {}},
    };
    for (const auto& [name, plan] : folders) {
        // m_devices owns the device and the manager gets a bare pointer, so TearDown clears the
        // vector after the base has finished.
        m_devices.push_back(std::make_unique<browsertest::CScriptedDevice>(m_states, name, plan));
        m_manager->add(m_devices.back().get());
    }
    // Only the delayer's lines are of interest here.
    m_states.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "CDriveStartDelayer" ? "delayer" : "";
    });
}

void SewControlFixture::TearDown()
{
    endControl();
    BrowserFixture::TearDown();
    m_devices.clear();
}

CRecordingSewControl& SewControlFixture::makeControl(bool keepLines)
{
    runOn(m_ui, [this] {
        m_control = std::make_unique<CRecordingSewControl>();
        EXPECT_TRUE(m_control->isReady());
        // No message bus here: its things are activated directly.
        EXPECT_TRUE(m_control->container().activate());
        EXPECT_TRUE(m_control->attachThread(m_ui));
        m_control->initialize(nullptr);
    });
    // The start is a UI task of its own, so initialize has returned before the chart is started.
    runOn(m_ui, [this] { m_control->start(); });
    if (!keepLines) {
        m_control->takeEvents();
        m_states.take();
    }
    return *m_control;
}

void SewControlFixture::onControl(const std::function<void(CRecordingSewControl&)>& work)
{
    runOn(m_ui, [&] { work(*m_control); });
}

void SewControlFixture::endControl()
{
    // TearDown calls this again after a test that ended its controller itself, and the null check
    // makes that second call harmless.
    if (m_control == nullptr) {
        return;
    }
    runOn(m_ui, [this] { m_control->deinitialize(nullptr); });
    runOn(m_ui, [this] { m_control->terminate(); });
    runOn(m_ui, [this] { m_control.reset(); });
}

}  // namespace sewctltest
