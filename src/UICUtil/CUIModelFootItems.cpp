#include "UICUtil/CUIModelFootItems.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UICUtil {

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The attached foot is a foot, not a family.
bool attachedIsFoot(std::optional<std::string>& attached)
{
    attached = footParameterText(CUIModelFoot::kNameId);
    return attached && !startsWith(*attached, CUIModelFoot::kFamilyPrefix);
}

template <typename T> void releaseHeld(T*& held)
{
    if (held != nullptr) {
        held->release();
        held = nullptr;
    }
}

UIF::IUIFTextProvider* newText(const std::string& text)
{
    auto* provider = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
    provider->retain();
    return provider;
}

}  // namespace

void CUIModelFoot::CModelSmileyFilter::setValue(float value)
{
    const bool on = value > 0.0f;
    if (on != m_on) {
        m_on = on;
        notifyObservers();
    }
}

CUIModelFoot::CFootItemModel::CFootItemModel(const std::string& name)
    : m_name(name),
      m_parameter(new PARI::CParameter(static_cast<std::uint16_t>(kNameId), new PARI::CVariant(name))),
      m_helpPage(std::string(kPicturePrefix) + name)
{
}

CUIModelFoot::CFootItemModel::~CFootItemModel()
{
    releaseHeld(m_picture);
    releaseHeld(m_text);
}

float CUIModelFoot::CFootItemModel::value()
{
    if (!isSuitableFoot(m_parameter)) {
        return 0.0f;
    }
    return isSelected() ? 2.0f : 1.0f;
}

bool CUIModelFoot::CFootItemModel::isSelected()
{
    const std::optional<std::string> attached = footParameterText(kNameId);
    return attached && *attached == m_name;
}

UIF::IUIFBitmapProvider* CUIModelFoot::CFootItemModel::bitmapProvider()
{
    if (!m_pictureAsked) {
        m_pictureAsked = true;
        m_picture = createFootBitmapProvider(kPicturePrefix + m_name);
    }
    return m_picture;
}

UIF::IUIFTextProvider* CUIModelFoot::CFootItemModel::textProvider()
{
    if (bitmapProvider() != nullptr) {
        return nullptr;
    }
    if (m_text == nullptr) {
        m_text = newText(m_name);
    }
    return m_text;
}

CUIModelFoot::CModelRealFoot::CModelRealFoot()
{
    setListening(kNameId, true);
    setListening(kRecommendationId, true);
    m_shownName = CUIModelFoot::getInstance()->realFootName();
}

CUIModelFoot::CModelRealFoot::~CModelRealFoot()
{
    releaseProviders();
}

void CUIModelFoot::CModelRealFoot::releaseProviders()
{
    releaseHeld(m_picture);
    releaseHeld(m_text);
    m_pictureAsked = false;
}

UIF::IUIFBitmapProvider* CUIModelFoot::CModelRealFoot::bitmapProvider()
{
    if (m_pictureAsked) {
        return m_picture;
    }
    m_pictureAsked = true;
    const std::string name = kBigPicturePrefix + CUIModelFoot::getInstance()->realFootName();
    m_picture = createFootBitmapProvider(name);
    if (m_picture == nullptr) {
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kProcessing, "Foot '" + name + "' not found!");
        m_picture = createFootBitmapProvider(std::string(kBigPicturePrefix) + kDefaultFoot);
    }
    return m_picture;
}

UIF::IUIFTextProvider* CUIModelFoot::CModelRealFoot::textProvider()
{
    if (m_text == nullptr) {
        m_text = newText(withoutTrailingN(CUIModelFoot::getInstance()->realFootName()));
    }
    return m_text;
}

bool CUIModelFoot::CModelRealFoot::isSelected()
{
    std::optional<std::string> attached;
    return attachedIsFoot(attached);
}

void CUIModelFoot::CModelRealFoot::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    const std::string name = CUIModelFoot::getInstance()->realFootName();
    if (name != m_shownName) {
        m_shownName = name;
        releaseProviders();
    }
    notifyObservers();
}

CUIModelFoot::CModelRecommendedFoot::CModelRecommendedFoot()
{
    setListening(kNameId, true);
    setListening(kRecommendationId, true);
}

CUIModelFoot::CModelRecommendedFoot::~CModelRecommendedFoot()
{
    releaseProviders();
}

void CUIModelFoot::CModelRecommendedFoot::releaseProviders()
{
    releaseHeld(m_picture);
    releaseHeld(m_text);
    m_pictureAsked = false;
}

UIF::IUIFBitmapProvider* CUIModelFoot::CModelRecommendedFoot::bitmapProvider()
{
    if (!m_pictureAsked) {
        m_pictureAsked = true;
        const std::string name = CUIModelFoot::getInstance()->recommendedFootName();
        m_picture = name.empty() ? nullptr : createFootBitmapProvider(kPicturePrefix + name);
    }
    return m_picture;
}

UIF::IUIFTextProvider* CUIModelFoot::CModelRecommendedFoot::textProvider()
{
    if (m_text == nullptr) {
        m_text = newText(withoutTrailingN(CUIModelFoot::getInstance()->recommendedFootName()));
    }
    return m_text;
}

const char* CUIModelFoot::CModelRecommendedFoot::helpPage()
{
    m_helpPage = kPicturePrefix + CUIModelFoot::getInstance()->recommendedFootName();
    return m_helpPage.c_str();
}

bool CUIModelFoot::CModelRecommendedFoot::isSelected()
{
    std::optional<std::string> attached;
    return attachedIsFoot(attached) && *attached == CUIModelFoot::getInstance()->recommendedFootName();
}

void CUIModelFoot::CModelRecommendedFoot::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    releaseProviders();
    notifyObservers();
}

void CUIModelFoot::CActionSelectRecommendedFoot::run(float /*context*/)
{
    const std::optional<std::string> recommendation = footParameterText(kRecommendationId);
    if (!recommendation) {
        return;
    }
    const std::string name = CUIModelFoot::getInstance()->resolveFootName(*recommendation);
    const std::optional<std::string> attached = footParameterText(kNameId);
    if (attached && *attached == name) {
        sendMsgPARChangeParameter(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(kRecognizedId), new PARI::CVariant(false))));
        return;
    }
    sendMsgPARChangeParameter(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kNameId), new PARI::CVariant(name))));
}

}  // namespace UICUtil
