// The Corvel module commands in script sessions on the manual clock: moves ended by the module's move-state reports, calibration, correction offsets, the relocation dialogue and the command manager's creator.
#include "../commands/CommandsFixture.h"
#include "CorvelTestDoubles.h"
#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"
#include "support/ScriptText.h"

#include "BTI/CByteArray.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmdCorvel/CEMMCmdCorvelMgr.h"
#include "EMMCmdCorvel/CEbyHoopCorvel.h"
#include "EMMCmdCorvel/CModuleCmdCreator.h"
#include "EMMCmdCorvel/CModuleCorvel.h"
#include "EMMCmdCorvel/CommandCreators.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "EXYI/IEmbroideryXYPositionMGR.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using cmdtest::element;
using cmdtest::makeScript;
using Lines = std::vector<std::string>;
using Mm = PARI::CNullableValue<double>;

// Parameter ids. 848 and 849 hold byte arrays in which a hoop's X and Y correction takes one
// signed byte; 133 and 134 hold the current X and Y correction as plain numbers.
constexpr std::int32_t kHoopXOffsets = 848;
constexpr std::int32_t kHoopYOffsets = 849;
constexpr std::int32_t kCorrectionX = 133;
constexpr std::int32_t kCorrectionY = 134;
// The shipped three-position hoop's parts.
constexpr std::uint16_t kGrandorLower = 16;

using testsupport::tag;

// Fixed to two decimals so that positions compare as text: -85.0 becomes "-85.00", and a rounding
// error below half a hundredth does not show. A null coordinate becomes "-", which keeps it apart
// from a real "0.00".
std::string mm(const Mm& value)
{
    if (value.isNull()) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", value.m_value);
    return text;
}

// What the module side is asked for, one line each.
class CModuleRecorder : public EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmReceiver,
                        public EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategyReceiver,
                        public EXYI::CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateReceiver,
                        public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
                        public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetReceiver,
                        public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // Registers for the ids the tests look at: change requests for the two byte arrays, and
    // finished changes of the two correction values. A test that expects a line for another
    // parameter has to add its id here.
    CModuleRecorder()
    {
        setServing(kHoopXOffsets, true);
        setServing(kHoopYOffsets, true);
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(kCorrectionX, true);
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(kCorrectionY, true);
    }
    void onMsgEXYMoveToPositionMm(const EXYI::CMsgEXYMoveToPositionMm& message) override
    {
        add("move " + mm(message.getPositionX()) + " " + mm(message.getPositionY()) + " " +
            std::to_string(message.getBehavior()));
    }
    void onMsgEXYStepperStrategy(const EXYI::CMsgEXYStepperStrategy& message) override
    {
        add("strategy " + std::to_string(message.getStepperStrategy()));
    }
    void onMsgEXYStepperCalibrate(const EXYI::CMsgEXYStepperCalibrate& /*message*/) override { add("calibrate"); }
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        // Ends in " confirm" only if the user has to answer, so "item 25 0 confirm" is item 25,
        // not fulfilled, waiting for the user.
        add("item " + std::to_string(message.getItemId()) + " " + std::to_string(message.isFulFilled() ? 1 : 0) +
            (message.getNeedsUserConfirmation() ? " confirm" : ""));
    }
    void onMsgCCVCheckConditionSet(const CCVI::CMsgCCVCheckConditionSet& message) override
    {
        add("check " + message.getConditionName() + " " + std::to_string(message.getQuery() ? 1 : 0));
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // The request is only written down; no change is broadcast in answer, so the current value
        // stays what the test last broadcast.
        const PARI::CVariant* value = message.getParameter()->getValue();
        std::string line = "request " + std::to_string(message.getParameter()->getId());
        // A request without a value, or with one that is no byte array, leaves just its id in the
        // line.
        if (value != nullptr && value->isByteArray()) {
            const BTI::CByteArray& bytes = value->getByteArray();
            for (std::uint32_t i = 0; i < bytes.getSize(); ++i) {
                // The bytes are read as signed, so a stored 129 appears as -127, the number the
                // correction stands for.
                line += " " + std::to_string(static_cast<std::int8_t>(bytes.getData()[i]));
            }
        }
        add(line);
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CVariant* value = message.getParameter()->getValue();
        add("changed " + std::to_string(message.getParameter()->getId()) + " " +
            (value != nullptr ? std::to_string(value->getLong()) : std::string("-")));
    }
    // Hands over the lines and leaves the list empty, so each check sees just what came in since
    // the previous one. The lock is needed because the recorder lives on the EXY thread while the
    // tests call this from their own.
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    std::mutex m_mutex;
    Lines m_lines;
};

// Runs the Corvel manager and its hoop object on one thread ("EBY") and plays the module on
// another ("EXY"): the recorder there notes what the commands ask for, and the tests send the
// reports a real module would give. Nothing moves by itself, so a command waiting for a position
// waits until the test reports one.
class CorvelCommands : public cmdtest::CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // This table is static and outlives a test; it is reset here and again in TearDown so that
        // condition items of one test do not show in the next.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        auto& stored = testsupport::CObjectTextPersistence::instance();
        stored.clear();
        // Just these hoops are stored, so a test that attaches another id has to add its data here
        // first.
        for (const int id : {2, 5, 13, 15}) {
            stored.set("HoopData", static_cast<std::uint16_t>(id),
                       shipped("hoops.zip/HoopData" + std::to_string(id) + ".xml"));
        }
        stored.set("GrandorHoopData", 9, shipped("hoops.zip/GrandorHoopData9.xml"));
        EMMCmdCorvel::registerCommandCreators();
        m_positioning = std::make_unique<corveltest::CFakePositioning>();
        EXYI::IEmbroideryXYPositionMGR::setInstance(m_positioning.get());
        m_eby = makeOwnerThread("EBY", 13);
        m_xy = makeOwnerThread("EXY", 1);
        // Made before the manager, so the recorder also hears what the manager and the hoop send
        // while starting; the take() after settle() drops those lines, and each test begins with
        // an empty list.
        m_recorder = makeOn<CModuleRecorder>(m_xy);
        runOn(m_eby, [this] {
            m_manager = std::make_unique<EMMCmdCorvel::CEMMCmdCorvelMgr>();
            m_manager->init();
            // The cast is unchecked: it relies on this manager's createEbyHoop() making a
            // CEbyHoopCorvel.
            m_hoop.reset(static_cast<EMMCmdCorvel::CEbyHoopCorvel*>(m_manager->createEbyHoop()));
        });
        // From here on both m_hoop and the instance slot point to the same object; TearDown has to
        // settle which of them deletes it.
        EBYI::IEbyHoop::setInstance(m_hoop.get());
        settle();
        m_recorder->take();
        // Installing the persistence manager and the positioning asks for the
        // system manager, which these tests do not have.
        clearAssertions();
    }
    // Takes things down in the reverse direction: the script ends first, then the manager and the
    // hoop go on their own thread, then the recorder on its thread, and the base fixture comes
    // last because the owner threads are needed until then.
    void TearDown() override
    {
        finish();
        settle();
        runOn(m_eby, [this] {
            m_manager->prepareTermination();
            m_manager.reset();
        });
        // The slot deletes the hoop object.
        runOn(m_eby, [this] {
            // Gives up ownership without deleting; otherwise the hoop would be deleted once by the
            // slot and again by m_hoop.
            m_hoop.release();
            EBYI::IEbyHoop::destroyInstance();
        });
        destroyOn(m_xy, m_recorder);
        // The slot is emptied before the fake is deleted, so it does not point to a dead object in
        // between.
        EXYI::IEmbroideryXYPositionMGR::clearInstance();
        m_positioning.reset();
        // Values broadcast by a test, such as the correction offsets, would otherwise still be
        // current in the next one.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        CommandsFixture::TearDown();
    }

    static std::string shipped(const std::string& relativePath)
    {
        return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
    }
    // Skips the detection and applies its result directly. Lines this causes stay in the recorder,
    // so tests call sent() before the step they want to check.
    void attachHoop(std::uint16_t hardwareId)
    {
        runOn(m_eby, [&] { m_hoop->applyDetectedHoopType(hardwareId); });
        settle();
    }
    // Plays the module's move-state report, in millimetres. A null coordinate stands for an axis
    // without a known position, which the commands treat as still moving.
    void reportPosition(const Mm& x, const Mm& y)
    {
        runOn(m_xy, [&] {
            EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedSender sender;
            sender.sendMsgEXYMoveStateChanged(x, y);
        });
        settle();
    }
    void sendHoopStatus(std::uint16_t hoopType)
    {
        runOn(m_xy,
              [&] { EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(hoopType, 0, 0, 0); });
        settle();
    }
    // Makes `value` the parameter's current value, as its owner would announce it. For 133 and 134
    // the recorder notes the broadcast too, so call sent() before checking a command's own lines.
    void broadcast(std::int32_t id, PARI::CVariant* value)
    {
        runOn(m_xy, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
            sender.sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
        });
        settle();
    }
    // Starts a one-command script and lets it run as far as it can.
    void startCommand(const std::string& className, const std::string& body = "")
    {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(start(makeScript({element(className, body)})));
        settle();
    }
    // Settles first, so that messages still queued are counted, then empties the recorder. Calling
    // it without using the result throws the lines away.
    Lines sent()
    {
        settle();
        return m_recorder->take();
    }

    OMThread* m_eby{nullptr};
    OMThread* m_xy{nullptr};
    std::unique_ptr<corveltest::CFakePositioning> m_positioning;
    std::unique_ptr<CModuleRecorder> m_recorder;
    std::unique_ptr<EMMCmdCorvel::CEMMCmdCorvelMgr> m_manager;
    // Also held by the IEbyHoop slot; see TearDown for who deletes it.
    std::unique_ptr<EMMCmdCorvel::CEbyHoopCorvel> m_hoop;
};

TEST_F(CorvelCommands, aHoopMove_waitsForTheReportOfItsTarget_andASecondOneThereEndsAtOnce)
{
    // "Medor": start point (850, 500); the module's Y runs the other way.
    attachHoop(2);
    // Gives the commands a known position that is not the target. Hoop coordinates are tenths of a
    // millimetre: X (0 - 850) / 10 = -85.00, Y (500 - 0) / 10 = 50.00.
    reportPosition(Mm(0.0), Mm(0.0));
    sent();
    const std::string body = tag("PositionX", 0) + tag("PositionY", 0) + tag("TimeoutMs", 500);
    startCommand("CCmdEMMMoveModuleToHoopPosition", body);
    EXPECT_EQ(sent(), (Lines{"strategy 7", "move -85.00 50.00 1"}));
    EXPECT_EQ(m_client.getResult(), "running");
    // Neither a report elsewhere nor the time-out the generic command would arm ends it.
    reportPosition(Mm(-40.0), Mm(20.0));
    advance(1000);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    reportPosition(Mm(-85.02), Mm(50.04));
    EXPECT_EQ(m_client.getResult(), "successful");
    // The first report after the stand-still move brought the hoop's ramps back: "Medor" runs on 2.
    EXPECT_EQ(sent(), (Lines{"strategy 2"}));

    // The last report, (-85.02, 50.04), is close enough to the target to count as being there, so
    // no move is sent. As no report follows either, the hoop's own ramps are not asked for again.
    finish();
    startCommand("CCmdEMMMoveModuleToHoopPosition", body);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(sent(), (Lines{"strategy 7"}));
}

TEST_F(CorvelCommands, aMoveToWhereTheModuleStands_endsDuringItsExecution_withoutAMove)
{
    // No hoop is attached: the hoop's origin is (0, 0).
    reportPosition(Mm(0.0), Mm(0.0));
    sent();
    startCommand("CCmdEMMMoveModuleDriveRunning", tag("PositionX", 0) + tag("PositionY", 0) + tag("Variable", "v"));
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(sent(), (Lines{}));
}

TEST_F(CorvelCommands, driveRunningMoves_askedForRampSet5_runLikeRampSet0)
{
    attachHoop(13);
    reportPosition(Mm(0.0), Mm(0.0));
    sent();
    // "Small": start point (500, 500).
    startCommand("CCmdEMMExtMoveModuleDriveRunning",
                 tag("PositionX", 100) + tag("PositionY", 100) + tag("RampSetId", 5) + tag("Variable", "v"));
    // X (100 - 500) / 10 = -40.00 and Y (500 - 100) / 10 = 40.00. No strategy line comes before
    // the move, although the script names a ramp set.
    EXPECT_EQ(sent(), (Lines{"move -40.00 40.00 0"}));
    reportPosition(Mm(-40.0), Mm(40.0));
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(CorvelCommands, calibration_endsAtTheOriginWithinOneStep_orFailsAfter30s)
{
    struct SCase {
        double x;
        double y;
        const char* result;
    };
    // 0.03 mm off the origin still counts as reached, 0.1 mm does not.
    const SCase cases[] = {{0.02, -0.03, "successful"}, {0.1, 0.0, "failed"}};
    for (const SCase& c : cases) {
        startCommand("CCmdEMMCalibrateModule");
        EXPECT_EQ(sent(), (Lines{"calibrate"}));
        reportPosition(Mm(c.x), Mm(c.y));
        // Stops 10 ms short of the 30 s limit: the good case must have ended by now without it,
        // the bad one must still be running and fail at exactly 30000 ms.
        advance(29990);
        settle();
        if (std::string(c.result) == "failed") {
            EXPECT_EQ(m_client.getResult(), "running") << c.x;
            advance(10);
            settle();
        }
        EXPECT_EQ(m_client.getResult(), c.result) << c.x << ", " << c.y;
        finish();
    }
}

TEST_F(CorvelCommands, correctionOffsets_areStoredAtTheHoopsByte_limitedToASignedByte)
{
    attachHoop(2);
    // The arrays have to be current before the command runs, since it changes one byte and
    // requests the whole array.
    broadcast(kHoopXOffsets, new PARI::CVariant(BTI::CByteArray(4)));
    broadcast(kHoopYOffsets, new PARI::CVariant(BTI::CByteArray(4)));
    broadcast(kCorrectionX, new PARI::CVariant(std::int32_t{200}));
    broadcast(kCorrectionY, new PARI::CVariant(std::int32_t{-300}));
    sent();
    startCommand("CCmdEMMSetModuleCorrectionOffsets");
    EXPECT_EQ(m_client.getResult(), "successful");
    // Hoop 2 uses the second byte. 200 is cut to 127 and -300 to -127, not -128; the other bytes
    // keep their 0.
    EXPECT_EQ(sent(), (Lines{"request 848 0 127 0 0", "request 849 0 -127 0 0"}));

    // A hoop whose hardware id lies beyond the arrays stores nothing and still succeeds.
    attachHoop(5);
    sent();
    finish();
    startCommand("CCmdEMMSetModuleCorrectionOffsets");
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(sent(), (Lines{}));
}

TEST_F(CorvelCommands, relocation_asksTheUserForAGrandorPosition_andEndsOnlyOnItsOwnItem)
{
    sendHoopStatus(18);
    startCommand("CCmdEMMRelocateEbyHoop", tag("HoopType", kGrandorLower) + tag("RepositionOffset", "offset"));
    EXPECT_EQ(sent(), (Lines{"item 25 0 confirm", "check EBY_RepositionToGrandorHoopLowerFootRaised 0"}));
    // The offset is already in the script's variable while the command still waits for the user.
    EXPECT_DOUBLE_EQ(variable("offset"), -1600.0);
    runOn(m_xy, [] {
        // Item 26 is not the one this command raised, so its confirmation must leave the command
        // running.
        CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedSender()
            .sendMsgCCVConditionItemUserConfirmed(26);
    });
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    runOn(m_xy, [] {
        CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedSender()
            .sendMsgCCVConditionItemUserConfirmed(25);
    });
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");

    // A hoop that is no Grandor position fails without an item.
    finish();
    startCommand("CCmdEMMRelocateEbyHoop", tag("HoopType", 2) + tag("RepositionOffset", "offset"));
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(sent(), (Lines{}));

    // The user's cancel fails it.
    finish();
    startCommand("CCmdEMMRelocateEbyHoop", tag("HoopType", kGrandorLower) + tag("RepositionOffset", "offset"));
    // Drops the item and check lines of this run, which the first run has already checked.
    sent();
    runOn(m_xy, [] {
        CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender()
            .sendMsgCCVConditionItemUserCancelled(25);
    });
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(CorvelCommands, theMovingState_followsTheLastReport)
{
    // The command's result is the answer: "successful" while a coordinate is unknown, "failed"
    // once both are known and the module stands.
    reportPosition(Mm(), Mm(3.0));
    startCommand("CCmdEMMGetEbyModuleMovingState");
    EXPECT_EQ(m_client.getResult(), "successful");
    finish();
    reportPosition(Mm(1.0), Mm(3.0));
    startCommand("CCmdEMMGetEbyModuleMovingState");
    EXPECT_EQ(m_client.getResult(), "failed");
    finish();
    startCommand("CCmdEMMGetEbyModuleState", tag("PublishStatus", 1));
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(CorvelCommands, theOffsetMove_publishesOnlyTheChangedOffsets_onTheFirstFullReport)
{
    attachHoop(13);
    // These are the offsets in force. Asking for 30 and -5 then moves X by (30 - 10) / 10 = 2 mm,
    // from -50.00 to -48.00, and leaves Y at 50.00.
    broadcast(kCorrectionX, new PARI::CVariant(std::int32_t{10}));
    broadcast(kCorrectionY, new PARI::CVariant(std::int32_t{-5}));
    reportPosition(Mm(-50.0), Mm(50.0));
    sent();
    startCommand("CCmdEMMMoveModuleOffset", tag("OffsetX", 30) + tag("OffsetY", -5));
    EXPECT_EQ(sent(), (Lines{"strategy 7", "move -48.00 50.00 1"}));
    // X is still unknown, so the report does not end the command, but it is the first one after
    // the move and so brings the ramps back.
    reportPosition(Mm(), Mm(50.0));
    EXPECT_EQ(m_client.getResult(), "running");
    reportPosition(Mm(-48.0), Mm(50.0));
    EXPECT_EQ(m_client.getResult(), "successful");
    // The first report brought the hoop's ramps back ("Small" runs on 3); only X changed.
    EXPECT_EQ(sent(), (Lines{"strategy 3", "changed 133 30"}));

    // Unchanged offsets fail.
    finish();
    // Makes the current X offset equal to the one asked for next; Y is still -5, so nothing would
    // change.
    broadcast(kCorrectionX, new PARI::CVariant(std::int32_t{30}));
    startCommand("CCmdEMMMoveModuleOffset", tag("OffsetX", 30) + tag("OffsetY", -5));
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(CorvelCommands, theManager_installsOneCreator_andTheDetectorIsOneObject)
{
    EMMCmd::IModuleCmdCreator* first = EMMCmd::IModuleCmdCreator::findInstance();
    ASSERT_NE(dynamic_cast<EMMCmdCorvel::CModuleCmdCreator*>(first), nullptr);
    // A second init() must keep the installed creator and report exactly one assertion, which is
    // then cleared because it was expected.
    runOn(m_eby, [this] { m_manager->init(); });
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::findInstance(), first);
    const auto reported = assertions();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], std::make_pair(std::string("IModuleCmdCreator"), 59));
    clearAssertions();
    EMMCmd::IGetEbyHoopType* detector = nullptr;
    // Asked for first on the script thread and then on the test's own: both must get the same
    // object.
    onScriptThread([&] { detector = first->getHoopTypeDetector(); });
    EXPECT_NE(detector, nullptr);
    EXPECT_EQ(first->getHoopTypeDetector(), detector);
}

}  // namespace
