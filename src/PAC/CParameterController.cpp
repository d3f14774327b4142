#include "PAC/CParameterController.h"

#include "MSGI/COutsideSendScope.h"
#include "PAC/PACEvents.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/ParameterCommandValues.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "BTI/CMutex.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <cstdio>
#include <limits>
#include <utility>

namespace PAC {

namespace {

const TCSI::CTraceChannel& channel()
{
    return TCSI::Channel::PAC;
}

void traceText(std::int32_t level, const std::string& text)
{
    TCSI::trace(channel(), level, TCSI::kDefault, text);
}

// The Error lines of the host's commands: a host may send nothing else.
TCSI::COutsideDoor& commandDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::PAC, "Parameter command");
    return door;
}

// The lines of values that cannot be sent: a host may listen to every id.
TCSI::COutsideDoor& notificationDoor(std::int32_t level)
{
    static TCSI::COutsideDoor warnings(TCSI::Channel::PAC, "Parameter notification", TCSI::kWarning);
    static TCSI::COutsideDoor errors(TCSI::Channel::PAC, "Parameter notification");
    return level == TCSI::kWarning ? warnings : errors;
}

// "4 %d %f": six decimals, as the host expects.
std::string floatNotification(std::int32_t id, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "4 %d %f", static_cast<int>(id), value);
    return buffer;
}

}  // namespace

// -- state -------------------------------------------------------------------

CParameterController_initialized::CParameterController_initialized(CParameterController& owner, OMState& parent)
    : OMOwnedState(owner, parent, "initialized")
{
}

bool CParameterController_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evPACSerialProtokollConnectionFailedId:
        m_owner.stopListeningAll();
        return true;
    case evPACSerialProtokollReceivedId:
        m_owner.processReceived();
        return true;
    case evPACSerialProtokollSentId:
        m_owner.noteSent();
        return true;
    case evPACParameterChangedId:
        m_owner.sendChanged();
        return true;
    default:
        return false;
    }
}

// -- answers of change requests ------------------------------------------------

// A change request on its way to its owner: what its answer needs.
struct CParameterController::SPendingAnswer {
    std::int32_t id{0};
    // The value as the door made it (of the id's type).
    PARI::CVariantRef requested;
    // `m_broadcastsSent` of the id and `m_hostsLost` when it was sent.
    std::uint32_t broadcastsBefore{0};
    std::uint32_t hostsLost{0};
    // Answered when it was sent (nobody took it): its owner's end says nothing more.
    std::atomic<bool> settled{false};
};

// Outlives the controller in the requests still on their way: a request
// handled after the controller went finds it detached.
class CParameterController::CAnswerBox {
public:
    explicit CAnswerBox(CParameterController& controller) : m_controller(&controller) {}

    void handled(const std::shared_ptr<SPendingAnswer>& answer)
    {
        BTI::CMutexGuard guard(m_mutex);
        if (m_controller != nullptr) {
            m_controller->keepAnswer(answer);
        }
    }
    void detach()
    {
        BTI::CMutexGuard guard(m_mutex);
        m_controller = nullptr;
    }

private:
    // Held while a request is handed in: the controller waits for it before it goes.
    BTI::CMutex m_mutex;
    CParameterController* m_controller;
};

// -- controller --------------------------------------------------------------

CParameterController::CParameterController(OMThread* thread)
    : OMReactive(thread), m_initialized(*this, getRootState()), m_answerBox(std::make_shared<CAnswerBox>(*this))
{
    getRootState().setDefault(m_initialized);
    m_changedAt.fill(-1);
    CMsgPARParameterChangedReceiver::setSynchronous(true);
}

CParameterController::~CParameterController()
{
    // A request handled from now on answers nobody.
    m_answerBox->detach();
    // Before the kept changes go: a broadcast being delivered holds the
    // listener lists, so none reaches this object after.
    setListeningAll(false);
}

bool CParameterController::registerChannel()
{
    return registerChannel(SPDI::ISerialProtokollMGR::getInstance());
}

bool CParameterController::registerChannel(SPDI::ISerialProtokollMGR* manager)
{
    return m_channel.open(manager, kChannelId, this, *this);
}

void CParameterController::unregisterChannel()
{
    TCSI::check(hasPort(), "CParameterController", 120);
    m_channel.close();
}

void CParameterController::protokollConnectionFailed()
{
    m_channel.noticeLost(
        [this] { return TCSI::postOrTrace(*this, new evPACSerialProtokollConnectionFailed(), TCSI::Channel::PAC); });
}

void CParameterController::protokollError()
{
    // The link reports a lost host this way: a host that connects again
    // starts with no listening of its own.
    protokollConnectionFailed();
}

void CParameterController::protokollReceived()
{
    m_channel.noticeReceived(
        [this] { return TCSI::postOrTrace(*this, new evPACSerialProtokollReceived(), TCSI::Channel::PAC); });
}

void CParameterController::protokollSent()
{
    m_channel.noticeSent(
        [this] { return TCSI::postOrTrace(*this, new evPACSerialProtokollSent(), TCSI::Channel::PAC); });
}

void CParameterController::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    keepChanged(message.getParameter());
}

void CParameterController::keepChanged(const PARI::CParameterRef& parameter)
{
    if (!parameter || parameter->getId() > kMaxId) {
        return;
    }
    {
        OMResourceGuard guard(m_changedLock);
        std::int32_t& at = m_changedAt[parameter->getId()];
        if (at >= 0 && m_changed.size() >= kKeptChanges) {
            // Full: the id's newest waiting value gives way to this one, so
            // at most one entry per id comes beyond the bound.
            m_changed[static_cast<std::size_t>(at)] = parameter;
            ++m_passedOver;
        } else {
            at = static_cast<std::int32_t>(m_changed.size());
            m_changed.push_back(parameter);
            m_changedCount.store(m_changed.size());
        }
    }
    postChangedNotice();
}

void CParameterController::keepAnswer(const std::shared_ptr<SPendingAnswer>& answer)
{
    {
        OMResourceGuard guard(m_changedLock);
        m_answers.push_back(answer);
    }
    postChangedNotice();
}

void CParameterController::postChangedNotice()
{
    if (!m_changedNoticeWaiting.exchange(true) &&
        !TCSI::postOrTrace(*this, new evPACParameterChanged(), TCSI::Channel::PAC)) {
        m_changedNoticeWaiting.store(false);
    }
}

void CParameterController::dropChanged()
{
    OMResourceGuard guard(m_changedLock);
    for (const PARI::CParameterRef& parameter : m_changed) {
        m_changedAt[parameter->getId()] = -1;
    }
    m_changed.clear();
    m_changedCount.store(0);
    m_passedOver = 0;
    m_answers.clear();
}

void CParameterController::sendChanged()
{
    // Cleared first: a change that comes while these are sent posts again.
    m_changedNoticeWaiting.store(false);
    std::vector<PARI::CParameterRef> changed;
    std::vector<std::shared_ptr<SPendingAnswer>> answers;
    std::uint32_t passedOver = 0;
    {
        OMResourceGuard guard(m_changedLock);
        changed.swap(m_changed);
        answers.swap(m_answers);
        for (const PARI::CParameterRef& parameter : changed) {
            m_changedAt[parameter->getId()] = -1;
        }
        m_changedCount.store(0);
        passedOver = std::exchange(m_passedOver, 0U);
    }
    if (passedOver > 0) {
        notificationDoor(TCSI::kWarning)
            .tell("Parameter notification: the host link is behind, " + std::to_string(passedOver) +
                  " values passed over for later ones");
    }
    for (const PARI::CParameterRef& parameter : changed) {
        // Asked again on this thread: a change kept before the host's loss
        // ended the listening is not for the next host.
        if (isListening(parameter->getId())) {
            ++m_broadcastsSent[parameter->getId()];
            sendNotification(parameter);
        }
    }
    // After the broadcasts: an owner broadcasts before it lets its request go.
    for (const std::shared_ptr<SPendingAnswer>& pending : answers) {
        answer(*pending);
    }
}

void CParameterController::answer(const SPendingAnswer& pending)
{
    const std::int32_t id = pending.id;
    // Answered already, asked by a host that left, or told since the
    // request by a broadcast to the listening host (the owner's, as a rule).
    if (pending.settled.load() || pending.hostsLost != m_hostsLost ||
        m_broadcastsSent[id] != pending.broadcastsBefore) {
        return;
    }
    // Applied as asked: a host hears that only while it listens.
    if (!isListening(id) && PARI::matchesExpected(PARI::getParameter(id), pending.requested.get())) {
        return;
    }
    traceText(TCSI::kInfo, "Parameter " + std::to_string(id) + " did not take the requested value");
    sendHeldValue(id);
}

void CParameterController::stopListeningAll()
{
    m_channel.lostNoticeTaken();
    ++m_hostsLost;
    setListeningAll(false);
    dropChanged();
}

void CParameterController::noteSent()
{
    m_channel.sentNoticeTaken();
}

void CParameterController::processReceived()
{
    TCSI::check(m_channel.getPort() != nullptr, "CParameterController", 170);
    // The messages a host's request sends inside the machine (a change, a
    // save) pass the door: a host may send faster than the owners serve.
    static TCSI::COutsideDoor door(TCSI::Channel::PAC, "Parameter request");
    const MSGI::COutsideSendScope outside(door);
    // A change comes back as the owner's broadcasts (a published set sends
    // all of its parameters), queued to this thread with the machine's own
    // and kept for the host: the next request waits while they fill more
    // than a quarter of the queue or of the kept changes.
    m_channel.receiveEach([this](BTI::ITypedReader& reader) { handleCommand(reader); },
                          [this] {
                              if (m_changedCount.load() * 4U > kKeptChanges) {
                                  return false;
                              }
                              const OMThread* thread = getThread();
                              return thread == nullptr || thread->getQueuedCount() * 4U <= thread->getQueueCapacity();
                          });
}

bool CParameterController::readId(BTI::ITypedReader& reader, std::int32_t code, std::int32_t& id)
{
    reader.readLong(id);
    if (!reader.isGood()) {
        commandDoor().refuse("command " + std::to_string(code) + " without a parameter id: dropped");
        return false;
    }
    if (id < 0 || id > kMaxId) {
        commandDoor().refuse("command " + std::to_string(code) + ": parameter id " + std::to_string(id) +
                             " out of range");
        return false;
    }
    return true;
}

void CParameterController::handleCommand(BTI::ITypedReader& reader)
{
    std::int32_t code = 0;
    reader.readLong(code);
    if (!reader.isGood()) {
        commandDoor().refuse("empty command: dropped");
        return;
    }
    std::int32_t id = 0;
    switch (code) {
    case kListen:
        if (readId(reader, code, id)) {
            traceText(TCSI::kInfo, "Start listen Parameter " + std::to_string(id));
            startListening(id);
        }
        return;
    case kStopListen:
        if (readId(reader, code, id)) {
            traceText(TCSI::kInfo, "Stop listen Parameter " + std::to_string(id));
            setListening(id, false);
        }
        return;
    case kChange: {
        if (!readId(reader, code, id)) {
            return;
        }
        std::int32_t value = 0;
        reader.readLong(value);
        if (!reader.isGood()) {
            commandDoor().refuse("command 3 without a value: dropped");
            return;
        }
        traceText(TCSI::kInfo, "Change Parameter " + std::to_string(id) + " to Value " + std::to_string(value));
        changeParameter(id, value);
        return;
    }
    case kSave: {
        std::int32_t number = 0;
        reader.readLong(number);
        if (!reader.isGood()) {
            commandDoor().refuse("command 5 without its number: dropped");
            return;
        }
        traceText(TCSI::kInfo, "Save Parameter " + std::to_string(number));
        sendMsgPARSaveParameterSettings();
        return;
    }
    default:
        commandDoor().refuse("unknown command " + std::to_string(code));
        return;
    }
}

void CParameterController::changeParameter(std::int32_t id, std::int32_t value)
{
    static TCSI::COutsideDoor door(TCSI::Channel::PAC, "Host parameter change");
    if (PARI::countChangeParameterReceivers(id) == 0) {
        door.refuse(PARI::COutsideParameterValue::describeId(id) + ": no owner takes it");
    } else {
        const PARI::CVariantRef given(new PARI::CVariant(value));
        const PARI::CVariantRef checked = PARI::COutsideParameterValue::admit(door, id, given.get());
        if (!checked.isNull()) {
            // The owner's broadcast tells a listening host the new value; what
            // the owner did is looked at once it has let the request go.
            auto pending = std::make_shared<SPendingAnswer>();
            pending->id = id;
            pending->requested = checked;
            pending->broadcastsBefore = m_broadcastsSent[id];
            pending->hostsLost = m_hostsLost;
            const std::shared_ptr<CAnswerBox> box = m_answerBox;
            if (sendMsgPARChangeParameter(
                    PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), checked->clone())),
                    [box, pending] { box->handled(pending); })) {
                return;
            }
            // The owner may be gone since it was counted.
            pending->settled.store(true);
            door.refuse(PARI::COutsideParameterValue::describeId(id) + ": no owner takes it");
        }
    }
    // The host hears the value the parameter keeps, whether it listens to
    // the id or not.
    sendHeldValue(id);
}

void CParameterController::sendHeldValue(std::int32_t id)
{
    // The protocol has no refusal of its own; a parameter without a value
    // is answered with none ("4 <id> ").
    const PARI::CParameterRef kept = PARI::getParameter(id);
    const PARI::CVariant* keptValue = kept ? kept->getValue(PARI::kLayerTemp, true) : nullptr;
    if (keptValue == nullptr || keptValue->isNull()) {
        sendText("4 " + std::to_string(id) + " ");
        return;
    }
    sendNotification(kept);
}

void CParameterController::startListening(std::int32_t id)
{
    setListening(id, true);
    PARI::CParameterRef parameter = PARI::getParameter(id);
    sendNotification(parameter);
}

bool CParameterController::formatNotification(const PARI::CParameter& parameter, std::string& text)
{
    const std::int32_t id = parameter.getId();
    const PARI::CVariant* value = parameter.getValue(PARI::kLayerTemp, true);
    if (value != nullptr && value->isLong()) {
        text = "4 " + std::to_string(id) + " " + std::to_string(value->getLong());
        return true;
    }
    if (value != nullptr && value->isBool()) {
        text = "4 " + std::to_string(id) + (value->getBool() ? " 1" : " 0");
        return true;
    }
    if (value != nullptr && value->isFloat()) {
        text = floatNotification(id, static_cast<double>(value->getFloat()));
        return true;
    }
    if (value != nullptr && value->isString()) {
        text = "4 " + std::to_string(id) + " " + value->getString();
        // The binary string carries a 16-bit length.
        if (text.size() <= std::numeric_limits<std::uint16_t>::max()) {
            return true;
        }
        notificationDoor(TCSI::kError).tell("Parameter " + std::to_string(id) + " is too long -> not sent!");
    } else if (value == nullptr || value->isNull()) {
        notificationDoor(TCSI::kWarning).tell("Parameter " + std::to_string(id) + " is Null -> not sent!");
    }
    notificationDoor(TCSI::kError).tell("Parameter Type is not supported!");
    return false;
}

void CParameterController::sendNotification(const PARI::CParameterRef& parameter)
{
    if (!parameter) {
        return;
    }
    SPDI::IProtokollPort* const port = m_channel.getPort();
    TCSI::check(port != nullptr, "CParameterController", 260);
    if (port == nullptr) {
        return;
    }
    std::string text;
    if (formatNotification(*parameter, text)) {
        sendText(text);
    }
}

void CParameterController::sendText(const std::string& text)
{
    SPDI::IProtokollPort* const port = m_channel.getPort();
    if (port == nullptr) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    port->createWriter(writer);
    TCSI::check(static_cast<bool>(writer), "CParameterController", 270);
    if (!writer) {
        return;
    }
    writer->writeString(text);
    traceText(TCSI::kInfo, "Send " + text);
}

}  // namespace PAC
