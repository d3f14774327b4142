// The embroidery application on entering and leaving and on a run-mode change: which designs its controller is
// asked to show, with and without a storage device open in its catalog, and the models that follow the mode.
#include "EbyAppFixture.h"

#include "UICEby/CUICEbyControl.h"

#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ebyapptest {
namespace {

// The name under which the scripted device is registered and later acquired. Both uses must match
// for the catalog to find the device.
constexpr const char* kUserDesigns = "EmbroideryUserDesigns";

// Adds one scripted device to the fixture before the application exists. Each test then calls
// start(), which brings the application up and, if wanted, has its catalog acquire that device.
// The controller counts the calls made of it, which the tests compare.
class EbyAppModes : public EbyAppFixture {
protected:
    void SetUp() override
    {
        EbyAppFixture::SetUp();
        m_devices.push_back(std::make_unique<browsertest::CScriptedDevice>(
            m_states, kUserDesigns, std::vector<devicetest::SPlannedNode>{devicetest::entry("Rose", {})}));
        // The manager gets a bare pointer; m_devices keeps the ownership. The device has a single
        // entry, "Rose".
        m_manager->add(m_devices.back().get());
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the application with its catalog ends first, and the devices are
        // freed only when nothing of it can refer to them.
        EbyAppFixture::TearDown();
        m_devices.clear();
    }

    // The application running, its catalog holding the user designs' device when `deviceOpen`.
    void start(bool deviceOpen)
    {
        makeRunning();
        if (deviceOpen) {
            onApp([](CCountingEbyApp& app) { app.storageDeviceCatalog()->acquireDevice(kUserDesigns, {}, true); });
            // Checked in a job of its own, after the one that asked for the device has returned.
            onApp([](CCountingEbyApp& app) { ASSERT_NE(app.storageDeviceCatalog()->getDevice(), nullptr); });
        }
    }

    std::vector<std::unique_ptr<browsertest::CScriptedDevice>> m_devices;
};

TEST_F(EbyAppModes, runModeChange_choosesTheTestDesignsForTheirSubMode_elseTheUserDesignsWithoutADevice)
{
    struct SCase {
        std::int32_t subMode;
        bool deviceOpen;
        int testDesigns;
        int userDesignFolder;
    };
    // Sub mode 152 selects the test design whether or not a device is open. For 0, 153 and 205 the
    // user design folder is opened, but only without a device; with one open, 0 and 153 lead to
    // neither call.
    const SCase cases[] = {
        {152, false, 1, 0}, {152, true, 1, 0}, {0, false, 0, 1},  {153, false, 0, 1},
        {205, false, 0, 1}, {0, true, 0, 0},   {153, true, 0, 0},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(testing::Message() << "sub mode " << test.subMode << ", device " << test.deviceOpen);
        start(test.deviceOpen);
        onApp([&](CCountingEbyApp& app) {
            app.onRunModeChanged(1, test.subMode);
            EXPECT_EQ(app.controller()->selectTestDesignCalls, test.testDesigns);
            EXPECT_EQ(app.controller()->openUserDesignFolderCalls, test.userDesignFolder);
        });
        runOn(m_ui, [this] {
            m_app->terminate();
            // Every case gets a new application, so the controller's counters start at 0 again and
            // no device stays open from the case before.
            m_app.reset();
        });
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAppModes, runModeChange_handsTheModesToTheirModels_andTheActivityIsZero)
{
    start(false);
    onApp([](CCountingEbyApp& app) {
        // Leaving first sets the activity to 1. It is 0 from the build on, so without this step
        // the 0 after the mode change would prove nothing.
        app.onLeave();
        EXPECT_EQ(app.activityModel()->value(), 1.0f);
        app.onRunModeChanged(1, 153);
        EXPECT_EQ(app.runModeModel()->value(), 1.0f);
        EXPECT_EQ(app.previousRunModeModel()->value(), 0.0f);
        EXPECT_EQ(app.subModeModel()->value(), 153.0f);
        EXPECT_EQ(app.activityModel()->value(), 0.0f);
        // A second change shows the previous mode following: the 1 of the first call moves there
        // as 3 becomes the run mode.
        app.onRunModeChanged(3, 1);
        EXPECT_EQ(app.runModeModel()->value(), 3.0f);
        EXPECT_EQ(app.previousRunModeModel()->value(), 1.0f);
        EXPECT_EQ(app.subModeModel()->value(), 1.0f);
    });
}

TEST_F(EbyAppModes, enterAndLeave_setTheActivity_andEnteringResumesTheStitchOutAndKeepsTheDevice)
{
    start(true);
    onApp([](CCountingEbyApp& app) {
        app.onLeave();
        EXPECT_EQ(app.activityModel()->value(), 1.0f);
        // Leaving must not resume the stitch-out; the count goes to 1 only with onEnter().
        EXPECT_EQ(app.controller()->resumeStitchOutCalls, 0);
        app.onEnter();
        EXPECT_EQ(app.activityModel()->value(), 0.0f);
        EXPECT_EQ(app.controller()->resumeStitchOutCalls, 1);
    });
    // The catalog is asked for the device it holds already: it stays with it.
    onApp([](CCountingEbyApp& app) {
        UICUtil::CUIStorageDeviceCatalog& catalog = *app.storageDeviceCatalog();
        ASSERT_NE(catalog.getDevice(), nullptr);
        EXPECT_STREQ(catalog.getDeviceName(), kUserDesigns);
        // The one node is "Rose", so the catalog still shows the contents of the device and not
        // just its name.
        EXPECT_EQ(catalog.getNodeCount(), 1);
    });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAppModes, enter_beforeTheCatalogHeldADevice_asksForNoneAndFailsNothing)
{
    start(false);
    onApp([](CCountingEbyApp& app) {
        app.onEnter();
        EXPECT_EQ(app.controller()->resumeStitchOutCalls, 1);
    });
    // Looked at in a separate job after onEnter() has returned: entering resumes the stitch-out
    // but opens no device by itself.
    onApp([](CCountingEbyApp& app) { EXPECT_EQ(app.storageDeviceCatalog()->getDevice(), nullptr); });
    EXPECT_TRUE(assertions().empty());
    EXPECT_EQ(takeErrors(""), 0U);
}

}  // namespace
}  // namespace ebyapptest
