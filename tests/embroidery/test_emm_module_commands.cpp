// The generic embroidery-module commands against test doubles of the module interfaces, in script sessions on the manual clock.
#include "../commands/CommandsFixture.h"
#include "HoopStandIn.h"
#include "support/CStateRecorder.h"
#include "support/ScriptText.h"

#include "CMDI/CAsyncRunner.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CMsg2TraceStreamer.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmdFactory.h"
#include "EBYI/CMsgEBYErrorCode.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmd/CCmdEMMCalibrateModule.h"
#include "EMMCmd/CCmdEMMExtMoveModuleDriveRunning.h"
#include "EMMCmd/CCmdEMMExtMoveModuleToReferencePosition.h"
#include "EMMCmd/CCmdEMMGetAndSetHoopType.h"
#include "EMMCmd/CCmdEMMGetEbyModuleMovingState.h"
#include "EMMCmd/CCmdEMMGetEbyModuleState.h"
#include "EMMCmd/CCmdEMMMoveModuleDriveRunning.h"
#include "EMMCmd/CCmdEMMMoveModuleOffset.h"
#include "EMMCmd/CCmdEMMMoveModuleToHoopPosition.h"
#include "EMMCmd/CCmdEMMMoveModuleToReferencePosition.h"
#include "EMMCmd/CCmdEMMRelocateEbyHoop.h"
#include "EMMCmd/CCmdEMMSetModuleCorrectionOffsets.h"
#include "EMMCmd/CModuleCmdMgr.h"
#include "EMMCmd/ICalculateThreadTension.h"
#include "EMMCmd/IGetEbyHoopType.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/IMoveModuleDriveRunning.h"
#include "EMMCmd/IMoveModuleOffset.h"
#include "EMMCmd/IMoveModuleToReferencePosition.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using cmdtest::element;
using cmdtest::makeScript;
using Lines = std::vector<std::string>;

using testsupport::tag;

// What the module interface doubles were asked, and the status they answer.
class CModuleLog {
public:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_calls.push_back(line);
    }
    // Hands over the calls and empties the list in one locked step, so a test sees the calls since
    // its last take.
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_calls);
        return lines;
    }
    // Notes the call, then returns the preset status. The lock is taken after add() has released
    // it: std::mutex is not recursive, and holding it around add() would deadlock.
    std::int32_t answer(const std::string& call)
    {
        add(call);
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_answer;
    }
    // The status stays until it is set again, so tests set it before the script starts. The
    // initial 0 means success for the reference and drive-running moves but failure for the offset
    // move.
    void setAnswer(std::int32_t status)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_answer = status;
    }
    // Objects add 1 when made and take 1 away when destroyed. Back at 0, every interface object
    // handed out has been deleted; a leak leaves a positive number.
    void changeLive(int step)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_live += step;
    }
    int getLive()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_live;
    }

private:
    std::mutex m_mutex;
    Lines m_calls;
    std::int32_t m_answer{0};
    int m_live{0};
};

// Counts itself among the live interface objects of the log.
class CLiveObject {
public:
    // Copying is deleted because a copy would run the destructor without having run this
    // constructor, and the count would end up too low.
    explicit CLiveObject(CModuleLog& log) : m_log(log) { m_log.changeLive(1); }
    ~CLiveObject() { m_log.changeLive(-1); }
    CLiveObject(const CLiveObject&) = delete;
    CLiveObject& operator=(const CLiveObject&) = delete;

protected:
    CModuleLog& m_log;
};

// Puts a blank before each number, so the result can follow a name directly: "hoop" + args({10,
// -20}) gives "hoop 10 -20".
std::string args(std::initializer_list<std::int32_t> values)
{
    std::string text;
    for (std::int32_t value : values) {
        text += " " + std::to_string(value);
    }
    return text;
}

// All three moves return the log's status and differ in the word they note. The recorded line
// therefore shows which interface method a command chose as well as its arguments.
class CFakeReferenceMove : public EMMCmd::IMoveModuleToReferencePosition, public CLiveObject {
public:
    using CLiveObject::CLiveObject;
    std::int32_t moveToReferencePosition(std::int32_t x, std::int32_t y, bool isHoopMove) override
    {
        return m_log.answer("reference" + args({x, y, isHoopMove ? 1 : 0}));
    }
    std::int32_t moveToReferencePositionWithRamp(std::int32_t x, std::int32_t y, std::int32_t driveRunning,
                                                 std::int32_t rampSetId, std::int32_t withRamp) override
    {
        return m_log.answer("referenceWithRamp" + args({x, y, driveRunning, rampSetId, withRamp}));
    }
    std::int32_t moveToHoopPosition(std::int32_t x, std::int32_t y) override
    {
        return m_log.answer("hoop" + args({x, y}));
    }
};

// The noted word separates the move with ramp from the plain one, so a command that calls the
// wrong overload is caught even when the coordinates agree.
class CFakeDriveRunning : public EMMCmd::IMoveModuleDriveRunning, public CLiveObject {
public:
    using CLiveObject::CLiveObject;
    std::int32_t moveDriveRunningWithRamp(std::int32_t x, std::int32_t y, std::int32_t driveRunning,
                                          std::int32_t rampSetId, std::int32_t withRamp) override
    {
        return m_log.answer("driveRunningWithRamp" + args({x, y, driveRunning, rampSetId, withRamp}));
    }
    std::int32_t moveDriveRunning(std::int32_t x, std::int32_t y) override
    {
        return m_log.answer("driveRunning" + args({x, y}));
    }
};

class CFakeOffset : public EMMCmd::IMoveModuleOffset, public CLiveObject {
public:
    using CLiveObject::CLiveObject;
    std::int32_t moveOffset(std::int32_t x, std::int32_t y) override { return m_log.answer("offset" + args({x, y})); }
};

// Starting the detection returns no status; the result comes later through onHoopTypeDetected,
// which the tests call by hand. The detector is not counted as a live object, because it belongs
// to the creator and not to a command.
class CFakeDetector : public EMMCmd::IGetEbyHoopType {
public:
    explicit CFakeDetector(CModuleLog& log) : m_log(log) {}
    void startGetHoopType() override { m_log.add("startGetHoopType"); }

private:
    CModuleLog& m_log;
};

// Two kinds of ownership meet here. The create methods return new objects that the command must
// delete, while the detector is a member whose address is lent out and must not be deleted.
class CTestCreator : public EMMCmd::IModuleCmdCreator {
public:
    explicit CTestCreator(CModuleLog& log) : m_log(log), m_detector(log) {}
    EMMCmd::IGetEbyHoopType* getHoopTypeDetector() override { return &m_detector; }
    EMMCmd::IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() override { return nullptr; }
    EMMCmd::IMoveModuleDriveRunning* createMoveModuleDriveRunning() override { return new CFakeDriveRunning(m_log); }
    EMMCmd::IMoveModuleOffset* createMoveModuleOffset() override { return new CFakeOffset(m_log); }
    EMMCmd::IModuleMoveParameters* createModuleMoveParameters() override { return nullptr; }
    EMMCmd::IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() override
    {
        return new CFakeReferenceMove(m_log);
    }

private:
    CModuleLog& m_log;
    CFakeDetector m_detector;
};

// The error codes sent, in order.
class CErrorCodes : public MSGI::IMsgReceiver {
public:
    // Subscribes to the error code channel directly. The static_cast in receive relies on that
    // channel carrying this one message type.
    CErrorCodes() : IMsgReceiver(&EBYI::CMsgEBYErrorCode::getClassChannel()) {}
    void receive(const MSGI::IMessage& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_codes.push_back(static_cast<const EBYI::CMsgEBYErrorCode&>(message).getErrorCode());
    }
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::int32_t> codes;
        codes.swap(m_codes);
        return codes;
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_codes;
};

// A hoop object whose hoop in use has a fixed id.
using CFixedHoop = emmtest::CHoopStandIn;

// Scripts and the factory find a command by its class name, so each one used below has to be
// registered before its script is loaded.
void registerModuleCommands()
{
    CMDI::registerCommand<EMMCmd::CCmdEMMRelocateEbyHoop>();
    CMDI::registerCommand<EMMCmd::CCmdEMMSetModuleCorrectionOffsets>();
    CMDI::registerCommand<EMMCmd::CCmdEMMGetEbyModuleState>();
    CMDI::registerCommand<EMMCmd::CCmdEMMMoveModuleOffset>();
    CMDI::registerCommand<EMMCmd::CCmdEMMExtMoveModuleToReferencePosition>();
    CMDI::registerCommand<EMMCmd::CCmdEMMGetEbyModuleMovingState>();
    CMDI::registerCommand<EMMCmd::CCmdEMMCalibrateModule>();
    CMDI::registerCommand<EMMCmd::CCmdEMMMoveModuleToHoopPosition>();
    CMDI::registerCommand<EMMCmd::CCmdEMMExtMoveModuleDriveRunning>();
    CMDI::registerCommand<EMMCmd::CCmdEMMMoveModuleToReferencePosition>();
    CMDI::registerCommand<EMMCmd::CCmdEMMGetAndSetHoopType>();
    CMDI::registerCommand<EMMCmd::CCmdEMMMoveModuleDriveRunning>();
}

// The move commands, each with its script body and the call it makes.
struct SMove {
    const char* className;
    std::string body;
    const char* call;
};

// The order is part of the contract: the trace test pairs it with its list of levels, and the
// creator test picks entries by index. In "referenceWithRamp 10 -20 0 5 1" the script supplies 10,
// -20 and the ramp set 5; the command itself adds drive running 0 and with ramp 1.
const std::vector<SMove>& referenceMoves()
{
    static const std::vector<SMove> moves = {
        {"CCmdEMMExtMoveModuleToReferencePosition",
         tag("PositionX", 10) + tag("PositionY", -20) + tag("RampSetId", 5) + tag("TimeoutMs", 300),
         "referenceWithRamp 10 -20 0 5 1"},
        {"CCmdEMMMoveModuleToHoopPosition", tag("PositionX", 10) + tag("PositionY", -20) + tag("TimeoutMs", 300),
         "hoop 10 -20"},
        {"CCmdEMMMoveModuleToReferencePosition",
         tag("PositionX", 10) + tag("PositionY", -20) + tag("IsHoopMove", 1) + tag("TimeoutMs", 300),
         "reference 10 -20 1"},
    };
    return moves;
}

// Both moves name the variable "go", which the watch tests set. Index 0 is the move with ramp and
// index 1 the plain one; other tests rely on these positions.
const std::vector<SMove>& driveRunningMoves()
{
    static const std::vector<SMove> moves = {
        {"CCmdEMMExtMoveModuleDriveRunning",
         tag("PositionX", 3) + tag("PositionY", 4) + tag("RampSetId", 2) + tag("Variable", "go"),
         "driveRunningWithRamp 3 4 0 2 1"},
        {"CCmdEMMMoveModuleDriveRunning", tag("PositionX", 3) + tag("PositionY", 4) + tag("Variable", "go"),
         "driveRunning 3 4"},
    };
    return moves;
}

class EmmModuleCommands : public cmdtest::CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        registerModuleCommands();
        // The current system mode is static and survives a test. Without the reset, here and in
        // TearDown, a mode set earlier would decide whether a drive-running move watches its
        // variable.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        m_creator = std::make_unique<CTestCreator>(m_log);
        // Only the pointer is registered; the fixture's unique_ptr keeps the ownership. A test
        // that lets someone else delete the creator has to release it.
        EMMCmd::IModuleCmdCreator::setInstance(m_creator.get());
        m_listenerThread = makeOwnerThread("Listener", 12);
        m_errorCodes = makeOn<CErrorCodes>(m_listenerThread);
    }
    void TearDown() override
    {
        // The script ends first and the queues are settled, so that commands still running can
        // delete their interface objects while the log and the creator exist. The hoop instance
        // made by some tests is destroyed after that.
        finish();
        settle();
        destroyOn(m_listenerThread, m_errorCodes);
        m_creator.reset();
        EBYI::IEbyHoop::destroyInstance();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        CommandsFixture::TearDown();
    }

    // Returns the script's result once the queues are quiet: "running" while a move is pending,
    // otherwise its final result. "not loaded" matches no expected result, so a script with an
    // error in it fails the comparison clearly.
    std::string run(const std::string& command)
    {
        if (!start(makeScript({command}))) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    // Runs `work` on the script thread with the running module command.
    template <typename T> void onCommand(const std::function<void(T&)>& work)
    {
        onScriptThread([&] {
            auto* command = dynamic_cast<T*>(m_executer->getSession().getCurrentCommand());
            ASSERT_NE(command, nullptr);
            work(*command);
        });
    }
    // The mode is sent from the listener thread, so it reaches the commands as a message from
    // outside the script thread.
    void changeMode(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_listenerThread, [&] {
            MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender sender;
            sender.sendMsgMACSystemModeChanged(runMode, subMode);
        });
    }
    // Variables belong to the session and are changed on the script thread, where the watchers of
    // the running command are called as well. Callers settle afterwards to see the outcome.
    void setVariable(const std::string& name, double value)
    {
        onScriptThread([&] { m_executer->getSession().getVariableContext(true)->setVariable(name, value); });
    }
    // The clock is manual: advancing it makes time-outs due, and settling lets the commands handle
    // them before the result is read.
    void advanceAndSettle(std::int32_t ms)
    {
        advance(ms);
        settle();
    }

    CModuleLog m_log;
    std::unique_ptr<CTestCreator> m_creator;
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CErrorCodes> m_errorCodes;
};

TEST_F(EmmModuleCommands, describe_namesTheAttributesInTheirOrder)
{
    struct SCase {
        const char* className;
        const char* text;
    };
    // The texts fix the names, the order and the defaults of the attributes: 0 for numbers and an
    // empty text for strings. Commands without attributes are described by their name alone.
    const SCase cases[] = {
        {"CCmdEMMRelocateEbyHoop", "CCmdEMMRelocateEbyHoop  HoopType=0  RepositionOffset=\"\""},
        {"CCmdEMMSetModuleCorrectionOffsets", "CCmdEMMSetModuleCorrectionOffsets"},
        {"CCmdEMMGetEbyModuleState", "CCmdEMMGetEbyModuleState  PublishStatus=0"},
        {"CCmdEMMMoveModuleOffset", "CCmdEMMMoveModuleOffset  OffsetX=0  OffsetY=0"},
        {"CCmdEMMExtMoveModuleToReferencePosition",
         "CCmdEMMExtMoveModuleToReferencePosition  PositionX=0  PositionY=0  RampSetId=0  TimeoutMs=0"},
        {"CCmdEMMGetEbyModuleMovingState", "CCmdEMMGetEbyModuleMovingState"},
        {"CCmdEMMCalibrateModule", "CCmdEMMCalibrateModule"},
        {"CCmdEMMMoveModuleToHoopPosition", "CCmdEMMMoveModuleToHoopPosition  PositionX=0  PositionY=0  TimeoutMs=0"},
        {"CCmdEMMExtMoveModuleDriveRunning",
         "CCmdEMMExtMoveModuleDriveRunning  PositionX=0  PositionY=0  RampSetId=0  Variable=\"\""},
        {"CCmdEMMMoveModuleToReferencePosition",
         "CCmdEMMMoveModuleToReferencePosition  PositionX=0  PositionY=0  IsHoopMove=0  TimeoutMs=0"},
        {"CCmdEMMGetAndSetHoopType", "CCmdEMMGetAndSetHoopType  HoopType=\"\"  TimeoutMs=0"},
        {"CCmdEMMMoveModuleDriveRunning", "CCmdEMMMoveModuleDriveRunning  PositionX=0  PositionY=0  Variable=\"\""},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.className);
        std::unique_ptr<CMDI::ICmd> command(CMDI::ICmdFactory::getInstance().createCommand(item.className));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(CMDI::CMsg2TraceStreamer::describe(*command, true), item.text);
    }
}

TEST_F(EmmModuleCommands, referenceMoves_endByTheModulesStatus)
{
    struct SCase {
        std::int32_t status;
        const char* result;
    };
    // 0 ends the move well and 1 refuses it. Every other value here keeps it running, including
    // the unknown -4, which these moves accept without an assertion.
    const SCase cases[] = {{0, "successful"}, {1, "failed"}, {2, "running"}, {3, "running"}, {-4, "running"}};
    for (const SMove& move : referenceMoves()) {
        for (const SCase& item : cases) {
            SCOPED_TRACE(std::string(move.className) + " status " + std::to_string(item.status));
            m_log.setAnswer(item.status);
            EXPECT_EQ(run(element(move.className, move.body)), item.result);
            EXPECT_EQ(m_log.take(), Lines{move.call});
            // Cancels the moves that are still pending. For status 0 and 1 the object has already
            // gone with the command, so the check below covers both ways of ending.
            finish();
            settle();
            EXPECT_EQ(m_log.getLive(), 0) << "the interface object is deleted when the command ends or is cancelled";
        }
    }
}

TEST_F(EmmModuleCommands, referenceMoves_refusedCoordinates_traceWarningOnlyForTheReferencePositionMove)
{
    // Matches referenceMoves() by index: the first two commands report an error, the third just a
    // warning. A change of order there must be repeated here.
    const char* const levels[] = {"Error", "Error", "Warning"};
    // Lets warnings through, since the third command's line would otherwise not be traced. The
    // level belongs to a shared channel, so it is set back to kError at the end for the tests that
    // follow.
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kWarning);
    for (std::size_t i = 0; i < referenceMoves().size(); ++i) {
        const SMove& move = referenceMoves()[i];
        SCOPED_TRACE(move.className);
        m_log.setAnswer(1);
        beginTrace();
        EXPECT_EQ(run(element(move.className, move.body)), "failed");
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(std::string("/") + levels[i] + "/Default> " + move.className +
                             ": Move module failed: coordinates are invalid!"),
                  std::string::npos)
            << trace;
        // The first two must not report the refusal a second time as a warning.
        if (i < 2) {
            EXPECT_EQ(trace.find("Warning/Default> " + std::string(move.className) + ": Move module"),
                      std::string::npos);
        }
    }
    TCSI::Channel::CMDI.setCurrentLevel(TCSI::kError);
}

TEST_F(EmmModuleCommands, referenceMoves_timeOut_tracesByTheStoredStatus)
{
    struct SCase {
        std::int32_t storedStatus;
        const char* text;
    };
    // All three rows start with answer 2, which arms the time-out. The status stored at the moment
    // it expires then selects the text: 2 means that no response came, 3 that it was acknowledged
    // but not confirmed, and any other value, such as 0, is reported as invalid.
    const SCase cases[] = {{2, "Move module failed: no initial response"},
                           {3, "Move module failed: awaiting confirmation"},
                           {0, "Move module failed: invalid response"}};
    for (const SMove& move : referenceMoves()) {
        for (const SCase& item : cases) {
            SCOPED_TRACE(std::string(move.className) + " " + item.text);
            m_log.setAnswer(2);
            EXPECT_EQ(run(element(move.className, move.body)), "running");
            // The generation's class writes the status while the move is pending.
            onCommand<EMMCmd::CReferenceMoveCmd>(
                [&](EMMCmd::CReferenceMoveCmd& command) { command.setStatus(item.storedStatus); });
            beginTrace();
            // The time-out is 300 ms. After 290 the move must still run, and after 310 it must
            // have failed.
            advanceAndSettle(290);
            EXPECT_EQ(m_client.getResult(), "running");
            advanceAndSettle(20);
            EXPECT_EQ(m_client.getResult(), "failed");
            const std::string trace = takeTrace();
            EXPECT_NE(trace.find(std::string("/Error/Default> ") + move.className + ": " + item.text),
                      std::string::npos)
                << trace;
            EXPECT_EQ(m_log.getLive(), 0);
            m_log.take();
        }
    }
}

TEST_F(EmmModuleCommands, referenceMove_acknowledged_waitsWithoutTimeOutUntilTheGenerationEndsIt)
{
    // An immediate 3 means the module has accepted the move, so no time-out is armed: 5000 ms pass
    // without effect although TimeoutMs is 100.
    m_log.setAnswer(3);
    EXPECT_EQ(run(element("CCmdEMMMoveModuleToHoopPosition",
                          tag("PositionX", 1) + tag("PositionY", 2) + tag("TimeoutMs", 100))),
              "running");
    advanceAndSettle(5000);
    EXPECT_EQ(m_client.getResult(), "running");
    EXPECT_EQ(m_log.getLive(), 1);
    // An acknowledged move ends when it is told to. The status is stored first and endMove(true)
    // then finishes the command, which also deletes the interface object.
    onCommand<EMMCmd::CReferenceMoveCmd>([](EMMCmd::CReferenceMoveCmd& command) {
        command.setStatus(EMMCmd::eDone);
        command.endMove(true);
    });
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(m_log.getLive(), 0);
}

TEST_F(EmmModuleCommands, referenceMove_pendingThenTimeOut_runnerSequence)
{
    CStateRecorder recorder;
    // Gives a name to the runner of the move command alone; the empty text for everything else
    // keeps other state machines out of the expected sequence. The const_cast is needed because
    // getCommand is not const.
    recorder.setLabeller([](const OMReactive& reactive) -> std::string {
        auto* runner = dynamic_cast<const CMDI::ICmd::CAsyncRunner*>(&reactive);
        if (runner == nullptr) {
            return "";
        }
        auto& command = const_cast<CMDI::ICmd::CAsyncRunner*>(runner)->getCommand();
        return std::string(command.getClassName()) == "CCmdEMMMoveModuleToReferencePosition" ? "move" : "";
    });
    m_log.setAnswer(2);
    EXPECT_EQ(run(element("CCmdEMMMoveModuleToReferencePosition",
                          tag("PositionX", 1) + tag("PositionY", 2) + tag("IsHoopMove", 0) + tag("TimeoutMs", 250))),
              "running");
    recorder.note("pending");
    advanceAndSettle(250);
    recorder.note("script " + m_client.getResult());
    // Status 2 moves the runner to checkTimeout at once. Exactly 250 ms later the time-out returns
    // it to running, and the script has failed. The notes "pending" and "script failed" show where
    // the test's own steps fall in between.
    EXPECT_EQ(recorder.take(), (Lines{
                                   "move: Enter running",
                                   "move: Transition running->checkTimeout",
                                   "move: Exit running",
                                   "move: Enter checkTimeout",
                                   "pending",
                                   "move: Timeout checkTimeout@250",
                                   "move: Transition checkTimeout->running",
                                   "move: Exit checkTimeout",
                                   "move: Enter running",
                                   "script failed",
                               }));
}

TEST_F(EmmModuleCommands, offsetMove_failsOnStatusZero_andTimesOutAfter1000msOnStatusTwo)
{
    struct SCase {
        std::int32_t status;
        const char* result;
    };
    // Unlike the reference and drive-running moves, this one treats 0 as a failure. Statuses other
    // than 0 and 1 keep it running, the unknown -1 included.
    const SCase cases[] = {{0, "failed"}, {1, "failed"}, {2, "running"}, {3, "running"}, {-1, "running"}};
    const std::string command = element("CCmdEMMMoveModuleOffset", tag("OffsetX", -5) + tag("OffsetY", 6));
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.status);
        m_log.setAnswer(item.status);
        EXPECT_EQ(run(command), item.result);
        EXPECT_EQ(m_log.take(), Lines{"offset -5 6"});
    }
    m_log.setAnswer(2);
    EXPECT_EQ(run(command), "running");
    // The limit is fixed, as the command has no TimeoutMs attribute. 990 ms is still within the
    // 1000, and 20 more goes beyond it.
    advanceAndSettle(990);
    EXPECT_EQ(m_client.getResult(), "running");
    beginTrace();
    advanceAndSettle(20);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(takeTrace().find("Move module failed"), std::string::npos) << "no trace of its own";
    // An acknowledged offset move has no limit, so five times the usual wait leaves it running.
    m_log.setAnswer(3);
    EXPECT_EQ(run(command), "running");
    advanceAndSettle(5000);
    EXPECT_EQ(m_client.getResult(), "running") << "no time-out while acknowledged";
}

TEST_F(EmmModuleCommands, driveRunningMoves_endByTheModulesStatus_withoutTimeOut)
{
    struct SCase {
        std::int32_t status;
        const char* result;
    };
    const SCase cases[] = {{0, "successful"}, {1, "failed"}, {2, "running"}, {3, "running"}};
    for (const SMove& move : driveRunningMoves()) {
        for (const SCase& item : cases) {
            SCOPED_TRACE(std::string(move.className) + " status " + std::to_string(item.status));
            m_log.setAnswer(item.status);
            beginTrace();
            EXPECT_EQ(run(element(move.className, move.body)), item.result);
            // A minute on the clock must change nothing. Pending and acknowledged moves stay as
            // they are, because these commands rely on the watched variable instead of a time
            // limit.
            advanceAndSettle(60000);
            EXPECT_EQ(m_client.getResult(), item.result);
            EXPECT_EQ(takeTrace().find("Move module failed"), std::string::npos);
            EXPECT_EQ(m_log.take(), Lines{move.call});
        }
    }
}

TEST_F(EmmModuleCommands, extDriveRunning_anUnknownStatusIsABrokenContract_andStaysPending)
{
    // 7 lies outside the known statuses 0 to 3. The command raises one assertion under its own
    // name and goes on waiting; the assertion is provoked on purpose and therefore cleared.
    m_log.setAnswer(7);
    EXPECT_EQ(run(element("CCmdEMMExtMoveModuleDriveRunning", driveRunningMoves()[0].body)), "running");
    EXPECT_EQ(assertions(),
              (std::vector<testsupport::CTestTraceController::SAssertion>{{"CCmdEMMExtMoveModuleDriveRunning", 1}}));
    clearAssertions();
}

TEST_F(EmmModuleCommands, driveRunningMoves_watchedVariable_contradictingTheStatus_failsWithErrorCode4)
{
    struct SCase {
        const char* what;
        std::int32_t runMode, subMode;
        std::int32_t status;
        const char* variable;
        double value;
        const char* result;
        const char* state;
    };
    // While the move is pending the variable should be 0, and once acknowledged it should not be;
    // the opposite value fails the move. Watching happens in run mode 1 and in mode 2 with
    // sub-modes 152 or 153, but not with 150 or in mode 0. A null state marks the rows where
    // nothing may happen.
    const SCase cases[] = {
        {"turns 1 while pending", 1, 0, 2, "go", 1.0, "failed", "myState == EMMCmd::ePending"},
        {"turns 0 after the acknowledgement", 1, 0, 3, "go", 0.0, "failed", "myState == EMMCmd::eAcknowledged"},
        {"turns 0 while pending", 1, 0, 2, "go", 0.0, "running", nullptr},
        {"turns 1 after the acknowledgement", 1, 0, 3, "go", 1.0, "running", nullptr},
        {"another variable", 1, 0, 2, "other", 1.0, "running", nullptr},
        {"Service, sub-mode 152", 2, 152, 2, "go", 1.0, "failed", "myState == EMMCmd::ePending"},
        {"Service, sub-mode 153", 2, 153, 3, "go", 0.0, "failed", "myState == EMMCmd::eAcknowledged"},
        {"Service, sub-mode 150: not watched", 2, 150, 2, "go", 1.0, "running", nullptr},
        {"Sewing: not watched", 0, 0, 2, "go", 1.0, "running", nullptr},
    };
    for (const SMove& move : driveRunningMoves()) {
        for (const SCase& item : cases) {
            SCOPED_TRACE(std::string(move.className) + ": " + item.what);
            changeMode(item.runMode, item.subMode);
            m_log.setAnswer(item.status);
            // The start value of the variable is set before the move: a first setting calls the watchers too.
            ASSERT_TRUE(start(makeScript(
                {element("CCmdSetVariable", tag("Name", item.variable) + tag("Value", item.status == 2 ? 0 : 1)),
                 element(move.className, move.body)})));
            settle();
            ASSERT_EQ(m_client.getResult(), "running");
            beginTrace();
            // Sets the value under test after the start value, which agreed with the status: 0 for
            // pending and 1 for acknowledged. A failure can therefore come from this step alone.
            setVariable(item.variable, item.value);
            settle();
            const std::string trace = takeTrace();
            EXPECT_EQ(m_client.getResult(), item.result);
            if (item.state != nullptr) {
                // Two error lines are expected: the variable with its value, then the state it
                // contradicts. For the first row these are "go has value 1" and "myState ==
                // EMMCmd::ePending".
                EXPECT_NE(trace.find(std::string("/Error/Default> ") + move.className + ": go has value " +
                                     std::to_string(static_cast<int>(item.value)) + " \n"),
                          std::string::npos)
                    << trace;
                EXPECT_NE(trace.find(std::string("/Error/Default> ") + move.className + ": " + item.state),
                          std::string::npos)
                    << trace;
                // The failure is also sent as error code 4, exactly once. In the other rows no
                // code may appear at all.
                EXPECT_EQ(m_errorCodes->take(), std::vector<std::int32_t>{4});
            } else {
                EXPECT_TRUE(m_errorCodes->take().empty());
            }
            finish();
            settle();
            EXPECT_EQ(m_log.getLive(), 0);
            m_log.take();
        }
    }
}

TEST_F(EmmModuleCommands, driveRunningMove_watchFollowsTheModeWhileItRuns)
{
    // The move starts in a mode that is not watched, so the registration seen later can come only
    // from the mode messages and not from the start of the command.
    changeMode(0, 0);
    m_log.setAnswer(2);
    ASSERT_TRUE(start(makeScript({element("CCmdSetVariable", tag("Name", "go") + tag("Value", 0)),
                                  element("CCmdEMMMoveModuleDriveRunning", driveRunningMoves()[1].body)})));
    settle();
    // Asks the running command on the script thread. It also checks that the move has not ended,
    // because onCommand fails when no such command is current.
    auto registered = [&] {
        bool watched = false;
        onCommand<EMMCmd::CDriveRunningMoveCmd>(
            [&](EMMCmd::CDriveRunningMoveCmd& command) { watched = command.isWatchRegistered(); });
        return watched;
    };
    EXPECT_FALSE(registered());
    changeMode(1, 0);
    EXPECT_TRUE(registered());
    changeMode(2, 150);
    EXPECT_FALSE(registered());
    setVariable("go", 1.0);
    settle();
    EXPECT_EQ(m_client.getResult(), "running") << "not watched in Service 150";
    // "go" is already 1 at this point, yet registering the watch again does not fail the move. The
    // next setting does, and its value 2 shows that any number other than 0 counts as set.
    changeMode(2, 153);
    EXPECT_TRUE(registered());
    setVariable("go", 2.0);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(m_errorCodes->take(), std::vector<std::int32_t>{4});
}

TEST_F(EmmModuleCommands, getAndSetHoopType_startsTheDetector_storesTheHoopId_andTimesOut)
{
    // The hoop in use of this object has the id 7, which the command must store in the variable
    // "hoop". The instance is destroyed in TearDown.
    EBYI::IEbyHoop::setInstance(new CFixedHoop());
    const std::string command = element("CCmdEMMGetAndSetHoopType", tag("HoopType", "hoop") + tag("TimeoutMs", 400));
    EXPECT_EQ(run(command), "running");
    EXPECT_EQ(m_log.take(), Lines{"startGetHoopType"});
    // Plays the part of the detector reporting its result. True stores the hoop id and ends the
    // command well; false ends it as failed.
    onCommand<EMMCmd::CCmdEMMGetAndSetHoopType>(
        [](EMMCmd::CCmdEMMGetAndSetHoopType& running) { running.onHoopTypeDetected(true); });
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(variable("hoop"), 7);

    EXPECT_EQ(run(command), "running");
    onCommand<EMMCmd::CCmdEMMGetAndSetHoopType>(
        [](EMMCmd::CCmdEMMGetAndSetHoopType& running) { running.onHoopTypeDetected(false); });
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");

    EXPECT_EQ(run(command), "running");
    // No detection arrives this time, and 410 ms exceed the time-out of 400, so the command fails
    // by itself.
    advanceAndSettle(410);
    EXPECT_EQ(m_client.getResult(), "failed");
    finish();
    settle();
    // The first start was taken from the log earlier; these two belong to the failed detection and
    // the time-out. Each run starts the detector once.
    EXPECT_EQ(m_log.take(), (Lines{"startGetHoopType", "startGetHoopType"}));
    EXPECT_NE(m_creator->getHoopTypeDetector(), nullptr) << "the creator's detector outlives its commands";
}

TEST_F(EmmModuleCommands, getAndSetHoopType_withoutHoopObject_failsWithAnErrorLine)
{
    // Without a hoop object the command still starts and waits. The lack shows up when the
    // detection succeeds and there is no hoop to take the id from.
    EXPECT_EQ(run(element("CCmdEMMGetAndSetHoopType", tag("HoopType", "hoop") + tag("TimeoutMs", 400))), "running");
    beginTrace();
    onCommand<EMMCmd::CCmdEMMGetAndSetHoopType>(
        [](EMMCmd::CCmdEMMGetAndSetHoopType& running) { running.onHoopTypeDetected(true); });
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_NE(takeTrace().find("CCmdEMMGetAndSetHoopType: no embroidery hoop object"), std::string::npos);
    // The variable must stay unwritten after the failure.
    EXPECT_EQ(variable("hoop"), -9999.0);
}

TEST_F(EmmModuleCommands, timeoutOfZeroOrLess_failsBeforeAnythingMoves)
{
    struct SCase {
        std::string command;
        const char* className;
    };
    const SCase cases[] = {
        {element("CCmdEMMExtMoveModuleToReferencePosition",
                 tag("PositionX", 1) + tag("PositionY", 1) + tag("RampSetId", 0) + tag("TimeoutMs", 0)),
         "CCmdEMMExtMoveModuleToReferencePosition"},
        {element("CCmdEMMMoveModuleToHoopPosition", tag("PositionX", 1) + tag("PositionY", 1) + tag("TimeoutMs", -5)),
         "CCmdEMMMoveModuleToHoopPosition"},
        {element("CCmdEMMMoveModuleToReferencePosition",
                 tag("PositionX", 1) + tag("PositionY", 1) + tag("IsHoopMove", 0) + tag("TimeoutMs", 0)),
         "CCmdEMMMoveModuleToReferencePosition"},
        {element("CCmdEMMGetAndSetHoopType", tag("HoopType", "h") + tag("TimeoutMs", 0)), "CCmdEMMGetAndSetHoopType"},
    };
    // Status 2 would leave a move running if one were made. The result "failed" together with an
    // empty log shows that the time-out is checked before the module is asked.
    m_log.setAnswer(2);
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.className);
        beginTrace();
        EXPECT_EQ(run(item.command), "failed");
        EXPECT_NE(
            takeTrace().find(std::string("/Error/Default> ") + item.className + ": TimeoutMs must be greater than 0"),
            std::string::npos);
        EXPECT_TRUE(m_log.take().empty());
    }
}

TEST_F(EmmModuleCommands, withoutCreator_everyModuleCommandFailsWithAnErrorLine_andNoAssertion)
{
    // Destroying the creator also removes it as the registered instance, so the commands find
    // none. Each of them must notice this itself, trace a line and fail, with no assertion and no
    // use of a null pointer.
    m_creator.reset();
    const std::vector<std::pair<std::string, const char*>> commands = {
        {element("CCmdEMMMoveModuleOffset", tag("OffsetX", 1) + tag("OffsetY", 1)), "CCmdEMMMoveModuleOffset"},
        {element("CCmdEMMExtMoveModuleToReferencePosition", referenceMoves()[0].body),
         "CCmdEMMExtMoveModuleToReferencePosition"},
        {element("CCmdEMMMoveModuleToHoopPosition", referenceMoves()[1].body), "CCmdEMMMoveModuleToHoopPosition"},
        {element("CCmdEMMMoveModuleToReferencePosition", referenceMoves()[2].body),
         "CCmdEMMMoveModuleToReferencePosition"},
        {element("CCmdEMMExtMoveModuleDriveRunning", driveRunningMoves()[0].body), "CCmdEMMExtMoveModuleDriveRunning"},
        {element("CCmdEMMMoveModuleDriveRunning", driveRunningMoves()[1].body), "CCmdEMMMoveModuleDriveRunning"},
        {element("CCmdEMMGetAndSetHoopType", tag("HoopType", "h") + tag("TimeoutMs", 100)), "CCmdEMMGetAndSetHoopType"},
    };
    for (const auto& [command, className] : commands) {
        SCOPED_TRACE(className);
        beginTrace();
        EXPECT_EQ(run(command), "failed");
        EXPECT_NE(takeTrace().find(std::string("/Error/Default> ") + className + ": no module command creator"),
                  std::string::npos);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EmmModuleCommands, commandsOfTheGeneration_failWithAnErrorLineWithoutOne)
{
    // These five need an implementation by a module generation. Run as they are, they trace a line
    // and fail, so a script does not wait for an answer that cannot come.
    const std::pair<const char*, std::string> commands[] = {
        {"CCmdEMMRelocateEbyHoop", tag("HoopType", 7) + tag("RepositionOffset", "offset")},
        {"CCmdEMMSetModuleCorrectionOffsets", ""},
        {"CCmdEMMGetEbyModuleState", tag("PublishStatus", 1)},
        {"CCmdEMMGetEbyModuleMovingState", ""},
        {"CCmdEMMCalibrateModule", ""},
    };
    for (const auto& [className, body] : commands) {
        SCOPED_TRACE(className);
        beginTrace();
        EXPECT_EQ(run(element(className, body)), "failed");
        EXPECT_NE(takeTrace().find(std::string(className) + ": no module generation executes this command"),
                  std::string::npos);
    }
}

TEST_F(EmmModuleCommands, repeatedMove_fetchesANewInterfaceObjectEachTime)
{
    m_log.setAnswer(0);
    const std::string body = tag("PositionX", 1) + tag("PositionY", 2) + tag("TimeoutMs", 100);
    // Status 0 ends each round at once, so all three repeats finish without the clock. Three calls
    // and a live count of 0 show that no round leaves its interface object behind.
    EXPECT_EQ(
        run(element("CCmdRepeat", tag("RepeatCount", 3) + tag("AbortOnFailure", 1) +
                                      cmdtest::attribute("CommandRepeat", "CCmdEMMMoveModuleToHoopPosition", body))),
        "successful");
    EXPECT_EQ(m_log.take(), (Lines{"hoop 1 2", "hoop 1 2", "hoop 1 2"}));
    EXPECT_EQ(m_log.getLive(), 0);
}

TEST_F(EmmModuleCommands, moduleCmdMgr_prepareTermination_deletesTheCreator)
{
    // The overrides do nothing; they are there so that the class can be instantiated and the
    // inherited behaviour tested.
    class CTestMgr : public EMMCmd::CModuleCmdMgr {
    public:
        EBYI::IEbyDesign* createEbyDesign(OMThread*) override { return nullptr; }
        EBYI::IEbyHoop* createEbyHoop() override { return nullptr; }
        void init() override {}
    };
    CTestMgr manager;
    EXPECT_TRUE(manager.doReadConfiguration());
    EXPECT_TRUE(manager.doResolveRelations());
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::findInstance(), m_creator.get());
    // The manager deletes the registered creator, which until now belonged to the fixture's
    // unique_ptr. That pointer must be released before TearDown resets it, or the creator would be
    // deleted twice.
    manager.prepareTermination();
    m_creator.release();  // deleted by the manager
    EXPECT_EQ(EMMCmd::IModuleCmdCreator::findInstance(), nullptr);
    // A second call finds no creator and must do nothing.
    manager.prepareTermination();
}

// The owner of `EBY_THREAD_TENSION_DIRECTION_FACTOR`: notes every request it is sent.
class CDirectionFactorOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    // Registers as the server of this one id, so the request sent by the constructor of the
    // calculation is delivered here.
    CDirectionFactorOwner() { setServing(EMMCmd::ICalculateThreadTension::kThreadTensionDirectionFactorId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // std::to_string prints a float with six decimals, which is why a factor of 1 is expected
        // as "1.000000".
        m_lines.push_back(std::to_string(message.getParameter()->getId()) + " = " +
                          std::to_string(message.getParameter()->getValue()->getFloat()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

TEST_F(EmmModuleCommands, threadTensionCalculation_whenMade_requestsTheDirectionFactorOne)
{
    // The overrides send nothing, so a recorded request must come from the construction of the
    // base class.
    class CCalculation : public EMMCmd::ICalculateThreadTension {
    public:
        const char* getClassName() const override { return "CCalculation"; }
        void describe(SERI::ISerContext& /*context*/) override {}
        std::uint16_t getObjectId() const override { return 0; }
        void setObjectId(std::uint16_t /*objectId*/) override {}
        void processQueue(EMMCmd::CDriveSpeedQueue& /*queue*/) override {}
        bool isStrategyEnabled() override { return false; }
        double getReleaseAngle(std::int32_t /*stitchLength*/) override { return 0.0; }
        double getThreadUsage(std::int32_t /*stitchLength*/) override { return 0.0; }
    };
    // The owner has to exist before the calculation is made, because the request is sent once,
    // during construction.
    auto owner = makeOn<CDirectionFactorOwner>(m_listenerThread);
    std::unique_ptr<CCalculation> calculation;
    // Constructing the object sends a message, so it is done on the script thread; settling then
    // delivers the request to the owner's thread before it is read.
    onScriptThread([&] { calculation = std::make_unique<CCalculation>(); });
    settle();
    EXPECT_EQ(owner->take(), Lines{"497 = 1.000000"});
    destroyOn(m_listenerThread, owner);
}

}  // namespace
