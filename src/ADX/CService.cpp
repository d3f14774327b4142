/*
 * Carries out the host exchange as actions that the states call. Callbacks store notifications or
 * parameters under `m_lock` and post a notice; `acceptCommand` then starts a notification or arms
 * the link for the host's next message. A host message passes through `fetchCommand`,
 * `processCommand` and `sendReply`, a notification through `createNotificationCommand`,
 * `sendNotification` and `checkResponse`. The actions change no state themselves: they post events
 * and the states choose the way on. Serials tie a completion to the command it belongs to.
 */
#include "ADX/CService.h"

#include "ADX/ADXEvents.h"
#include "ADX/CADXInputStream.h"
#include "ADX/CADXOutputStreamCounter.h"
#include "ADX/CADXParamHandler.h"
#include "ADX/CCmdBase.h"
#include "ADX/CCmdHostAcknowledge.h"
#include "ADX/CCommandProxy.h"
#include "ADX/CMachineState.h"
#include "ADX/CParameterData.h"
#include "ADX/CProxyCommand.h"
#include "MSGI/COutsideSendScope.h"
#include "OSSI/Assert.h"
#include "SYMI/ISubSystemMGR.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ADX {

namespace {

// The link's announcements and the parameter changes of listened ids: a
// host and the parameters' owners decide how often they come.
TCSI::COutsideDoor& announcementDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data exchange announcement");
    return door;
}

// The messages host commands send inside the machine.
TCSI::COutsideDoor& messageDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data exchange message");
    return door;
}

// Notices of queued work pass a door apart from the host's announcements and the messages of
// commands.
TCSI::COutsideDoor& workDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data exchange parameter notice");
    return door;
}

}  // namespace

CService::CService(OMThread* thread, SPDI::ISerialProtokollMGR* protocol, SYMI::ISubSystemMGR* manager)
    : OMReactive(thread),
      m_paramHandler(std::make_unique<CADXParamHandler>()),
      m_manager(manager),
      m_constructed(*this, getRootState()),
      m_running(*this, getRootState()),
      m_online(*this, m_running),
      m_acceptCommand(*this, m_online),
      m_fetchCommand(*this, m_online),
      m_processCommand(*this, m_online),
      m_sendReply(*this, m_online),
      m_timeOutError(*this, m_online),
      m_createNotificationCommand(*this, m_online),
      m_sendNotification(*this, m_online),
      m_checkResponse(*this, m_online),
      m_responseTimeout(*this, m_online),
      m_offline(*this, m_running),
      m_invalidCommand(*this, m_running),
      m_earlyCommand(*this, m_running),
      m_commandTimeout(*this, m_running),
      m_commandExecutionError(*this, m_running)
{
    // With these defaults, entering Running or Online again always ends in AcceptCommand.
    getRootState().setDefault(m_constructed);
    m_running.setDefault(m_online);
    m_online.setDefault(m_acceptCommand);
    m_paramHandler->setObserver(this);
    m_paramHandler->setService(this);
    startBehavior();
    // Made after the behaviour starts: Constructed has no entry action, so nothing needs the proxy
    // before this.
    m_proxy = std::make_unique<CCommandProxy>(protocol, this, *m_paramHandler);
}

CService::~CService()
{
    // No callback may reach the service once its parts go.
    m_paramHandler->stopDelivery();
    m_paramHandler->setObserver(nullptr);
    // Dispatching ends before the members go, so no state action runs on a released one. The proxy
    // holds a reference to the parameter handler and therefore goes first.
    stopDispatching();
    releaseCurrentCommand();
    m_currentNotification.reset();
    m_proxy.reset();
    m_paramHandler.reset();
}

CCommandFactory& CService::getCommandFactory()
{
    return m_proxy->getFactory();
}

void CService::post(OMEvent* event)
{
    if (!gen(event)) {
        ::assertionFailed("CService", 1);
    }
}

bool CService::dataReceived()
{
    return announcementDoor().tryPost(*this, announcementDoor().tryCreate<evADXDataReceived>());
}

void CService::commandDone(std::uint64_t serial, bool success)
{
    post(new evADXCommandDone(success, serial));
}

// Serial 0 is never stale; it stands for the completions the service posts itself. With command 8
// current, a completion with serial 7 is stale, while 8 and 0 count. After a release the current
// serial is 0, so any other serial is stale.
bool CService::isStaleDone(const OMEvent& event) const
{
    if (event.getId() != ADXI::evADXCommandDoneId) {
        return false;
    }
    const std::uint64_t serial = static_cast<const evADXCommandDone&>(event).getSerial();
    return serial != 0 && serial != m_currentSerial;
}

void CService::noticeWork()
{
    // Many changes in a row give one event: the flag stays set until `acceptCommand` clears it.
    if (m_workNoticed.exchange(true)) {
        return;
    }
    if (!workDoor().tryPost(*this, workDoor().tryCreate<evADXCommandReceived>())) {
        // Cleared so that the next change tries again. The work itself stays queued, and
        // `acceptCommand` finds it even without a notice.
        m_workNoticed.store(false);
    }
}

void CService::onChangeRequest(const PARI::CParameterRef& parameter)
{
    if (parameter.get() == nullptr) {
        return;
    }
    {
        // Only the set needs the lock; it is released before the notice is posted.
        std::lock_guard<std::mutex> guard(m_lock);
        m_pendingParameters.insertParameter(parameter);
    }
    noticeWork();
}

void CService::onParameterChanged(const PARI::CParameterRef& parameter)
{
    if (parameter.get() == nullptr) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pendingParameters.incrementValue(parameter);
    }
    noticeWork();
}

void CService::setRunMode(std::int32_t runMode, std::int32_t subMode)
{
    m_runMode = runMode;
    m_subMode = subMode;
}

std::int32_t CService::currentRunMode()
{
    // With a manager its answer replaces whatever `setRunMode` stored; without one the stored mode
    // stands.
    if (m_manager != nullptr) {
        m_runMode = m_manager->getCurrentRunMode();
    }
    return m_runMode;
}

std::int32_t CService::currentSubMode()
{
    if (m_manager != nullptr) {
        m_subMode = m_manager->getCurrentSubMode();
    }
    return m_subMode;
}

void CService::queueMachineState(std::int32_t state)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_notifications.push_back(std::make_unique<CMachineState>(state));
    }
    noticeWork();
}

bool CService::hasWorkLocked() const
{
    return !m_notifications.empty() || !m_pendingParameters.isEmpty();
}

void CService::dropAnnouncement()
{
    m_proxy->getInput().forgetAnnouncement();
}

void CService::acceptCommand()
{
    // Cleared before the queue is looked at. Work added after the look then posts a new notice;
    // cleared afterwards, the flag could swallow that notice and leave the work waiting.
    m_workNoticed.store(false);
    bool work = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        work = hasWorkLocked();
    }
    if (work) {
        post(new evADXCommandReceived());
    } else {
        // Armed only when nothing is queued, so waiting notifications go out before the host's
        // next message is taken.
        m_proxy->armDataReceived();
    }
}

void CService::releaseCurrentCommand()
{
    if (m_currentCommand != nullptr) {
        // A completion that comes later must not be taken for the next command's.
        m_currentCommand->setDoneCallback(nullptr);
        // Gives up the service's share only; a request that still holds the command keeps it
        // alive.
        m_currentCommand.reset();
        m_currentSerial = 0;
    }
}

void CService::fetchCommand()
{
    // Released before the fetch, so that after an invalid message there is no current command,
    // which is what FetchCommand checks.
    releaseCurrentCommand();
    std::unique_ptr<CCmdBase> command(m_proxy->fetchCommand());
    if (command == nullptr || dynamic_cast<CCmdHostAcknowledge*>(command.get()) != nullptr) {
        // Unknown, malformed, or an acknowledgement while no notification waits for one.
        post(new evADXInvalidCommand());
        return;
    }
    m_currentCommand = std::move(command);
    post(new evADXCommandReceived());
}

void CService::processCommand()
{
    CCmdBase* command = m_currentCommand.get();
    if (command == nullptr) {
        post(new evADXCommandDone(false));
        return;
    }
    // The serial is set before `execute`, because a command may report its completion from within
    // that call. Counting starts at 1, which keeps 0 for the service's own events.
    m_currentSerial = ++m_lastSerial;
    command->setDoneCallback(this, m_currentSerial);
    command->setService(this);
    if (command->hasMalformedArguments()) {
        post(new evADXCommandDone(false));
        return;
    }
    // The messages a host's command sends pass the door; a refused one
    // fails the command.
    std::atomic<bool> refused{false};
    bool started = false;
    {
        const MSGI::COutsideSendScope outside(messageDoor(), &refused);
        started = command->execute();
    }
    if (refused.load()) {
        // A later completion of its own must not count twice, and the
        // failure reply must not read what that completion writes.
        command->abandon();
        post(new evADXCommandDone(false));
    } else if (!command->isAsynchronous() || !started) {
        // A synchronous command is done here, with its own result. An asynchronous one reports
        // through the callback, unless it failed to start, in which case no report is awaited.
        post(new evADXCommandDone(started));
    }
    // A message the host sends while the command runs is announced, so that
    // it is read and dropped rather than taken as the next command.
    m_proxy->armDataReceived();
}

void CService::sendReply()
{
    CCmdBase* command = m_currentCommand.get();
    if (command == nullptr) {
        return;
    }
    if (!command->hasStreamedReply()) {
        m_proxy->sendReply(command->getReply());
        return;
    }
    const std::string& head = command->getReplyHead();
    // The length goes ahead of the data, so the body is first written into a counter. The body
    // must come out at the same size when it is really sent.
    auto* counter = new CADXOutputStreamCounter();
    MMU::CRcPtr<BTI::ITypedWriter> counted(counter);
    command->writeResponseStream(counted);
    counter->flush();
    // Added in 64 bits so that the check below can see an overflow: a head of 100 and a body of
    // 4294967250 give 4294967350, which 32 bits would turn into 54.
    const std::uint64_t length = head.size() + static_cast<std::uint64_t>(counter->getCount());
    if (length > UINT32_MAX) {
        TCSI::trace(TCSI::Channel::ADX, TCSI::kError, TCSI::kDefault,
                    "Data exchange: the reply of \"" + command->getName() + "\" is too long to send");
        return;
    }
    m_proxy->sendStreamedReply(static_cast<std::uint32_t>(length), head, *command);
}

void CService::timeOutError()
{
    // The command stays current until the next fetch or response check releases it, so its serial
    // still counts until then.
    if (m_currentCommand != nullptr) {
        m_currentCommand->skipPayload();
    }
    post(new evADXTimeout());
}

void CService::createNotificationCommand()
{
    // Stays null when nothing waits, which `sendNotification` turns into a completion. Queued
    // notifications go first, one per round: two machine states and three changed parameters take
    // three rounds, the last one carrying all three parameters.
    m_currentNotification.reset();
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_notifications.empty()) {
        m_currentNotification = std::move(m_notifications.front());
        m_notifications.pop_front();
    } else if (!m_pendingParameters.isEmpty()) {
        m_currentNotification = std::make_unique<CParameterData>(m_pendingParameters);
        m_pendingParameters.clear();
    }
}

void CService::sendNotification()
{
    if (m_currentNotification == nullptr) {
        post(new evADXCommandDone(false));
        return;
    }
    m_proxy->sendNotification(*m_currentNotification);
    // The acknowledgement may be there already.
    m_proxy->armDataReceived();
}

void CService::checkResponse()
{
    releaseCurrentCommand();
    // A message that gives no command yields null, and the cast of null is null, so it is treated
    // like a wrong answer.
    std::unique_ptr<CCmdBase> command(m_proxy->fetchCommand());
    // Neither an acknowledgement nor anything else the host sent instead
    // becomes the current command: neither has a reply of its own.
    if (dynamic_cast<CCmdHostAcknowledge*>(command.get()) == nullptr) {
        TCSI::trace(TCSI::Channel::ADX, TCSI::kWarning, TCSI::kDefault,
                    "Data exchange: the host answered a notification with no \"Status\"");
        post(new evADXCommError());
        return;
    }
    // Whatever its "Result" says, an acknowledgement ends the exchange.
    post(new evADXCommandDone(false));
}

void CService::earlyCommand()
{
    // Fetching takes the message off the link; the command made from it is destroyed unexecuted on
    // return.
    std::unique_ptr<CCmdBase> dropped(m_proxy->fetchCommand());
    post(new evADXErrorRecovered());
}

void CService::commandExecutionError()
{
    if (m_currentCommand != nullptr) {
        // An abandoned command may still be writing its regular reply, so the separate failure
        // reply is sent instead.
        m_proxy->sendReply(m_currentCommand->isAbandoned() ? m_currentCommand->getFailureReply()
                                                           : m_currentCommand->getReply());
    }
    post(new evADXErrorRecovered());
}

}  // namespace ADX
