// The scripts' start-control and speed-calibration commands on the manual clock, against a stand-in of the drive that
// records bans, start answers and parameter requests.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/CommandCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UMSI/CCmdUMSCalibration.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"
#include "UMSI/CommandCreators.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Records "ban"/"unban", the start answers "ok"/"denied" and parameter
// requests "change Id Value"; the test answers bans, reports drive states
// and asks start questions through it.
class CStartDriveStandIn
    : public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
      public UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultSender,
      public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender,
      public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender,
      public UMSI::CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkReceiver,
      public UMSI::CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedReceiver,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    CStartDriveStandIn()
    {
        for (std::int32_t id : {265, 266, 267, 290}) {
            setServing(id, true);
        }
    }
    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Lifting a ban overwrites the number too, so a test has to answer a ban before the next
        // ban or unban message arrives.
        m_lastBan = static_cast<std::int32_t>(message.getSequenceNumber());
        m_lines.push_back(message.getSet() ? "ban" : "unban");
    }
    void onMsgUMSImmediatelyBeforeStartOk(const UMSI::CMsgUMSImmediatelyBeforeStartOk& /*message*/) override
    {
        add("ok");
    }
    void onMsgUMSImmediatelyBeforeStartFailed(const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/) override
    {
        add("denied");
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // The request is only written down. No new value is broadcast, so the current parameter
        // value stays as the test last set it.
        add("change " + std::to_string(message.getParameter()->getId()) + " " +
            std::to_string(message.getParameter()->getValue()->getLong()));
    }
    // Empties the record as it reads it, so each expectation sees just the lines since the
    // previous take().
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_lines, {});
    }
    std::int32_t lastBan()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lastBan;
    }

private:
    // Takes m_lock itself, and std::mutex is not recursive, so a caller must not hold the lock
    // already. The ban handler pushes its line directly because it is already inside the lock.
    void add(std::string line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(std::move(line));
    }

    std::mutex m_lock;
    Strings m_lines;
    // Sequence number of the latest ban or unban, written on the drive's thread and handed back by
    // answerBan().
    std::int32_t m_lastBan{0};
};

class UMSStartControlCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        UMSI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_driveThread = makeOwnerThread("UMS", 13);
        m_drive = makeOn<CStartDriveStandIn>(m_driveThread);
        // The last drive state outlives a test, so each one begins with the drive reported at
        // rest. The take() after it drops anything recorded so far.
        driveState(0);
        m_drive->take();
    }
    void TearDown() override
    {
        finish();
        destroyOn(m_driveThread, m_drive);
        // The table is shared by the whole process. Left filled, it would give a later test
        // parameters it did not broadcast, and the calibration test begins by expecting none.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    // Returns the result once the threads are idle, with the clock not moved. "running" therefore
    // means the script waits for a message or for time.
    std::string start(const std::string& commands)
    {
        const bool loaded = m_script.start(testsupport::CThreadScript::composite(commands));
        if (!loaded) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    std::string result() { return m_client.getResult(); }
    // State 0 answers that the drive is at rest, 1 that it is still moving. The answer carries the
    // number of the latest ban, by which the waiting command knows it as its own.
    void answerBan(std::int32_t state)
    {
        runOn(m_driveThread, [&] { m_drive->sendMsgUMSDisableStartResult(state, m_drive->lastBan()); });
    }
    void driveState(std::int32_t state)
    {
        runOn(m_driveThread, [&] { m_drive->sendMsgUMSDriveState(state); });
    }
    void askStart()
    {
        runOn(m_driveThread, [&] { m_drive->sendMsgUMSImmediatelyBeforeStart(); });
    }
    // Sends a parameter value as the drive would and settles, so that the value has arrived before
    // the next script reads it. The limits of plus and minus 2,000,000,000 still fit into 32 bits
    // and leave room for every value used here.
    void broadcast(std::int32_t id, std::int32_t value)
    {
        runOn(m_driveThread, [&] {
            m_drive->sendMsgPARParameterChanged(PARI::CParameterRef(
                new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                     new PARI::CVariant(-2000000000), new PARI::CVariant(2000000000))));
        });
        settle();
    }
    // Reads on the script's thread, where the session is used. When the session has no variables
    // or the name is not set, -1000 comes back, so tests must not use -1000 as a real value.
    std::int32_t variable(const std::string& name)
    {
        std::int32_t value = -1000;
        runOn(m_scriptThread, [&] {
            if (CMDI::CCmdSession::CVariableContext* variables =
                    m_script.executer()->getSession().getVariableContext(false)) {
                variables->getVariableAsInteger(name, value);
            }
        });
        return value;
    }
    // The manager is one for the whole process, so a voter left behind by one command would show
    // up in the counts that follow.
    static std::size_t voters()
    {
        return UMSI::CMsgUMSImmediatelyBeforeStart::CImmediatelyBeforeStartManager::getInstance().getVoterCount();
    }
    // An empty `nested` leaves the element out entirely instead of writing an empty composite.
    static std::string lock(int timeoutMs, const std::string& nested)
    {
        return "<Element v=\"CCmdUMSLockDrive\"><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs>" +
               (nested.empty()
                    ? ""
                    : "<NestedCommands v=\"CCmdComposite\"><Commands>" + nested + "</Commands></NestedCommands>") +
               "</Element>";
    }
    static std::string disable(bool set)
    {
        return std::string("<Element v=\"CCmdUMSDisableStart\"><Disable>") + (set ? "1" : "0") + "</Disable></Element>";
    }
    // `field` has to be the name under which the given command type reads its expected value, such
    // as "State" or "Set".
    static std::string check(const char* type, const char* field, int timeoutMs, int value)
    {
        return std::string("<Element v=\"") + type + "\"><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><" +
               field + ">" + std::to_string(value) + "</" + field + "></Element>";
    }
    // The two start commands name their nested composite differently, "Commands" and
    // "CommandBeforeStart", so the name is passed in and used for both the opening and the closing
    // element.
    static std::string hold(const char* type, const char* field, int timeoutMs, const std::string& nested)
    {
        return std::string("<Element v=\"") + type + "\"><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs>" +
               (nested.empty() ? ""
                               : std::string("<") + field + " v=\"CCmdComposite\"><Commands>" + nested +
                                     "</Commands></" + field + ">") +
               "</Element>";
    }
    // The mark shows afterwards whether the nested commands really ran.
    static std::string setMark(int value)
    {
        return "<Element v=\"CCmdSetVariable\"><Name>mark</Name><Value>" + std::to_string(value) + "</Value></Element>";
    }
    static std::string waitMs(int ms)
    {
        return "<Element v=\"CCmdWait\"><TimeoutMs>" + std::to_string(ms) + "</TimeoutMs></Element>";
    }

    OMThread* m_scriptThread{nullptr};
    OMThread* m_driveThread{nullptr};
    std::unique_ptr<CStartDriveStandIn> m_drive;
    testsupport::CScriptClient m_client;
    // Gets m_client in its constructor, so it has to stay declared after it.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

// The lock stays "running" even with the drive at rest, because it waits for the answer to its ban
// before it runs anything.
TEST_F(UMSStartControlCommands, theLockBansRunsItsNestedCommandsAtRestAndLiftsTheBan)
{
    // Idle drive: one ban, the nested commands, one unban.
    EXPECT_EQ(start(lock(500, setMark(7))), "running");
    EXPECT_EQ(m_drive->take(), (Strings{"ban"}));
    answerBan(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(variable("mark"), 7);
    EXPECT_EQ(m_drive->take(), (Strings{"unban"}));
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState());

    // Without nested commands it lifts its ban and succeeds at rest.
    EXPECT_EQ(start(lock(1, "")), "running");
    answerBan(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));

    // A failing nested command fails the lock, the ban is lifted all the same.
    EXPECT_EQ(start(lock(1, check("CCmdUMSCheckDriveState", "State", 0, 3))), "running");
    answerBan(0);
    EXPECT_EQ(result(), "failed");
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));
}

TEST_F(UMSStartControlCommands, duringAMoveTheLockWaitsForRestWithinItsTimeout)
{
    EXPECT_EQ(start(lock(500, setMark(1))), "running");
    answerBan(1);
    advance(499);
    EXPECT_EQ(result(), "running");
    // Rest comes at 499 ms, 1 ms before the limit, and no second answer to the ban is needed: the
    // drive state alone lets the lock go on.
    driveState(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(variable("mark"), 1);
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));

    // The drive runs on past the time-out: the ban is lifted, the lock fails.
    EXPECT_EQ(start(lock(500, setMark(2))), "running");
    answerBan(1);
    driveState(1);
    advance(500);
    EXPECT_EQ(result(), "failed");
    // The earlier script set the mark to 1, yet it is unset here: variables do not carry over from
    // one script to the next.
    EXPECT_EQ(variable("mark"), -1000);
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));

    // TimeoutMs 0 during a move fails at once.
    EXPECT_EQ(start(lock(0, setMark(3))), "running");
    answerBan(1);
    EXPECT_EQ(result(), "failed");
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));

    // An answer to someone else's ban is not the lock's.
    EXPECT_EQ(start(lock(-1, setMark(4))), "running");
    // The answer says "at rest" but carries a foreign number, so the lock must not take it. With
    // -1 there is no time limit either, and the script's end is what stops it.
    runOn(m_driveThread, [&] { m_drive->sendMsgUMSDisableStartResult(0, m_drive->lastBan() + 1000); });
    EXPECT_EQ(result(), "running");
    finish();
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"})) << "a lock ended with its script lifts its ban";
}

// A start the drive was preparing when the ban came ends without the motor
// turning (its vote denied): no drive state comes, the drive answers the ban
// again, at rest, and the lock goes on.
TEST_F(UMSStartControlCommands, aBanAnsweredInProgress_goesOnWhenTheDriveAnswersItAgainAtRest)
{
    EXPECT_EQ(start(lock(500, setMark(5))), "running");
    answerBan(1);
    advance(100);
    EXPECT_EQ(result(), "running");
    // No ban or unban came in between, so this second answer carries the same number as the first
    // and still belongs to the lock.
    answerBan(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(variable("mark"), 5);
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "unban"}));
}

TEST_F(UMSStartControlCommands, oneSessionHoldsOneBanUntilItLiftsItOrEnds)
{
    // Each ban waits for its own answer. The first answer lets the second command send its ban,
    // which is why the script is still running after it, and the second answer must come later to
    // carry the new number.
    EXPECT_EQ(start(disable(true) + disable(true) + check("CCmdUMSCheckDriveDisable", "Set", 0, 1)), "running");
    answerBan(0);
    EXPECT_EQ(result(), "running");
    answerBan(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_TRUE(UMSI::CMsgUMSDisableStart::getLastDisableState());
    // The script has already succeeded, but its session still holds the ban until it is ended
    // here.
    finish();
    EXPECT_FALSE(UMSI::CMsgUMSDisableStart::getLastDisableState()) << "the session's end lifts its vote";
    m_drive->take();

    // Two bans and one lifting in one script: no ban remains.
    EXPECT_EQ(start(disable(true) + disable(true) + disable(false) + check("CCmdUMSCheckDriveDisable", "Set", 0, 0)),
              "running");
    answerBan(0);
    answerBan(0);
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"ban", "ban", "unban"}));

    // A ban during a move fails, but holds.
    EXPECT_EQ(start(disable(true)), "running");
    answerBan(1);
    EXPECT_EQ(result(), "failed");
    // The ban is left in place on purpose; TearDown ends the session and thereby lifts it.
    EXPECT_TRUE(UMSI::CMsgUMSDisableStart::getLastDisableState());
}

TEST_F(UMSStartControlCommands, theChecksCompareAtOnceOrWaitForTheirValue)
{
    struct SCase {
        std::string command;
        const char* atStart;
    };
    // SetUp reported state 0 and no ban is set, so with a time-out of 0 each check is decided by
    // those values.
    const SCase atOnce[] = {
        {check("CCmdUMSCheckDriveState", "State", 0, 0), "successful"},
        {check("CCmdUMSCheckDriveState", "State", 0, 1), "failed"},
        {check("CCmdUMSCheckDriveDisable", "Set", 0, 0), "successful"},
        {check("CCmdUMSCheckDriveDisable", "Set", 0, 1), "failed"},
    };
    for (const SCase& c : atOnce) {
        EXPECT_EQ(start(c.command), c.atStart) << c.command;
    }

    EXPECT_EQ(start(check("CCmdUMSCheckDriveState", "State", -1, 1)), "running");
    // State 2 is neither the old value nor the wanted one, and it must not end the wait.
    driveState(2);
    advance(100000);
    EXPECT_EQ(result(), "running");
    driveState(1);
    EXPECT_EQ(result(), "successful");

    // The state is still 1 from the step above, so the check for 0 waits its full 300 ms and then
    // fails.
    EXPECT_EQ(start(check("CCmdUMSCheckDriveState", "State", 300, 0)), "running");
    advance(300);
    EXPECT_EQ(result(), "failed");
}

TEST_F(UMSStartControlCommands, theDelayHoldsTheStartUntilItsCommandsEnd)
{
    // With nothing to wait for, the command succeeds at once and leaves no voter behind.
    EXPECT_EQ(start(hold("CCmdUMSDelayStart", "Commands", -1, "")), "successful");
    EXPECT_EQ(voters(), 0U);

    // The nested commands start with the script, not with the start question, so the 1000 ms
    // already run when the drive asks.
    EXPECT_EQ(start(hold("CCmdUMSDelayStart", "Commands", -1, waitMs(1000))), "running");
    EXPECT_EQ(voters(), 1U);
    askStart();
    // 999 + 1 = 1000: the start is held to the last millisecond of the nested wait and let go when
    // it ends.
    advance(999);
    EXPECT_TRUE(m_drive->take().empty()) << "the start waits";
    advance(1);
    EXPECT_EQ(m_drive->take(), (Strings{"ok"}));
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(voters(), 0U);

    // A held start past the time-out is denied; the command fails.
    EXPECT_EQ(start(hold("CCmdUMSDelayStart", "Commands", 200, waitMs(1000))), "running");
    askStart();
    advance(200);
    EXPECT_EQ(m_drive->take(), (Strings{"denied"}));
    EXPECT_EQ(result(), "failed");
    EXPECT_EQ(voters(), 0U);

    // TimeoutMs 0 fails at the question; the end of its script cancels the
    // commands and denies the start it held.
    EXPECT_EQ(start(hold("CCmdUMSDelayStart", "Commands", 0, waitMs(500))), "running");
    askStart();
    EXPECT_EQ(result(), "failed");
    EXPECT_EQ(m_drive->take(), (Strings{"denied"}));
    EXPECT_EQ(voters(), 0U);

    // Beside other commands the question stays pending until its commands
    // end.
    const std::string parallel =
        "<Element v=\"CCmdParallel\"><Command1 v=\"CCmdUMSDelayStart\"><TimeoutMs>0</TimeoutMs><Commands "
        "v=\"CCmdComposite\"><Commands>" +
        waitMs(500) +
        "</Commands></Commands></Command1><Command2 v=\"CCmdWait\"><TimeoutMs>1000</TimeoutMs></Command2></Element>";
    // Command2 keeps the script alive for 1000 ms, so the failed delay is not cut short by the
    // script's end. Its nested wait finishes at 500 ms (499 + 1), and the held start is then
    // allowed rather than denied.
    EXPECT_EQ(start(parallel), "running");
    askStart();
    advance(499);
    EXPECT_TRUE(m_drive->take().empty());
    advance(1);
    EXPECT_EQ(m_drive->take(), (Strings{"ok"}));
    EXPECT_EQ(voters(), 0U);

    // A script ended while it holds a start denies it.
    EXPECT_EQ(start(hold("CCmdUMSDelayStart", "Commands", -1, waitMs(1000))), "running");
    askStart();
    // Ending the script must answer the question it holds; otherwise the drive would keep waiting
    // for this voter.
    finish();
    EXPECT_EQ(m_drive->take(), (Strings{"denied"}));
    EXPECT_EQ(voters(), 0U);
}

TEST_F(UMSStartControlCommands, theBeforeStartCommandAnswersTheNextStart)
{
    // With a time-out of 0 no start can come in time, so the command fails at once and leaves no
    // voter.
    EXPECT_EQ(start(hold("CCmdUMSBeforeStart", "CommandBeforeStart", 0, "")), "failed");
    EXPECT_EQ(voters(), 0U);

    EXPECT_EQ(start(hold("CCmdUMSBeforeStart", "CommandBeforeStart", -1, "")), "running");
    askStart();
    EXPECT_EQ(m_drive->take(), (Strings{"ok"}));
    EXPECT_EQ(result(), "successful");
    EXPECT_EQ(voters(), 0U);

    // Here the nested commands begin with the start question, unlike those of the delay. The
    // question comes at 1000 ms, inside the limit of 2000, and the answer follows 300 ms later
    // (299 + 1).
    EXPECT_EQ(start(hold("CCmdUMSBeforeStart", "CommandBeforeStart", 2000, waitMs(300) + setMark(5))), "running");
    advance(1000);
    askStart();
    advance(299);
    EXPECT_TRUE(m_drive->take().empty());
    advance(1);
    EXPECT_EQ(m_drive->take(), (Strings{"ok"}));
    EXPECT_EQ(result(), "successful");

    // No start within the time-out: it denies all the same (the drive
    // ignores an answer it does not wait for).
    EXPECT_EQ(start(hold("CCmdUMSBeforeStart", "CommandBeforeStart", 400, "")), "running");
    advance(400);
    EXPECT_EQ(result(), "failed");
    EXPECT_EQ(m_drive->take(), (Strings{"denied"}));
    EXPECT_EQ(voters(), 0U);
    askStart();
    EXPECT_EQ(m_drive->take(), (Strings{"ok"})) << "no voter is left to hold the start";
}

// The expected values follow output = (offset + factor * (speed - 100)) / divisor, with the
// arguments in the order offset, factor, divisor, speed. For the second case that is (6000 + 40 *
// 100) / 10 = 1000. At speed 100 the factor drops out, so the first case is 55000 / 10 = 5500.
TEST(UMSSpeedLine, theLineAndItsFitStayIn32Bits)
{
    std::int32_t out = 0;
    EXPECT_TRUE(UMSI::SpeedLine::output(55000, 40, 10, 100, out));
    EXPECT_EQ(out, 5500);
    EXPECT_TRUE(UMSI::SpeedLine::output(6000, 40, 10, 200, out));
    EXPECT_EQ(out, 1000);
    // -7 * 1 / 2 is -3.5, which becomes -3; rounding down would give -4.
    EXPECT_TRUE(UMSI::SpeedLine::output(0, -7, 2, 101, out));
    EXPECT_EQ(out, -3) << "truncates toward zero";
    // A divisor of 0 is refused, and so is a result beyond 32 bits: in the next case 2,000,000,000
    // * 1000 is far too large.
    EXPECT_FALSE(UMSI::SpeedLine::output(0, 1, 0, 100, out));
    EXPECT_FALSE(UMSI::SpeedLine::output(0, 2000000000, 1, 1100, out));

    struct SFit {
        std::int64_t real1, dac1, real2, dac2, divisor;
        bool fits;
        std::int32_t factor, offset;
    };
    // For the first row the factor is (3000 - 1000) * 10 / (700 - 200) = 40 and the offset 1000 *
    // 10 - 40 * (200 - 100) = 6000. The second row swaps the points and must give the same line.
    // Equal speeds, equal outputs and a divisor of 0 are refused, and the last row would need a
    // factor of 20,000,000,000.
    const SFit fits[] = {
        {200, 1000, 700, 3000, 10, true, 40, 6000}, {700, 3000, 200, 1000, 10, true, 40, 6000},
        {200, 1000, 200, 3000, 10, false, 0, 0},    {200, 1000, 700, 1000, 10, false, 0, 0},
        {200, 1000, 700, 3000, 0, false, 0, 0},     {0, 0, 1, 2000000000, 10, false, 0, 0},
    };
    for (const SFit& c : fits) {
        std::int32_t factor = 0;
        std::int32_t offset = 0;
        EXPECT_EQ(UMSI::SpeedLine::fit(c.real1, c.dac1, c.real2, c.dac2, c.divisor, factor, offset), c.fits)
            << c.real1 << " " << c.dac1 << " " << c.real2 << " " << c.dac2;
        // Factor and offset are compared just for the rows that fit; for a refused one the test
        // expects nothing of them.
        if (c.fits) {
            EXPECT_EQ(factor, c.factor);
            EXPECT_EQ(offset, c.offset);
        }
    }
}

TEST_F(UMSStartControlCommands, theCalibrationRecordsMeasurementsAndRequestsTheLine)
{
    const auto getSpeed = [](const char* name, int refSpeed) {
        return std::string("<Element v=\"CCmdUMSCalibrationGetSpeed\"><Name>") + name + "</Name><RefSpeed>" +
               std::to_string(refSpeed) + "</RefSpeed></Element>";
    };
    const auto calculate = [](const char* name1, const char* name2) {
        return std::string("<Element v=\"CCmdUMSCalibrationCalculate\"><Name1>") + name1 + "</Name1><Name2>" + name2 +
               "</Name2></Element>";
    };
    const auto setVar = [](const std::string& name, int value) {
        return "<Element v=\"CCmdSetVariable\"><Name>" + name + "</Name><Value>" + std::to_string(value) +
               "</Value></Element>";
    };
    // Sets by hand the variables that the speed command would record under this name, so the
    // calculation can be tested with chosen points.
    const auto measurement = [&](const std::string& name, int real, int dac) {
        return setVar(name + "_realspeed", real) + setVar(name + "_dac", dac);
    };

    // Nothing has been broadcast yet in this test, so the command has no values to record and
    // fails.
    EXPECT_EQ(start(getSpeed("low", 100)), "failed") << "no parameters";
    broadcast(158, 180);
    broadcast(265, 55000);
    broadcast(266, 40);
    broadcast(267, 10);
    broadcast(290, 300);
    EXPECT_EQ(start(getSpeed("low", 100)), "successful");
    EXPECT_EQ(variable("low_refspeed"), 100);
    EXPECT_EQ(variable("low_realspeed"), 180);
    // The recorded output belongs to the reference speed 100, giving 55000 / 10 = 5500. The
    // measured speed 180 would have given (55000 + 40 * 80) / 10 = 5820.
    EXPECT_EQ(variable("low_dac"), 5500);

    // The divisor 10 is the value broadcast for 267, so the points give the factor 40 and the
    // offset 6000 as in the fit above. The factor is requested before the offset, and swapping the
    // names below changes nothing.
    EXPECT_EQ(start(measurement("a", 200, 1000) + measurement("b", 700, 3000) + calculate("a", "b")), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"change 266 40", "change 265 6000"}));
    EXPECT_EQ(start(measurement("a", 200, 1000) + measurement("b", 700, 3000) + calculate("b", "a")), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"change 266 40", "change 265 6000"}));
    // Both points have the speed 200, so no line can be fitted. This script and the next, whose
    // second point is never set, must fail without requesting any change.
    EXPECT_EQ(start(measurement("a", 200, 1000) + measurement("b", 200, 3000) + calculate("a", "b")), "failed");
    EXPECT_EQ(start(measurement("a", 200, 1000) + calculate("a", "missing")), "failed");
    EXPECT_TRUE(m_drive->take().empty());

    // The increment is added to the current value of 290: 300 - 3 = 297.
    EXPECT_EQ(start("<Element v=\"CCmdUMSCalibration55rpm\"><Increment>-3</Increment></Element>"), "successful");
    EXPECT_EQ(m_drive->take(), (Strings{"change 290 297"}));
}

}  // namespace
