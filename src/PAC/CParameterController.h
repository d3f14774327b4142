// The parameter controller: serves the parameter protocol of host-link channel 1 on the PAC thread.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "SPDI/CChannelRegistration.h"
#include "SPDI/IProtokollCB.h"
#include "MMU/CGenericRcPtr.h"
#include "oxf/OMReactive.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMProtected.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace BTI {
class ITypedReader;
}

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace PAC {

class CParameterController;

// The one leaf state: takes the three channel events.
class CParameterController_initialized : public OMOwnedState<CParameterController> {
public:
    CParameterController_initialized(CParameterController& owner, OMState& parent);

    bool handle(const OMEvent& event) override;
};

// Host messages on channel 1 carry one command each, its numbers 32-bit
// little-endian: 1 id (listen, and the notification at once), 2 id (stop
// listening), 3 id value (change request), 5 n (save settings). A command
// whose numbers are incomplete or whose id lies outside the store's ids is
// dropped with an Error line, as is an unknown code. Notifications go back
// as one string each: "4 <id> <effective value>". The protocol has no
// refusal of its own: a change that does not end with the value the host
// asked for is answered with the notification of the value the parameter
// holds ("4 <id> " when it has none), listened to or not. That is a value
// the door of outside values refuses (`PARI::COutsideParameterValue`), one
// no owner takes, and one the owner declines, clamps or leaves: the answer
// goes out once the owner has handled the request, unless its broadcast
// told the listening host already. A change applied as asked is told by the
// owner's broadcast, to a host that listens. The Error lines of bad
// commands and of values that cannot be sent are written at most once a
// second, with a count.
//
// The broadcasts of listened parameters are taken on the sending threads and
// kept, each change in the order they came, until the PAC thread sends them
// (one notice waits at most): a host that listens to every id while the
// machine sews, or whose requests make owners publish whole sets, never fills
// the PAC thread's queue, and every change is told. The next host request
// waits while more than a quarter of `kKeptChanges` waits, so a host's own
// changes are each told however fast it sends them. Only when the machine
// changes listened values faster than the host link takes them and
// `kKeptChanges` wait, a change of an id that waits already takes the place of
// its newest waiting value: each id is still told in order and ends with its
// latest value, and a Warning line (once a second at most) counts the values
// passed over.
//
// Made on the PAC thread (its receivers bind to it); the host link's
// callbacks only post events to it.
class CParameterController : public OMReactive,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                             public SPDI::IProtokollCB,
                             public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    static constexpr std::uint8_t kChannelId = 1;
    static constexpr std::int32_t kListen = 1;
    static constexpr std::int32_t kStopListen = 2;
    static constexpr std::int32_t kChange = 3;
    static constexpr std::int32_t kSave = 5;
    // The highest id of the store's listener lists.
    static constexpr std::int32_t kMaxId = 868;
    // The changes kept for the host before a change of an id that waits
    // takes the place of its newest value: a quarter of the host link's
    // datagrams, one notice each.
    static constexpr std::size_t kKeptChanges = 256;

    explicit CParameterController(OMThread* thread);
    ~CParameterController() override;

    CParameterController(const CParameterController&) = delete;
    CParameterController& operator=(const CParameterController&) = delete;

    // Trace lines name the receiver by its class.
    const char* getClassName() const override { return "CParameterController"; }

    // Registers channel 1 with the host-link manager (the installed one, or
    // `manager`) and keeps the port; false without a manager or when no
    // context took the channel.
    bool registerChannel();
    bool registerChannel(SPDI::ISerialProtokollMGR* manager);
    // Asserts without a port; unregisters and deletes it.
    void unregisterChannel();
    bool hasPort() const { return m_channel.getPort() != nullptr; }

    // SPDI::IProtokollCB, on the host link's threads.
    void protokollConnectionFailed() override;
    // The host link was lost: the same as a failed connection.
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

    // CMsgPARParameterChangedReceiver
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // The steps of the state machine, on the PAC thread.
    void processReceived();
    void noteSent();
    // Sends the kept changes of the ids still listened to, then the answers
    // of the change requests their owners have handled since.
    void sendChanged();
    void handleCommand(BTI::ITypedReader& reader);
    // Command 3: the value passes the door of outside parameter values and
    // goes to the id's owner; a refused value, or one no owner takes, is
    // answered at once with the notification of the value the parameter
    // keeps, a request the owner handled as described above.
    void changeParameter(std::int32_t id, std::int32_t value);
    void startListening(std::int32_t id);
    void stopListeningAll();
    void sendNotification(const PARI::CParameterRef& parameter);
    // The notification of the value `id` holds now, "4 <id> " without one.
    void sendHeldValue(std::int32_t id);
    // One notification text to the host.
    void sendText(const std::string& text);

    // The notification text of `parameter`, or false (with the trace lines)
    // when its effective value is not sent.
    static bool formatNotification(const PARI::CParameter& parameter, std::string& text);

private:
    struct SPendingAnswer;
    class CAnswerBox;

    // Reads an id of the store; false (Error line) when it is missing or out of range.
    static bool readId(BTI::ITypedReader& reader, std::int32_t code, std::int32_t& id);

    // Takes a broadcast on the sending thread: keeps it and posts the notice.
    void keepChanged(const PARI::CParameterRef& parameter);
    // Takes a handled change request on the owner's thread: keeps it and posts the notice.
    void keepAnswer(const std::shared_ptr<SPendingAnswer>& answer);
    void postChangedNotice();
    void dropChanged();
    void answer(const SPendingAnswer& answer);

    CParameterController_initialized m_initialized;
    SPDI::CChannelRegistration m_channel;
    OMProtected m_changedLock;
    // The changes since the last send, in the order they came.
    std::vector<PARI::CParameterRef> m_changed;
    // Where the newest entry of an id is in `m_changed`, or -1.
    std::array<std::int32_t, kMaxId + 1> m_changedAt{};
    // The changes that took the place of a waiting one since the last send.
    std::uint32_t m_passedOver{0};
    // The size of `m_changed`, for the PAC thread's look before it serves the host.
    std::atomic<std::size_t> m_changedCount{0};
    // The change requests their owners have handled, in that order.
    std::vector<std::shared_ptr<SPendingAnswer>> m_answers;
    std::atomic<bool> m_changedNoticeWaiting{false};
    // Where the owners' threads hand handled requests in while the controller lives.
    std::shared_ptr<CAnswerBox> m_answerBox;
    // On the PAC thread: the broadcasts sent of each id, and the hosts lost,
    // so an answer knows whether the listening host heard the owner since
    // its request and whether it is still the same host's.
    std::array<std::uint32_t, kMaxId + 1> m_broadcastsSent{};
    std::uint32_t m_hostsLost{0};
};

}  // namespace PAC
