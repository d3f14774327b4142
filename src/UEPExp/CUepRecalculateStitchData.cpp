#include "UEPExp/CUepRecalculateStitchData.h"

#include "MSBI/CEbyStitchData.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace UEPExp {

namespace {

// Process-wide: every request of every design has an id of its own.
std::int32_t g_nextRequestId = 1;

}  // namespace

CUepRecalculateStitchData::CUepRecalculateStitchData(OMThread* context) : m_context(context)
{
}

CUepRecalculateStitchData::~CUepRecalculateStitchData()
{
    releaseResult();
}

UEPI::IUepStopWorkCB* CUepRecalculateStitchData::requestRecalculation(UEPI::IStitchIterator& /*stitches*/,
                                                                      float /*scaleX*/, float /*scaleY*/,
                                                                      const UEPI::CRecalculationSettings& /*settings*/,
                                                                      UEPI::IUepProgressCB* callback)
{
    releaseResult();
    stopWork();
    m_currentRequestId = g_nextRequestId++;
    m_callback = callback;
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault,
                "CUepRecalculateStitchData: request " + std::to_string(m_currentRequestId) +
                    " waits, no recalculation processor is bound");
    return this;
}

void CUepRecalculateStitchData::stopWork()
{
    if (m_currentRequestId == 0) {
        return;
    }
    UEPI::IUepProgressCB* callback = m_callback;
    m_callback = nullptr;
    m_currentRequestId = 0;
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
    stopWork();
    delete this;
}

void CUepRecalculateStitchData::onProgress(std::int32_t requestId, std::int32_t percent)
{
    if (requestId == 0 || requestId != m_currentRequestId || m_callback == nullptr) {
        return;
    }
    m_callback->progress(percent);
}

void CUepRecalculateStitchData::onResult(std::int32_t requestId, MSBI::CEbyStitchData* data)
{
    if (requestId == 0 || requestId != m_currentRequestId) {
        return;
    }
    releaseResult();
    m_result = data;
    if (m_result != nullptr) {
        m_result->addRef();
    }
    UEPI::IUepProgressCB* callback = m_callback;
    m_callback = nullptr;
    m_currentRequestId = 0;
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

}  // namespace UEPExp
