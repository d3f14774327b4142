#include "UEPExp/CUepRecalculateStitchData.h"

#include "MSBI/CEbyStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchDataAbort.h"
#include "MSBI/CMsgEbyRecalculateStitchDataProgress.h"
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/IStitchIterator.h"

#include <cstdint>
#include <string>

namespace UEPExp {

namespace {

// Process-wide: every request of every design has an id of its own.
std::atomic<std::int32_t> g_nextRequestId{1};
MSBI::CMsgEbyRecalculateStitchData* g_collectingRequest = nullptr;

// The processor names a request by a reference that carries its id.
std::int32_t requestIdOf(const void* reference)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(reference));
}

MSBI::IMsgBus* messageBus()
{
    MSBI::IMsgBusMGR* manager = MSBI::IMsgBusMGR::getInstance();
    return manager != nullptr ? manager->getMsgBus() : nullptr;
}

// The bus takes its own reference; ours goes at once.
void sendOnBus(MSBI::IMsg* message)
{
    message->addRef();
    if (MSBI::IMsgBus* bus = messageBus(); bus != nullptr) {
        bus->send(message);
    } else {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    std::string("CUepRecalculateStitchData: no message bus, ") + message->getName() + " not sent");
    }
    message->release();
}

}  // namespace

CUepRecalculateStitchData::CUepRecalculateStitchData(OMThread* context) : MSBI::CMsgBusClient(context)
{
}

CUepRecalculateStitchData::~CUepRecalculateStitchData()
{
    releaseResult();
}

bool CUepRecalculateStitchData::startListening()
{
    if (m_listening) {
        return true;
    }
    setAcceptedId(MSBI::CMsgEbyRecalculateStitchDataResult::kId, true);
    setAcceptedId(MSBI::CMsgEbyRecalculateStitchDataProgress::kId, true);
    if (messageBus() == nullptr) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "CUepRecalculateStitchData: no message bus to hear the stitch processor on");
        return false;
    }
    m_listening = true;
    subscribe(0);
    return true;
}

UEPI::IUepStopWorkCB* CUepRecalculateStitchData::requestRecalculation(UEPI::IStitchIterator& stitches, float scaleX,
                                                                      float scaleY,
                                                                      const UEPI::CRecalculationSettings& settings,
                                                                      UEPI::IUepProgressCB* callback)
{
    releaseResult();
    startListening();
    stopWork();
    const std::int32_t requestId = g_nextRequestId.fetch_add(1);
    m_callback = callback;

    // The block has room for the stitches the iterator counts, and takes no more.
    const std::int32_t count = stitches.getCount();
    auto* data = new MSBI::CEbyStitchData(count > 0 ? static_cast<std::size_t>(count) : 0U);
    data->addRef();
    auto& records = data->getRecords();
    std::size_t filled = 0;
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    std::int32_t kind = 0;
    stitches.reset();
    while (stitches.nextDelta(dx, dy, kind)) {
        if (filled >= records.size()) {
            TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                        "CUepRecalculateStitchData: more steps than stitches, the rest is left out");
            break;
        }
        records[filled++] = {static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(dy),
                             static_cast<std::uint8_t>(kind)};
    }
    records.resize(filled);

    MSBI::CMsgEbyRecalculateStitchData::SItem item;
    item.requestValue = requestId;
    item.stitches = data;
    item.first[0] = settings.split != 0 ? settings.splitLength : 0.0F;
    item.first[1] = settings.densityFactor;
    item.second[0] = scaleX;
    item.second[1] = scaleY;
    m_currentRequestId.store(requestId);
    if (g_collectingRequest != nullptr) {
        g_collectingRequest->addItem(item);
    } else {
        auto* request = new MSBI::CMsgEbyRecalculateStitchData();
        request->addItem(item);
        sendOnBus(request);
    }
    data->release();
    return this;
}

void CUepRecalculateStitchData::stopWork()
{
    const std::int32_t requestId = m_currentRequestId.exchange(0);
    if (requestId == 0) {
        return;
    }
    sendOnBus(new MSBI::CMsgEbyRecalculateStitchDataAbort(requestId));
    UEPI::IUepProgressCB* callback = m_callback;
    m_callback = nullptr;
    releaseResult();
    if (callback != nullptr) {
        callback->finished(false);
    }
}

MSBI::CEbyStitchData* CUepRecalculateStitchData::takeResult()
{
    MSBI::CEbyStitchData* result = m_result;
    m_result = nullptr;
    return result;
}

void CUepRecalculateStitchData::releaseService()
{
    if (m_releasing) {
        return;
    }
    m_releasing = true;
    if (!m_listening) {
        stopWork();
        delete this;
        return;
    }
    stopWork();
    m_listening = false;
    if (messageBus() == nullptr) {
        // The bus has gone (the end of the program): nobody calls back.
        delete this;
        return;
    }
    // The bus calls `onUnsubscribed`, which ends the service.
    unsubscribe();
}

void CUepRecalculateStitchData::onUnsubscribed(bool /*removed*/)
{
    TCSI::check(!isSubscribed(), "CUepRecalculateStitchData", 3);
    if (!m_releasing) {
        return;
    }
    // The framework deletes it once no event of it is being taken.
    endBehavior(true);
}

bool CUepRecalculateStitchData::accepts(const MSBI::IMsg& message) const
{
    const std::int32_t current = m_currentRequestId.load();
    if (current == 0) {
        return false;
    }
    if (const auto* result = dynamic_cast<const MSBI::CMsgEbyRecalculateStitchDataResult*>(&message)) {
        return requestIdOf(result->getRequestReference()) == current;
    }
    if (const auto* progress = dynamic_cast<const MSBI::CMsgEbyRecalculateStitchDataProgress*>(&message)) {
        return requestIdOf(progress->getRequestReference()) == current;
    }
    return false;
}

void CUepRecalculateStitchData::onMsgEbyRecalculateStitchDataProgress(
    const MSBI::CMsgEbyRecalculateStitchDataProgress& message)
{
    onProgress(requestIdOf(message.getRequestReference()), message.getProgress());
}

void CUepRecalculateStitchData::onMsgEbyRecalculateStitchDataResult(
    const MSBI::CMsgEbyRecalculateStitchDataResult& message)
{
    onResult(requestIdOf(message.getRequestReference()), message.getResult());
}

void CUepRecalculateStitchData::onProgress(std::int32_t requestId, std::int32_t percent)
{
    if (requestId == 0 || requestId != m_currentRequestId.load() || m_callback == nullptr) {
        return;
    }
    m_callback->progress(percent);
}

void CUepRecalculateStitchData::onResult(std::int32_t requestId, MSBI::CEbyStitchData* data)
{
    if (requestId == 0 || requestId != m_currentRequestId.load()) {
        return;
    }
    releaseResult();
    m_result = data;
    if (m_result != nullptr) {
        m_result->addRef();
    }
    UEPI::IUepProgressCB* callback = m_callback;
    m_callback = nullptr;
    m_currentRequestId.store(0);
    if (callback != nullptr) {
        callback->finished(true);
    }
    // The callback has taken what it wanted.
    releaseResult();
}

void CUepRecalculateStitchData::releaseResult()
{
    if (m_result != nullptr) {
        m_result->release();
        m_result = nullptr;
    }
}

MSBI::CMsgEbyRecalculateStitchData* CUepRecalculateStitchData::getCollectingRequest()
{
    return g_collectingRequest;
}

void CUepRecalculateStitchData::setCollectingRequest(MSBI::CMsgEbyRecalculateStitchData* request)
{
    g_collectingRequest = request;
}

std::int32_t CUepRecalculateStitchData::peekNextRequestId()
{
    return g_nextRequestId.load();
}

}  // namespace UEPExp
