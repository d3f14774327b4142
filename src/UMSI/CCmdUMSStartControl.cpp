/*
 * Runs three kinds of script command around the start of the main drive. The lock and disable
 * commands send a start ban and recognise its answer by the id that the send returned. The check
 * commands compare the last known value and, if it differs, listen for new ones. The hold commands
 * register a voter and confirm or deny the drive's start question. Message receivers are attached
 * for a wait and detached when it ends, and their handlers test isRunning so that a late message
 * does not end a command twice.
 */
#include "UMSI/CCmdUMSStartControl.h"

#include "MSGI/COutsideSendScope.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdFactory.h"
#include "oxf/OMThread.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace UMSI {

namespace {

constexpr std::int32_t kDriveAtRest = 0;
constexpr std::int32_t kBanAnsweredIdle = 0;

// Receivers are made on the session's thread by the first execution (the
// command itself may be read on another thread) and stay detached until the
// command waits for their message.
template <typename Receiver, typename... Args> Receiver& makeDetached(std::unique_ptr<Receiver>& slot, Args&... args)
{
    // The slot keeps the receiver between runs, so a second execution reuses it. The receivers
    // store a reference to the command, which owns the slot and therefore outlives them.
    if (slot == nullptr) {
        slot = std::make_unique<Receiver>(args...);
        slot->detach();
    }
    return *slot;
}

template <typename Receiver> void detachIfMade(const std::unique_ptr<Receiver>& slot)
{
    // The slot is empty until the first execution, so a cancel before that has nothing to detach.
    if (slot != nullptr) {
        slot->detach();
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// CCmdUMSLockDrive

class CCmdUMSLockDrive::CResultReceiver final : public CMsgUMSDisableStartResult::CMsgUMSDisableStartResultReceiver {
public:
    explicit CResultReceiver(CCmdUMSLockDrive& command) : m_command(command) {}
    void onMsgUMSDisableStartResult(const CMsgUMSDisableStartResult& message) override
    {
        m_command.onBanAnswered(message);
    }

private:
    CCmdUMSLockDrive& m_command;
};

class CCmdUMSLockDrive::CDriveStateReceiver final : public CMsgUMSDriveState::CMsgUMSDriveStateReceiver {
public:
    explicit CDriveStateReceiver(CCmdUMSLockDrive& command) : m_command(command) {}
    void onMsgUMSDriveState(const CMsgUMSDriveState& message) override { m_command.onDriveState(message); }

private:
    CCmdUMSLockDrive& m_command;
};

CCmdUMSLockDrive::CCmdUMSLockDrive() = default;

CCmdUMSLockDrive::~CCmdUMSLockDrive()
{
    // Sent while the sender base of this object still exists; it does nothing when the ban was
    // already given back.
    liftBan();
    delete m_nested;
}

void* CStartHoldCmd::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CStartHoldCmd::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void CStartHoldCmd::operator delete(CStartHoldCmd* command, std::destroying_delete_t)
{
    // Stopped first, nothing registers the voter again or hears the nested
    // command's end.
    command->stopRunner();
    command->stopNotifier();
    // The denial goes through the voter, so it must come before the reset. The destructor's own
    // denyIfAsked then finds no question pending.
    command->denyIfAsked();
    command->m_voter.reset();
    CMDI::ICmd::destroy(command);
}

void CCmdUMSLockDrive::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::int32_t>("TimeoutMs", m_timeoutMs, 1));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("NestedCommands", m_nested, &CMDI::ICmdFactory::getInstance()));
}

void CCmdUMSLockDrive::doExecute()
{
    m_atRest = false;
    // Attached before the ban is sent so that the answer finds a listener. The state receiver is
    // only made here; it is attached once an answer says that the drive is not at rest.
    makeDetached(m_resultReceiver, *this).attach();
    makeDetached(m_stateReceiver, *this);
    m_lastBan = sendMsgUMSDisableStart(true);
    // A ban refused at the door is not held (the command fails).
    m_holdingBan = m_lastBan != 0;
}

void CCmdUMSLockDrive::onBanAnswered(const CMsgUMSDisableStartResult& message)
{
    // If the ban was sent as id 7, an answer with id 8 is ignored. For id 7, state 0 ends the
    // wait; with another state TimeoutMs 0 fails, 500 waits with a timer and -1 waits without one.
    if (!isRunning() || static_cast<std::uint32_t>(message.getId()) != m_lastBan || m_atRest) {
        return;
    }
    if (message.getState() == kBanAnsweredIdle) {
        // At once, or again once a start in progress ended without the motor
        // turning (no drive state tells that).
        reachRest();
        return;
    }
    if (m_timeoutMs == 0) {
        finish(false);
        return;
    }
    // The result receiver stays attached as well, so either a drive state or a second answer to
    // the same ban can end the wait.
    m_stateReceiver->attach();
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSLockDrive::onDriveState(const CMsgUMSDriveState& message)
{
    if (!isRunning() || message.getState() != kDriveAtRest || m_atRest) {
        return;
    }
    reachRest();
}

void CCmdUMSLockDrive::reachRest()
{
    m_atRest = true;
    // The time-out limits the wait for rest, not the nested commands.
    stopTimeout();
    detachReceivers();
    atRest();
}

void CCmdUMSLockDrive::atRest()
{
    if (m_nested == nullptr) {
        finish(true);
        return;
    }
    // The ban stays in force while the nested command runs. Its end comes back through
    // onChildSucceeded or onChildFailed, and finish lifts the ban then.
    executeChild(m_nested);
}

void CCmdUMSLockDrive::liftBan()
{
    if (m_holdingBan) {
        // Cleared before the send, so finish, a cancel and the destructor can all call this and
        // one ban is lifted once.
        m_holdingBan = false;
        // A named local lasts to the end of the block and so covers the send; an unnamed temporary
        // would be gone before it.
        const MSGI::COutsideSendScope::CPause givingBack;
        // The id of the lifting replaces that of the ban, so a late answer to the ban no longer
        // matches.
        m_lastBan = sendMsgUMSDisableStart(false);
    }
}

void CCmdUMSLockDrive::detachReceivers()
{
    detachIfMade(m_resultReceiver);
    detachIfMade(m_stateReceiver);
}

void CCmdUMSLockDrive::finish(bool successful)
{
    // The vote is given back before the result is reported, so whatever the script does next does
    // not meet this ban.
    liftBan();
    detachReceivers();
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUMSLockDrive::onTimeout()
{
    if (isRunning()) {
        finish(false);
    }
}

void CCmdUMSLockDrive::onCancel()
{
    // The nested command is cancelled while the ban still holds; only afterwards does this vote
    // stop blocking the start.
    cancelChild(m_nested);
    liftBan();
    detachReceivers();
}

// ---------------------------------------------------------------------------
// CCmdUMSDisableStart

CCmdUMSDisableStart::CUMSDisableStartContext::~CUMSDisableStartContext()
{
    // A script cannot lift the vote of a session that is gone.
    if (m_banning) {
        sendMsgUMSDisableStart(false);
    }
}

std::uint32_t CCmdUMSDisableStart::CUMSDisableStartContext::send(bool disable)
{
    if (!disable) {
        // Lifting the vote is never refused at the door.
        const MSGI::COutsideSendScope::CPause liftingBan;
        m_banning = false;
        return sendMsgUMSDisableStart(false);
    }
    const std::uint32_t sent = sendMsgUMSDisableStart(true);
    // A refused ban leaves an earlier one in force: with the flag true and 0 returned, the flag
    // stays true and the destructor still lifts the vote.
    m_banning = m_banning || sent != 0;
    return sent;
}

class CCmdUMSDisableStart::CResultReceiver final : public CMsgUMSDisableStartResult::CMsgUMSDisableStartResultReceiver {
public:
    explicit CResultReceiver(CCmdUMSDisableStart& command) : m_command(command) {}
    void onMsgUMSDisableStartResult(const CMsgUMSDisableStartResult& message) override
    {
        m_command.onBanAnswered(message);
    }

private:
    CCmdUMSDisableStart& m_command;
};

CCmdUMSDisableStart::CCmdUMSDisableStart() = default;

CCmdUMSDisableStart::~CCmdUMSDisableStart() = default;

CCmdUMSDisableStart::CUMSDisableStartContext* CCmdUMSDisableStart::getDisableStartContext(const CMDI::ICmd& command)
{
    CMDI::CCmdSession* session = command.getSession();
    if (session == nullptr) {
        return nullptr;
    }
    auto* context = session->findContext<CUMSDisableStartContext>();
    if (context == nullptr) {
        context = new CUMSDisableStartContext();
        // The new context is handed to the session and not deleted here. Later commands of the
        // session find it and so share its vote.
        session->addContext(context);
    }
    return context;
}

void CCmdUMSDisableStart::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Disable", m_disable));
}

void CCmdUMSDisableStart::doExecute()
{
    CUMSDisableStartContext* context = getDisableStartContext(*this);
    if (context == nullptr) {
        notifyFailed();
        return;
    }
    CResultReceiver& receiver = makeDetached(m_resultReceiver, *this);
    receiver.attach();
    m_lastSent = context->send(m_disable);
    if (!m_disable) {
        // A lifting is not answered.
        receiver.detach();
        notifySuccessful();
    }
}

void CCmdUMSDisableStart::onBanAnswered(const CMsgUMSDisableStartResult& message)
{
    // Commands of one session send through the same context, so the id tells this command's answer
    // from that of another.
    if (!isRunning() || static_cast<std::uint32_t>(message.getId()) != m_lastSent) {
        return;
    }
    m_resultReceiver->detach();
    if (message.getState() == kBanAnsweredIdle) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdUMSDisableStart::onCancel()
{
    // A cancel ends only the wait; a ban already sent stays until it is lifted through the
    // session's context.
    detachIfMade(m_resultReceiver);
}

// ---------------------------------------------------------------------------
// CDriveCheckCmd, CCmdUMSCheckDriveDisable, CCmdUMSCheckDriveState

CDriveCheckCmd::CDriveCheckCmd() = default;

CDriveCheckCmd::~CDriveCheckCmd() = default;

void CDriveCheckCmd::startCheck(bool matches)
{
    if (m_receiver == nullptr) {
        m_receiver = makeReceiver();
    }
    if (matches) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    // From here a matching value ends the wait with success. With TimeoutMs 200 the timer fails it
    // after 200 ms; with -1 no timer is started.
    m_receiver->attach();
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CDriveCheckCmd::onValue(bool matches)
{
    if (isRunning() && matches) {
        // Values that do not match leave the wait running. On a match the receiver goes first, so
        // no further value is taken after the result.
        detach();
        notifySuccessful();
    }
}

void CDriveCheckCmd::detach()
{
    detachIfMade(m_receiver);
}

void CDriveCheckCmd::onTimeout()
{
    detach();
    if (isRunning()) {
        notifyFailed();
    }
}

void CDriveCheckCmd::onCancel()
{
    detach();
}

class CCmdUMSCheckDriveDisable::CReceiver final : public CMsgUMSDisableStart::CMsgUMSDisableStartReceiver {
public:
    // Detached from the beginning; startCheck attaches it only after the current value failed to
    // match.
    explicit CReceiver(CCmdUMSCheckDriveDisable& command) : m_command(command) { detach(); }
    void onMsgUMSDisableStart(const CMsgUMSDisableStart& message) override
    {
        m_command.onValue(message.getSet() == m_command.m_set);
    }

private:
    CCmdUMSCheckDriveDisable& m_command;
};

void CCmdUMSCheckDriveDisable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Set", m_set));
}

void CCmdUMSCheckDriveDisable::doExecute()
{
    // The last value is read from the message class itself, so the first comparison needs no
    // message to arrive.
    startCheck(CMsgUMSDisableStart::getLastDisableState() == m_set);
}

std::unique_ptr<MSGI::IMsgReceiver> CCmdUMSCheckDriveDisable::makeReceiver()
{
    return std::make_unique<CReceiver>(*this);
}

class CCmdUMSCheckDriveState::CReceiver final : public CMsgUMSDriveState::CMsgUMSDriveStateReceiver {
public:
    explicit CReceiver(CCmdUMSCheckDriveState& command) : m_command(command) { detach(); }
    void onMsgUMSDriveState(const CMsgUMSDriveState& message) override
    {
        m_command.onValue(message.getState() == m_command.m_state);
    }

private:
    CCmdUMSCheckDriveState& m_command;
};

void CCmdUMSCheckDriveState::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("State", m_state));
}

void CCmdUMSCheckDriveState::doExecute()
{
    startCheck(CMsgUMSDriveState::getLastDriveState() == m_state);
}

std::unique_ptr<MSGI::IMsgReceiver> CCmdUMSCheckDriveState::makeReceiver()
{
    return std::make_unique<CReceiver>(*this);
}

// ---------------------------------------------------------------------------
// CStartHoldCmd, CCmdUMSDelayStart, CCmdUMSBeforeStart

class CStartHoldCmd::CVoter final : public CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver {
public:
    explicit CVoter(CStartHoldCmd& command) : m_command(command) {}
    // The registration must not outlive the voter, or a start question would reach a destroyed
    // object.
    ~CVoter() override { unregisterImmediatelyBeforeStart(); }
    CVoter(const CVoter&) = delete;
    CVoter& operator=(const CVoter&) = delete;

    void onMsgUMSImmediatelyBeforeStart(const CMsgUMSImmediatelyBeforeStart& /*message*/) override
    {
        // Set before the call because onStartQuestion may answer at once, which clears the flag.
        // Set afterwards, it would mark an answered question as open and cause a second answer.
        m_command.m_questionPending = true;
        m_command.onStartQuestion();
    }

private:
    CStartHoldCmd& m_command;
};

CStartHoldCmd::CStartHoldCmd() = default;

CStartHoldCmd::~CStartHoldCmd()
{
    denyIfAsked();
    m_voter.reset();
    delete m_nested;
}

void CStartHoldCmd::registerVoter()
{
    if (m_voter == nullptr) {
        m_voter = std::make_unique<CVoter>(*this);
    }
    m_voter->registerImmediatelyBeforeStart();
}

void CStartHoldCmd::unregisterVoter()
{
    if (m_voter != nullptr) {
        m_voter->unregisterImmediatelyBeforeStart();
    }
}

void CStartHoldCmd::confirm()
{
    m_questionPending = false;
    if (m_voter != nullptr) {
        m_voter->confirmImmediatelyBeforeStart();
    }
}

void CStartHoldCmd::denyIfAsked()
{
    if (m_questionPending) {
        deny();
    }
}

void CStartHoldCmd::deny()
{
    m_questionPending = false;
    if (m_voter != nullptr) {
        m_voter->denyImmediatelyBeforeStart();
    }
}

OMThread* CStartHoldCmd::getCallbackThread()
{
    // Names the session's thread for the callbacks of the nested command; without a session it is
    // the calling thread.
    return getSession() != nullptr ? getSession()->getThread() : OMThread::getCurrentThread();
}

void CStartHoldCmd::forwardToChildren()
{
    if (m_nested != nullptr) {
        m_nested->forwardToChildren();
    }
}

void CStartHoldCmd::onAttached()
{
    if (m_nested != nullptr) {
        m_nested->attach(getSession());
    }
}

void CStartHoldCmd::executeNested()
{
    // Set before execute: if the nested command ends inside that call, nestedEnded would otherwise
    // drop its end and leave the question unanswered.
    m_nestedIsRunning = true;
    m_nested->execute(this);
}

void CStartHoldCmd::nestedEnded(bool successful)
{
    if (!m_nestedIsRunning) {
        return;
    }
    // The start question is answered and the voter removed even if this command has already
    // reported. After a time-out, for example, the nested end still passes through here and stops
    // at the isRunning test below.
    m_nestedIsRunning = false;
    if (successful) {
        confirm();
    } else {
        deny();
    }
    unregisterVoter();
    if (!isRunning()) {
        return;
    }
    if (successful) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CStartHoldCmd::onTimeout()
{
    if (!isRunning()) {
        return;
    }
    // The drive is released before the failure is reported. The nested flag is left as it is, so
    // the later end of the nested command still reaches nestedEnded.
    deny();
    unregisterVoter();
    notifyFailed();
}

void CStartHoldCmd::onCancel()
{
    if (m_nested != nullptr && m_nestedIsRunning) {
        // Cleared before the cancel so that an end reported by the cancelled command is ignored
        // and cannot confirm the start.
        m_nestedIsRunning = false;
        m_nested->cancel();
    }
    // A start held by this command must not wait for an answer that will
    // never come.
    denyIfAsked();
    unregisterVoter();
}

void CCmdUMSDelayStart::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamComplexAttribute(SERI::CComplexAttribute("Commands", m_nested, &CMDI::ICmdFactory::getInstance()));
}

void CCmdUMSDelayStart::doExecute()
{
    if (m_nested == nullptr) {
        notifySuccessful();
        return;
    }
    // The voter comes first, so a start requested while the nested command is just beginning is
    // already held.
    registerVoter();
    executeNested();
}

void CCmdUMSDelayStart::onStartQuestion()
{
    // After a failure with TimeoutMs 0 the voter is still registered. A further question then only
    // sets the pending flag, and nestedEnded answers it.
    if (!isRunning()) {
        return;
    }
    if (m_timeoutMs == 0) {
        // The question stays pending until the commands end.
        notifyFailed();
        return;
    }
    registerVoter();
    // The time counts from a start question, not from the execution: with 2000 the nested commands
    // get 2000 ms after the question, however long they ran before it.
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSBeforeStart::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("CommandBeforeStart", m_nested, &CMDI::ICmdFactory::getInstance()));
}

void CCmdUMSBeforeStart::doExecute()
{
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    registerVoter();
    // The question does not restart this timer. With TimeoutMs 5000 and a start requested after
    // 4000 ms, the nested command has 1000 ms left.
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdUMSBeforeStart::onStartQuestion()
{
    if (isNestedRunning()) {
        // Its end answers the question.
        return;
    }
    if (isRunning() && m_nested != nullptr) {
        // The question stays pending until the command ends.
        executeNested();
        return;
    }
    // Without a nested command the question is answered in this call, and the voter leaves so that
    // later starts are not asked about. A question that reaches an ended command is confirmed too,
    // so it does not hold the start.
    if (isRunning()) {
        notifySuccessful();
    }
    confirm();
    unregisterVoter();
}

}  // namespace UMSI
