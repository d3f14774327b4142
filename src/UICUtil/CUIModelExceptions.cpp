#include "UICUtil/CUIModelExceptions.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFBitmapProviderCache.h"

#include <cstring>
#include <iterator>
#include <string>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelExceptionsSource = "CUIModelExceptions";

}  // namespace

CUIModelExceptions::CException::CException(std::int32_t code, std::int32_t severity, const char* text)
    : UIF::CUIFSimpleTextPresentationModel(m_text, false), m_code(code), m_severity(severity)
{
    // Filled here: the provider only keeps where the text is.
    std::memset(m_text, 0, sizeof(m_text));
    if (text != nullptr) {
        std::strncpy(m_text, text, kMaxTextLength);
    }
}

CUIModelExceptions::CActionConfirmOK::CActionConfirmOK(CUIModelExceptions* model) : m_model(model)
{
    VXK_CHECK(model != nullptr, kCUIModelExceptionsSource, kAssertNoModel);
}

void CUIModelExceptions::CActionConfirmOK::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->acknowledgeAll();
    }
}

CUIModelExceptions::CUIModelExceptions(OMThread* thread) : IUIReactiveAndMsgHandler(thread, "CUIModelExceptions")
{
}

CUIModelExceptions::~CUIModelExceptions()
{
    stopDispatching();
    leaveBus();
    releaseAll();
    if (m_okAction != nullptr) {
        m_okAction->release();
        m_okAction = nullptr;
    }
}

void* CUIModelExceptions::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CUIModelExceptions::operator delete(CUIModelExceptions* object, std::destroying_delete_t)
{
    OMReactive::destroy(object);
}

void CUIModelExceptions::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

bool CUIModelExceptions::isReady()
{
    if (m_okAction == nullptr) {
        m_okAction = new CActionConfirmOK(this);
        m_okAction->retain();
    }
    return true;
}

void CUIModelExceptions::initializeStep(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIModelExceptions::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIModelExceptions::terminateThings()
{
    IUIReactiveAndMsgHandler::terminateThings();
    if (m_okAction != nullptr) {
        m_okAction->release();
        m_okAction = nullptr;
    }
}

bool CUIModelExceptions::isListed(std::int32_t code)
{
    switch (code) {
    case kCodeConditionViolation:
    case kCodeThreadBreak:
    case kCodeThreadRunOut:
    case kCodeMainDriveBlocked:
    case kCodeLowMemory:
        return false;
    default:
        return true;
    }
}

void CUIModelExceptions::onMsgEXMThrowException(const EXMI::CMsgEXMThrowException& message)
{
    const std::int32_t code = message.getId();
    if (code == kCodeLowMemory) {
        onLowMemory();
        return;
    }
    if (!isListed(code)) {
        return;
    }
    if (m_pending.size() >= kMaxPending) {
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kWarning, TCSI::kDefault,
                    "CUIModelExceptions: " + std::to_string(kMaxPending) + " exceptions wait already, exception " +
                        std::to_string(code) + " is dropped");
        return;
    }
    auto* entry = new CException(code, message.getSeverity(), message.getInfo().c_str());
    entry->retain();
    m_pending.push_back(entry);
    notifyObservers();
}

void CUIModelExceptions::onLowMemory()
{
    // Every visible picture is decoded again on the next drawing pass.
    UIF::bitmapCache().releaseAllBitmaps(true);
    sendMsgUICMessageBoxShow(kLowMemoryBoxType, kLowMemoryPage);
}

void CUIModelExceptions::acknowledgeAll()
{
    releaseAll();
    notifyObservers();
}

void CUIModelExceptions::releaseAll()
{
    std::list<CException*> gone;
    gone.swap(m_pending);
    for (CException* entry : gone) {
        entry->release();
    }
}

UIF::CUIFPresentationModel* CUIModelExceptions::itemModel(float index)
{
    if (index < 1.0f || index > static_cast<float>(m_pending.size())) {
        return nullptr;
    }
    auto it = m_pending.begin();
    std::advance(it, static_cast<std::size_t>(index) - 1);
    return *it;
}

}  // namespace UICUtil
