/*
 * Shows message boxes requested by two sources, the user interface messages and the message bus,
 * and sends each source its own kind of result. Both put their boxes into m_kitCalls, which runs
 * them later, and share its limit of waiting boxes. Requests from the user interface also have a
 * record in m_records, through which a close request can reach a waiting or shown box.
 * m_closedCount is the number of records marked closed but not yet erased, so each path that
 * erases a closed record must lower it.
 */
#include "UICUtil/CUIMsgBusMsgBox.h"

#include "UICUtil/IUIWinMsgBox.h"
#include "UICUtil/UICUtilEvents.h"

#include "MSBI/CMsgUIMessageBox.h"
#include "MSBI/CMsgUIMessageBoxResult.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "MSGI/CMsgRef.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/CUIConfirmationToken.h"

#include <algorithm>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kCUIMsgBusMsgBoxSource = "CUIMsgBusMsgBox";
constexpr std::int32_t kLineRefused = 201;
constexpr std::int32_t kLineUnknownKind = 109;
constexpr std::int32_t kBusKindNotice = 0;
constexpr std::int32_t kBusKindQuestion = 1;
constexpr std::int32_t kTypeInformation = 0;
constexpr std::int32_t kTypeQuestion = 2;

}  // namespace

CUIMsgBusMsgBox::CUIMsgBusMsgBox(OMThread* thread) : IUIReactiveAndMsgHandler(thread, "CUIMsgBusMsgBox")
{
}

CUIMsgBusMsgBox::~CUIMsgBusMsgBox()
{
    stopDispatching();
    leaveBus();
}

void CUIMsgBusMsgBox::initializeStep(UICI::CUIConfirmationToken* token)
{
    setAcceptedId(MSBI::CMsgUIMessageBox::kId, true);
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIMsgBusMsgBox::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

// Takes back the requests that onMsgUICMessageBoxShow posted to this object; their record already
// exists, so only the showing is left to arrange.
bool CUIMsgBusMsgBox::handleWhileReady(const OMEvent& event)
{
    if (event.getId() == evUICUtilMessageBoxShowId) {
        postPendingBox(static_cast<const evUICUtilMessageBoxShow&>(event).message());
        return true;
    }
    return IUIReactiveAndMsgHandler::handleWhileReady(event);
}

// Request type 1 has no case of its own and gives box type 0, like any unknown type.
std::int32_t CUIMsgBusMsgBox::boxTypeOfRequest(std::int32_t requestType)
{
    switch (requestType) {
    case 0:
        return 9;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 10;
    default:
        return 0;
    }
}

void CUIMsgBusMsgBox::onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message)
{
    // The record is added before anything is posted, so a close request that arrives while the box
    // still waits finds it.
    m_records.push_back(SRecord{false, false, static_cast<std::int32_t>(message.getSequenceNumber()), nullptr});
    // While a closed record is still to be erased, the new request takes the way through the event
    // queue and reaches postPendingBox from handleWhileReady.
    if (m_closedCount == 0) {
        postPendingBox(message);
        return;
    }
    IUIReactive::post(new evUICUtilMessageBoxShow(message), kCUIMsgBusMsgBoxSource, kLineRefused);
}

void CUIMsgBusMsgBox::postPendingBox(const UICI::CMsgUICMessageBoxShow& message)
{
    const auto boxId = static_cast<std::int32_t>(message.getSequenceNumber());
    if (roomForABox(boxId)) {
        // The call runs after this method has returned, so the lambda carries a counted reference
        // to the message instead of the plain one.
        MSGI::CMsgRef request(&message);
        const bool posted = m_kitCalls.post(
            [this, request] { showPendingBox(static_cast<const UICI::CMsgUICMessageBoxShow&>(*request)); });
        if (posted) {
            return;
        }
    }
    // No kit to show it in, or too many boxes waiting: the request ends
    // unanswered, as one closed early.
    const auto record =
        std::find_if(m_records.begin(), m_records.end(), [boxId](const SRecord& one) { return one.boxId == boxId; });
    if (record != m_records.end()) {
        if (record->closed) {
            --m_closedCount;
        }
        m_records.erase(record);
    }
}

void CUIMsgBusMsgBox::showPendingBox(const UICI::CMsgUICMessageBoxShow& message)
{
    const std::int32_t boxType = boxTypeOfRequest(message.getBoxType());
    const auto boxId = static_cast<std::int32_t>(message.getSequenceNumber());
    const auto record =
        std::find_if(m_records.begin(), m_records.end(), [boxId](const SRecord& one) { return one.boxId == boxId; });
    if (record == m_records.end()) {
        return;
    }
    // Closed while still waiting: no box appears and no result is sent, only the count and the
    // record are cleaned up.
    if (record->closed) {
        --m_closedCount;
    } else {
        // The list keeps the record's place while further requests come and go.
        const std::int32_t answer = IUIWinMsgBox::show(boxType, message.getText().c_str(), {}, &record->box, "");
        // The box pointer is valid only while show runs; cleared here, it keeps a close request
        // from touching a box that has ended.
        record->box = nullptr;
        // One box, one answer: a box a close request ended was answered then.
        if (!record->answered) {
            sendMsgUICMessageBoxResult(boxId, answer == IUIWinMsgBox::kConfirmed ? 1 : 0);
        }
        // Looked at again because a close request can mark the record while show is waiting for
        // the answer.
        if (record->closed) {
            --m_closedCount;
        }
    }
    m_records.erase(record);
}

// Box id 0 closes all recorded boxes, any other id the first match. For a shown box 7, the record
// is marked, the count goes to 1 and result 0 is sent at once; when show returns, showPendingBox
// sees the answered mark, sends nothing, lowers the count to 0 and erases the record.
void CUIMsgBusMsgBox::onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& message)
{
    const std::int32_t boxId = message.getBoxId();
    for (SRecord& record : m_records) {
        if (boxId != 0 && boxId != record.boxId) {
            continue;
        }
        // A second close request for the same box must not raise the count again, since it is
        // lowered only once per record.
        if (!record.closed) {
            record.closed = true;
            ++m_closedCount;
        }
        if (record.box != nullptr && record.box->isShown()) {
            record.box->closeWithResult(IUIWinMsgBox::kNotConfirmed);
            if (!record.answered) {
                record.answered = true;
                sendMsgUICMessageBoxResult(record.boxId, 0);
            }
        }
        if (boxId != 0) {
            break;
        }
    }
}

void CUIMsgBusMsgBox::onMsgUIMessageBox(const MSBI::CMsgUIMessageBox& message)
{
    std::int32_t boxType = kTypeInformation;
    if (message.getKind() == kBusKindQuestion) {
        boxType = kTypeQuestion;
    } else if (message.getKind() != kBusKindNotice) {
        ::assertionFailed(kCUIMsgBusMsgBoxSource, kLineUnknownKind);
    }
    // A help page takes the place of the text, which is then ignored: page "abc" becomes the help
    // prefix followed by "abc.htm".
    std::string text =
        message.getHelpPage().empty() ? message.getText() : CUIModelText::kHelpPrefix + message.getHelpPage() + ".htm";
    const std::int32_t boxId = message.getBoxId();
    // Room is tested first, so the text is moved into the call only when there is some. A refused
    // box is answered at once with 1, the same as one not confirmed.
    if (!roomForABox(boxId) ||
        !m_kitCalls.post([this, boxType, text = std::move(text), boxId] { showBusBox(boxType, text, boxId); })) {
        sendOnBus(new MSBI::CMsgUIMessageBoxResult(1, boxId));
    }
}

bool CUIMsgBusMsgBox::roomForABox(std::int32_t boxId) const
{
    // Requests of both sources count here. The test comes before posting, so the last free place
    // can still be used.
    if (m_kitCalls.pendingCount() < kMaxWaitingBoxes) {
        return true;
    }
    TCSI::trace(TCSI::Channel::UICUtil, TCSI::kWarning, TCSI::kDefault,
                "CUIMsgBusMsgBox: " + std::to_string(kMaxWaitingBoxes) + " boxes wait to be shown; box " +
                    std::to_string(boxId) + " refused");
    return false;
}

void CUIMsgBusMsgBox::showBusBox(std::int32_t boxType, const std::string& text, std::int32_t boxId)
{
    // No box pointer is kept and no record exists, so close requests do not reach boxes from the
    // bus.
    const std::int32_t answer = IUIWinMsgBox::show(boxType, text.c_str(), {}, nullptr, "");
    // The bus codes run opposite to the user interface result: 0 means confirmed and 1 not
    // confirmed.
    sendOnBus(new MSBI::CMsgUIMessageBoxResult(answer == IUIWinMsgBox::kConfirmed ? 0 : 1, boxId));
}

void CUIMsgBusMsgBox::sendOnBus(MSBI::IMsg* message)
{
    // The reference held across the send lets the message be released here in either case, also
    // when there is no manager or no bus and the result is dropped.
    message->addRef();
    MSBI::IMsgBusMGR* const manager = MSBI::IMsgBusMGR::getInstance();
    if (MSBI::IMsgBus* const bus = manager != nullptr ? manager->getMsgBus() : nullptr) {
        bus->send(message);
    }
    message->release();
}

}  // namespace UICUtil
