#include "UICSrc/CUICSrcModelFootControlPosition.h"

#include "OSSI/Assert.h"
#include "UICI/CUIConfirmationToken.h"

#include <utility>

namespace UICSrc {

namespace {

constexpr const char* kSource = "CUICSrcModelFootControlPosition";
constexpr std::int32_t kLineNoParameters = 35;

}  // namespace

CUICSrcModelFootControlPosition::CUICSrcModelFootControlPosition(UICI::CUIParameters* parameters)
    : m_parameters(parameters)
{
    VXK_CHECK(parameters != nullptr, kSource, kLineNoParameters);
}

CUICSrcModelFootControlPosition::~CUICSrcModelFootControlPosition()
{
    dropAdapter();
}

bool CUICSrcModelFootControlPosition::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUICSrcModelFootControlPosition::initialize(UICI::CUIConfirmationToken* token)
{
    if (m_adapter == nullptr && m_parameters != nullptr) {
        m_adapter = m_parameters->adapter(kFootControlPositionId);
        if (m_adapter != nullptr) {
            m_adapter->retain();
            m_adapter->addObserver(this);
        }
    }
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSrcModelFootControlPosition::deinitialize(UICI::CUIConfirmationToken* token)
{
    dropAdapter();
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICSrcModelFootControlPosition::terminate()
{
    dropAdapter();
    // May delete the object: the last step.
    m_reference.give(*this);
}

void CUICSrcModelFootControlPosition::dropAdapter()
{
    if (UICI::CUIParamAdapter* const adapter = std::exchange(m_adapter, nullptr)) {
        adapter->removeObserver(this);
        adapter->release();
    }
}

float CUICSrcModelFootControlPosition::value()
{
    if (m_adapter == nullptr) {
        return 0.0f;
    }
    const float position = m_adapter->value();
    return position < 0.0f ? 0.0f : position;
}

float CUICSrcModelFootControlPosition::maximum()
{
    return m_adapter != nullptr ? m_adapter->maximum() : 0.0f;
}

UIF::IUIFTextProvider* CUICSrcModelFootControlPosition::textProvider()
{
    if (m_adapter == nullptr || m_adapter->value() < 0.0f) {
        return nullptr;
    }
    return m_adapter->textProvider();
}

}  // namespace UICSrc
