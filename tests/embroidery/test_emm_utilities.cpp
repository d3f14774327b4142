// The drive-speed items and limits, the shaft-angle utilities, the measured drive speed and the module command
// creator of the embroidery module.
#include "EmmDesignFixture.h"
#include "support/StreamRoundTrip.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CDriveSpeedItem.h"
#include "EMMCmd/CDriveSpeedUtility.h"
#include "EMMCmd/CEfSignalUtility.h"
#include "EMMCmd/CEstimateDriveSpeed.h"
#include "EMMCmd/IEbyStartPositionIsInHoopArea.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MMU/ClassPoolRegistry.h"
#include "MMU/CUntypedMemPool.h"
#include "PARI/CCurrentValueTable.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/IWindowData.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using EMMCmd::CDesignParameters;
using EMMCmd::CDriveSpeedItem;
using EMMCmd::CDriveSpeedQueue;
using EMMCmd::CDriveSpeedUtility;
using EMMCmd::CEfSignalUtility;

CDriveSpeedQueue queueOfSpeeds(const std::vector<std::int32_t>& speeds)
{
    CDriveSpeedQueue queue;
    for (const std::int32_t speed : speeds) {
        queue.push_back(std::make_unique<CDriveSpeedItem>());
        queue.back()->setSpeed(speed);
    }
    return queue;
}

std::vector<std::int32_t> speedsOf(const CDriveSpeedQueue& queue)
{
    std::vector<std::int32_t> speeds;
    for (const auto& item : queue) {
        speeds.push_back(item->getSpeed());
    }
    return speeds;
}

// The main drive's window arithmetic, as the drive's configuration gives it.
class CWindows : public UMSI::IWindowData {
public:
    std::int32_t getEncoderSize() override { return encoderSize; }
    bool getWindow(const std::string& name, std::uint16_t& start, std::uint16_t& stop) override
    {
        const auto found = windows.find(name);
        if (found == windows.end()) {
            return false;
        }
        start = found->second.first;
        stop = found->second.second;
        return true;
    }
    std::int16_t getWindowLength(const std::string& name) override
    {
        const auto found = windows.find(name);
        return found == windows.end() ? -1 : static_cast<std::int16_t>(found->second.second - found->second.first + 1);
    }

    std::int32_t encoderSize{144};
    std::map<std::string, std::pair<std::uint16_t, std::uint16_t>> windows{
        {"EMM_MoveEnabledDefaultFabric", {8, 52}},
        {"EMM_MoveEnabledMediumFabric", {8, 48}},
        {"EMM_MoveEnabledThickFabric", {8, 44}},
    };
};

class EmmDriveSpeed : public emmtest::EmmDesignFixture {};

TEST_F(EmmDriveSpeed, aNewItem_hasItsDefaults_aSerialNumber_andComesFromItsPool)
{
    const std::int32_t next = CDriveSpeedItem::peekNextId();
    CDriveSpeedItem first;
    CDriveSpeedItem second;
    EXPECT_EQ(first.getId(), next);
    EXPECT_EQ(second.getId(), next + 1);
    EXPECT_EQ(first.getSpeed(), 100);
    EXPECT_EQ(first.getSpeedBound(), 100);
    EXPECT_DOUBLE_EQ(first.getThreadTension(), 0.275);
    EXPECT_EQ(first.getKind(), CDriveSpeedItem::kStitch);
    EXPECT_EQ(first.getStitchLength(), 0);
    first.setOffset(3, 4);
    first.setText("ZZ");
    const CDriveSpeedItem copy(first);
    EXPECT_EQ(copy.getId(), first.getId());
    EXPECT_EQ(copy.getStitchLength(), 5);
    EXPECT_EQ(copy.getText(), "ZZ");
    const MMU::CUntypedMemPool* pool = MMU::findClassPool("CDriveSpeedItem");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getCount(), 32u);
}

TEST_F(EmmDriveSpeed, theStitchLength_isTheRootRoundedHalfUp)
{
    struct SCase {
        std::int32_t dx;
        std::int32_t dy;
        std::int32_t length;
    };
    const SCase cases[] = {{0, 0, 0}, {3, 4, 5}, {-3, -4, 5}, {1, 1, 1}, {1, 2, 2}, {2, 2, 3}, {0, -7, 7}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CDriveSpeedItem::computeStitchLength(c.dx, c.dy), c.length) << c.dx << ", " << c.dy;
    }
}

TEST_F(EmmDriveSpeed, theNextSpeed_risesByTheAccelerationWithinTheSpeedLimit)
{
    struct SCase {
        std::int32_t from;
        std::int32_t expected;
    };
    broadcastSpeedLimit(1000, 100, 1000);
    // √(900² + 60000) = 932; from 100 the root (264) is cut to 100 + 150; 990 and 1200 end at the limit.
    const SCase cases[] = {{900, 932}, {100, 250}, {990, 1000}, {1200, 1000}, {0, 150}};
    const CDriveSpeedUtility utility;
    for (const SCase& c : cases) {
        EXPECT_EQ(utility.getNextSpeed(c.from), c.expected) << c.from;
    }
}

TEST_F(EmmDriveSpeed, limitingTheDeceleration_slowsTheItemsBeforeASlowOne)
{
    struct SCase {
        const char* what;
        std::vector<std::int32_t> speeds;
        std::vector<std::int32_t> expected;
    };
    broadcastSpeedLimit(1000, 100, 1000);
    const SCase cases[] = {
        {"the last keeps 50, the one before is capped at the lower limit, then 250 (264 > 100 + 150), 350, 427",
         {1000, 1000, 1000, 1000, 50},
         {427, 350, 250, 100, 50}},
        {"slow items before stay slow", {120, 1000, 1000, 60}, {120, 250, 100, 60}},
        {"a fast last item brakes nothing", {120, 1000, 1000}, {120, 1000, 1000}},
        {"one item is left alone", {50}, {50}},
        {"nothing to do", {}, {}},
    };
    const CDriveSpeedUtility utility;
    for (const SCase& c : cases) {
        CDriveSpeedQueue queue = queueOfSpeeds(c.speeds);
        utility.limitDeceleration(queue);
        EXPECT_EQ(speedsOf(queue), c.expected) << c.what;
    }
}

TEST_F(EmmDriveSpeed, clippingASpeedPeak_flattensARiseThatFallsWithinThreeItems)
{
    struct SCase {
        std::vector<std::int32_t> speeds;
        std::int32_t index;
        std::int32_t expected;
    };
    const SCase cases[] = {
        {{500, 800, 400, 900}, 1, 500},              // max(400, 500)
        {{300, 800, 900, 1000, 600}, 1, 600},        // the third item after falls below
        {{300, 800, 900, 1000, 1000, 200}, 1, 800},  // the fall comes too late
        {{500, 800, 400}, 0, 800},                   // index 0: nothing
        {{500, 800, 400}, 3, 800},                   // past the end: nothing
        {{800, 500, 400}, 1, 500},                   // no rise
    };
    for (const SCase& c : cases) {
        CDriveSpeedQueue queue = queueOfSpeeds(c.speeds);
        CDriveSpeedUtility::clipSpeedPeak(queue, c.index);
        EXPECT_EQ(queue[1]->getSpeed(), c.expected) << "index " << c.index << " of " << c.speeds.size();
    }
}

TEST_F(EmmDriveSpeed, theUtilities_areStoredUnderTheirNamesWithTheirDefaults)
{
    CDriveSpeedUtility speeds;
    const std::string speedText = streamroundtrip::writeXml(speeds);
    for (const char* name : {"EMM_DriveSpeedUtility", "MaxAcceleration", "MaxAccelerationPerRotation",
                             "MaxDecceleration", "MaxDeccelerationPerRotation", "30000", "150"}) {
        EXPECT_NE(speedText.find(name), std::string::npos) << name << " in " << speedText;
    }
    CEfSignalUtility signal;
    const std::string signalText = streamroundtrip::writeXml(signal);
    for (const char* name : {"EMM_EFSignalUtility", "CorrectionFactor", "OffsetAngle", "EfStopAngleReduction"}) {
        EXPECT_NE(signalText.find(name), std::string::npos) << name << " in " << signalText;
    }
    EXPECT_DOUBLE_EQ(signal.getCorrectionFactor(), 0.5);
    EXPECT_EQ(signal.getOffsetAngle(), 30);
    EXPECT_DOUBLE_EQ(signal.getEfStopAngleReduction(), 0.0);
}

class EmmSignalUtility : public emmtest::EmmDesignFixture {};

TEST_F(EmmSignalUtility, theFabricWindow_followsTheFabricThickness)
{
    struct SCase {
        bool set;
        float thickness;
        const char* window;
    };
    const SCase cases[] = {{true, 7.5f, "EMM_MoveEnabledMediumFabric"},
                           {true, 7.4f, "EMM_MoveEnabledDefaultFabric"},
                           {true, 7.6f, "EMM_MoveEnabledThickFabric"},
                           {false, 0.0f, ""}};
    const CEfSignalUtility utility;
    for (const SCase& c : cases) {
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.set) {
            broadcastFloat(CDesignParameters::kFabricThicknessId, c.thickness);
        }
        EXPECT_EQ(utility.getFabricWindowName(), c.window) << c.thickness;
    }
}

TEST_F(EmmSignalUtility, directionAngles_areWithin0And360)
{
    struct SCase {
        double a;
        double b;
        double angle;
    };
    const SCase cases[] = {{0, -1, 270}, {1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {1, -1, 315}};
    const CEfSignalUtility utility;
    for (const SCase& c : cases) {
        EXPECT_NEAR(utility.getDirectionAngle(c.a, c.b), c.angle, 1e-9) << c.a << ", " << c.b;
    }
    // 0.5 × sin(90° − 30°).
    EXPECT_NEAR(utility.getDirectionCorrection(0, 1), 0.5 * 0.8660254037844386, 1e-12);
}

TEST_F(EmmSignalUtility, shaftAngles_followTheFabricWindowOfTheMainDrive)
{
    const CEfSignalUtility utility;
    // Without the drive's windows: one degree per increment, and no window.
    EXPECT_DOUBLE_EQ(utility.getDegreesPerIncrement(), 1.0);
    EXPECT_EQ(utility.getSpeedForMove(0.0, 0), 2147483647);
    EXPECT_EQ(utility.getSpeedForMove(0.0, -5), 2147483647);
    {
        CWindows windows;
        broadcastFloat(CDesignParameters::kFabricThicknessId, 5.0f);
        EXPECT_DOUBLE_EQ(utility.getDegreesPerIncrement(), 2.5);
        // The default window 8..52: 45 increments, 20° to 130°.
        EXPECT_DOUBLE_EQ(utility.getWindowLength(), 112.5);
        EXPECT_EQ(utility.getSpeedForMove(0.0, 0), 2147483647);
        // From 30° to 130° in 20 ms: 100° × 60000 / (20 × 360) = 833.3.
        EXPECT_EQ(utility.getSpeedForMove(30.0, 20), 833);
        // 20 ms at 1000 rpm turn the shaft 120°: from 150° back to 30°, on whole increments.
        EXPECT_DOUBLE_EQ(utility.getReleaseAngleFor(1000.0, 20.0, 150.0), 30.0);
        // Never before the window opens at 20°.
        EXPECT_DOUBLE_EQ(utility.getReleaseAngleFor(1000.0, 20.0, 100.0), 20.0);
        windows.encoderSize = 0;
        EXPECT_DOUBLE_EQ(utility.getDegreesPerIncrement(), 1.0);
    }
    EXPECT_DOUBLE_EQ(utility.getLinearValue(1.0), 10.764);
    EXPECT_DOUBLE_EQ(utility.getCubicValue(2.0, 3.0, 4.0, 5.0, 6.0), (24.0 - 16.0 + 10.0 + 6.0) / 1000.0);
}

class EmmMeasuredSpeed : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        m_estimate = makeOn<EMMCmd::CEstimateDriveSpeed>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_estimate);
        EmmDesignFixture::TearDown();
    }
    void changeMode(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_sender, [&] {
            MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode,
                                                                                                         subMode);
        });
    }
    void window(bool inWindow)
    {
        runOn(m_sender, [&] {
            UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender().sendMsgUMSPositionWindowReached(
                EMMCmd::CEstimateDriveSpeed::kWindowName, inWindow, 1, -1);
        });
    }
    std::int32_t measured()
    {
        std::int32_t speed = -1;
        runOn(m_thread, [&] { speed = m_estimate->getMeasuredSpeed(); });
        return speed;
    }

    std::unique_ptr<EMMCmd::CEstimateDriveSpeed> m_estimate;
};

TEST_F(EmmMeasuredSpeed, theWindowIsWatchedOnlyInTheEmbroideryModes)
{
    struct SCase {
        std::int32_t runMode;
        std::int32_t subMode;
        bool registered;
    };
    const SCase cases[] = {{1, 0, true},    {0, 0, false},  {2, 153, true}, {2, 152, true},
                           {2, 150, false}, {1, 207, true}, {3, 153, false}};
    for (const SCase& c : cases) {
        changeMode(c.runMode, c.subMode);
        bool registered = false;
        bool windowKnown = false;
        runOn(m_thread, [&] {
            registered = m_estimate->isWindowRegistered();
            windowKnown = m_estimate->isRegistered(EMMCmd::CEstimateDriveSpeed::kWindowName);
        });
        EXPECT_EQ(registered, c.registered) << c.runMode << "/" << c.subMode;
        EXPECT_EQ(windowKnown, c.registered) << c.runMode << "/" << c.subMode;
    }
}

TEST_F(EmmMeasuredSpeed, aRevolutionOf60ms_measures1000rpm_andOutsideEmbroideryNothingIsMeasured)
{
    beginTrace();
    EXPECT_EQ(measured(), 0);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("myWindowIsRegistered is false: not in SYMI::eEmbroideryMode"), std::string::npos) << trace;
    changeMode(1, 0);
    window(true);
    advance(20);
    window(false);
    advance(40);
    window(true);
    EXPECT_EQ(measured(), 1000);
    std::int32_t inWindow = 0;
    runOn(m_thread, [&] { inWindow = m_estimate->getInWindowTimeUs(); });
    EXPECT_EQ(inWindow, 20000);
}

// The creator a generation installs: all its objects are the generic ones.
class CTestCreator : public EMMCmd::IModuleCmdCreator {
public:
    EMMCmd::IGetEbyHoopType* getHoopTypeDetector() override { return nullptr; }
    EMMCmd::IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() override
    {
        return new EMMCmd::IEbyStartPositionIsInHoopArea();
    }
    EMMCmd::IMoveModuleDriveRunning* createMoveModuleDriveRunning() override { return nullptr; }
    EMMCmd::IMoveModuleOffset* createMoveModuleOffset() override { return nullptr; }
    EMMCmd::IModuleMoveParameters* createModuleMoveParameters() override { return nullptr; }
    EMMCmd::IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() override { return nullptr; }
};

TEST_F(EmmSignalUtility, theCommandCreator_isInstalledOnce_andLeavesWithItsDeletion)
{
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::getInstance(), nullptr);
    EXPECT_EQ(assertions(), (std::vector<testsupport::CTestTraceController::SAssertion>{{"IModuleCmdCreator", 50}}));
    clearAssertions();
    EMMCmd::IModuleCmdCreator::setInstance(nullptr);
    auto first = std::make_unique<CTestCreator>();
    EMMCmd::IModuleCmdCreator::setInstance(first.get());
    auto second = std::make_unique<CTestCreator>();
    EMMCmd::IModuleCmdCreator::setInstance(second.get());
    EXPECT_EQ(assertions(), (std::vector<testsupport::CTestTraceController::SAssertion>{{"IModuleCmdCreator", 59},
                                                                                        {"IModuleCmdCreator", 59}}));
    clearAssertions();
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::getInstance(), first.get());
    std::unique_ptr<EMMCmd::IEbyStartPositionIsInHoopArea> area(
        EMMCmd::IModuleCmdCreator::getInstance()->createStartPositionIsInHoopArea());
    EXPECT_EQ(area->getHoopPosition(10, 20, 3), 0);
    EXPECT_FALSE(area->isInArea(10, 20));
    second.reset();
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::findInstance(), first.get());
    first.reset();
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::findInstance(), nullptr);
}

}  // namespace
