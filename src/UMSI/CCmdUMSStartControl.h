// Script commands that keep the main drive from starting while they work, wait for its states, or hold its next start.
#pragma once

#include "CMDI/CCmdParent.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdCB.h"
#include "CMDI/ICmdContext.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"

#include <cstdint>
#include <memory>
#include <new>

namespace UMSI {

// Bans the start with its own vote, waits for the drive to rest, runs
// "NestedCommands" and lifts the ban; it ends with the nested result. At
// rest without nested commands it lifts the ban and succeeds. "TimeoutMs"
// (default 1) limits the wait for rest: 0 fails at once when the drive is
// moving, a negative value waits without limit. The ban is lifted on every
// ending, a cancel and the command's destruction.
class CCmdUMSLockDrive : public CMDI::CCmdParent, public CMsgUMSDisableStart::CMsgUMSDisableStartSender {
public:
    static constexpr const char* kClassName = "CCmdUMSLockDrive";

    CCmdUMSLockDrive();
    ~CCmdUMSLockDrive() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_nested); }
    void doExecute() override;
    void onTimeout() override;
    void onChildFailed() override { finish(false); }
    void onChildSucceeded() override { finish(true); }

protected:
    void onCancel() override;
    void onAttached() override { attachChild(m_nested); }

private:
    class CResultReceiver;
    class CDriveStateReceiver;

    void onBanAnswered(const CMsgUMSDisableStartResult& message);
    void onDriveState(const CMsgUMSDriveState& message);
    // The wait for rest is over: the receivers go, then `atRest`.
    void reachRest();
    // The drive rests: the nested commands run, or the command ends.
    void atRest();
    void liftBan();
    void detachReceivers();
    void finish(bool successful);

    std::int32_t m_timeoutMs{1};
    CMDI::ICmd* m_nested{nullptr};
    std::uint32_t m_lastBan{0};
    bool m_holdingBan{false};
    // The drive was found at rest in this run: a second word of it (the
    // drive's state and the ban's second answer) is not taken again.
    bool m_atRest{false};
    std::unique_ptr<CResultReceiver> m_resultReceiver;
    std::unique_ptr<CDriveStateReceiver> m_stateReceiver;
};

// Bans ("Disable" true) or allows the start with the vote of its session: all
// such commands of one session are one vote. A ban waits for the drive's
// answer and fails when a move was in progress (the ban holds all the same);
// an unban succeeds at once. The session's vote is lifted when the session
// ends.
class CCmdUMSDisableStart : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUMSDisableStart";

    // The session's requester identity.
    class CUMSDisableStartContext final : public CMDI::ICmdContext,
                                          public CMsgUMSDisableStart::CMsgUMSDisableStartSender {
    public:
        CUMSDisableStartContext() = default;
        ~CUMSDisableStartContext() override;
        CUMSDisableStartContext(const CUMSDisableStartContext&) = delete;
        CUMSDisableStartContext& operator=(const CUMSDisableStartContext&) = delete;

        std::uint32_t send(bool disable);

    private:
        bool m_banning{false};
    };

    CCmdUMSDisableStart();
    ~CCmdUMSDisableStart() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    // The context of the command's session, made and added when missing;
    // null without a session.
    static CUMSDisableStartContext* getDisableStartContext(const CMDI::ICmd& command);

protected:
    void onCancel() override;

private:
    class CResultReceiver;

    void onBanAnswered(const CMsgUMSDisableStartResult& message);

    bool m_disable{false};
    std::uint32_t m_lastSent{0};
    std::unique_ptr<CResultReceiver> m_resultReceiver;
};

// Waits until the drive's last start ban ("Set") or last drive state
// ("State") equals the attribute. It succeeds at once when it does; else
// "TimeoutMs" 0 fails at once, a positive value limits the wait, a negative
// one waits without limit. The two checks share the wait; each brings the
// receiver of its message.
class CDriveCheckCmd : public CMDI::ICmd {
public:
    ~CDriveCheckCmd() override;

    void onTimeout() override;

protected:
    CDriveCheckCmd();

    void onCancel() override;
    // From `doExecute`: whether the current value already matches. The
    // receiver is made (detached) on the session's thread the first time.
    void startCheck(bool matches);
    virtual std::unique_ptr<MSGI::IMsgReceiver> makeReceiver() = 0;
    // From the receiver, for every value delivered while it is attached.
    void onValue(bool matches);

    std::int32_t m_timeoutMs{0};

private:
    void detach();

    std::unique_ptr<MSGI::IMsgReceiver> m_receiver;
};

class CCmdUMSCheckDriveDisable : public CDriveCheckCmd {
public:
    static constexpr const char* kClassName = "CCmdUMSCheckDriveDisable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    std::unique_ptr<MSGI::IMsgReceiver> makeReceiver() override;

private:
    class CReceiver;

    bool m_set{false};
};

class CCmdUMSCheckDriveState : public CDriveCheckCmd {
public:
    static constexpr const char* kClassName = "CCmdUMSCheckDriveState";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    std::unique_ptr<MSGI::IMsgReceiver> makeReceiver() override;

private:
    class CReceiver;

    std::int32_t m_state{0};
};

// The shared part of the two commands that answer the drive's start
// question: a start voter only between execution and end or cancel. When
// the nested command ends the pending question is confirmed (success) or
// denied (failure), also after the command has reported: a time-out denies
// and fails while the nested command runs on, and a question left pending
// by a failed command is answered when the nested command ends. A cancel
// (the end of the script) or the destruction denies a question asked and
// not yet answered, so the drive never waits for an answer for good.
class CStartHoldCmd : public CMDI::ICmd, public CMDI::ICmdCB {
public:
    ~CStartHoldCmd() override;
    // The runner, the notifier and the voter (which asks the derived class's
    // `onStartQuestion`) stop before any destructor runs. Both bases
    // allocate: the command comes from the global heap.
    static void* operator new(std::size_t size);
    void operator delete(CStartHoldCmd* command, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    bool isPlainCommand() const override { return false; }
    void forwardToChildren() override;
    void onTimeout() override;
    OMThread* getCallbackThread() override;
    void onCommandFailed() override { nestedEnded(false); }
    void onCommandSuccessful() override { nestedEnded(true); }

protected:
    CStartHoldCmd();

    void onCancel() override;
    void onAttached() override;

    // On the session's thread, for every start question while registered.
    virtual void onStartQuestion() = 0;

    void registerVoter();
    void unregisterVoter();
    void confirm();
    void deny();
    // Denies a start question this command was asked and has not answered.
    void denyIfAsked();
    void executeNested();
    bool isNestedRunning() const { return m_nestedIsRunning; }

    std::int32_t m_timeoutMs{0};
    CMDI::ICmd* m_nested{nullptr};

private:
    class CVoter;

    void nestedEnded(bool successful);

    std::unique_ptr<CVoter> m_voter;
    bool m_nestedIsRunning{false};
    bool m_questionPending{false};
};

// Holds every start while "Commands" run; without them it succeeds at once
// and never votes. A start question with "TimeoutMs" 0 fails the command
// (the question stays pending until the commands end); a positive value
// limits how long a start is held.
class CCmdUMSDelayStart : public CStartHoldCmd {
public:
    static constexpr const char* kClassName = "CCmdUMSDelayStart";

    CCmdUMSDelayStart() = default;
    ~CCmdUMSDelayStart() override = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onStartQuestion() override;
};

// Answers the next start question by running "CommandBeforeStart" first
// (without one it confirms at once and succeeds). "TimeoutMs" 0 fails at
// once without voting; a positive value limits the wait for the start and
// its command.
class CCmdUMSBeforeStart : public CStartHoldCmd {
public:
    static constexpr const char* kClassName = "CCmdUMSBeforeStart";

    CCmdUMSBeforeStart() = default;
    ~CCmdUMSBeforeStart() override = default;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

protected:
    void onStartQuestion() override;
};

}  // namespace UMSI
