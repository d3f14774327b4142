#include "UICUtil/CUIModelFoot.h"

#include "UICUtil/CUIModelFootItems.h"
#include "UICUtil/VectorParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UICI/CUIParamValues.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace UICUtil {

namespace {

CUIModelFoot* s_instance = nullptr;
// The run mode the list was last built for, shared by every instance.
std::int32_t s_lastRunMode = -1;

// The number a name begins with (0 without one); a run of digits beyond the
// 32-bit range sorts last.
std::int32_t leadingNumber(const std::string& name)
{
    std::int32_t number = 0;
    const char* const end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data(), end, number);
    if (error == std::errc::result_out_of_range) {
        return name.front() == '-' ? std::numeric_limits<std::int32_t>::min()
                                   : std::numeric_limits<std::int32_t>::max();
    }
    return error == std::errc() ? number : 0;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::int32_t currentRunMode()
{
    std::int32_t runMode = -1;
    std::int32_t subMode = -1;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    return runMode;
}

PARI::CParameterRef footParameter(const std::string& name)
{
    return PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(CUIModelFoot::kNameId), new PARI::CVariant(name)));
}

}  // namespace

std::optional<std::string> footParameterText(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return std::nullopt;
    }
    return valueText(*parameter->getValue());
}

std::string withoutTrailingN(const std::string& name)
{
    return !name.empty() && name.back() == 'N' ? name.substr(0, name.size() - 1) : name;
}

bool compareFootNames(const std::string& a, const std::string& b)
{
    const std::int32_t numberA = leadingNumber(a);
    const std::int32_t numberB = leadingNumber(b);
    if (numberA != numberB) {
        return numberA < numberB;
    }
    return a < b;
}

bool isSuitableFoot(const PARI::CParameterRef& foot)
{
    const std::optional<std::string> recommendation = footParameterText(CUIModelFoot::kRecommendationId);
    if (!PARI::isParameterValueSet(foot) || !recommendation) {
        return true;
    }
    const std::string name = withoutTrailingN(valueText(*foot->getValue()));
    if (name == *recommendation) {
        return true;
    }
    const std::optional<std::string> alternatives = footParameterText(CUIModelFoot::kAlternativesId);
    if (!alternatives) {
        return false;
    }
    std::size_t start = 0;
    while (start <= alternatives->size()) {
        const std::size_t comma = std::min(alternatives->find(',', start), alternatives->size());
        if (trimBlanks(alternatives->substr(start, comma - start)) == name) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

UIF::CUIFLoadableBitmapProvider* createFootBitmapProvider(const std::string& name)
{
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    if (factory == nullptr || name.empty()) {
        return nullptr;
    }
    const std::string variant = name.back() == 'N' ? name.substr(0, name.size() - 1) : name + "N";
    for (const std::string& candidate : {name, variant}) {
        if (factory->exists(candidate.c_str())) {
            UIF::CUIFLoadableBitmapProvider* const provider = UIF::getBitmapProvider(candidate);
            provider->retain();
            provider->setTransparentColor(255, 255, 255);
            return provider;
        }
    }
    return nullptr;
}

CUIModelFoot* CUIModelFoot::getInstance()
{
    if (s_instance == nullptr) {
        s_instance = new CUIModelFoot();
        s_instance->retain();
        // The list is built once the instance is known: the suitability
        // rules resolve names through it.
        s_instance->rebuildFootList();
        s_instance->notifyAll();
    }
    return s_instance;
}

void CUIModelFoot::destroyInstance()
{
    CUIModelFoot* const instance = s_instance;
    s_instance = nullptr;
    if (instance != nullptr) {
        instance->release();
    }
}

CUIModelFoot::CUIModelFoot() : m_filter(new CModelSmileyFilter), m_text(new CUIModelText)
{
    m_filter->retain();
    m_filter->addObserver(this);
    m_text->retain();
    m_text->addTextCB(this);
    for (const std::int32_t id : {kPossibleNamesId, kNameId, kRecommendationId, kAlternativesId}) {
        setListening(id, true);
    }
    s_lastRunMode = currentRunMode();
}

CUIModelFoot::~CUIModelFoot()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
    releaseFeet();
    m_filter->removeObserver(this);
    m_filter->release();
    m_text->removeTextCB(this);
    m_text->release();
    if (m_real != nullptr) {
        m_real->release();
    }
    if (m_recommended != nullptr) {
        m_recommended->release();
    }
}

CUIModelFoot::CModelRealFoot* CUIModelFoot::getModelRealFoot()
{
    if (m_real == nullptr) {
        m_real = new CModelRealFoot;
        m_real->retain();
    }
    return m_real;
}

CUIModelFoot::CModelRecommendedFoot* CUIModelFoot::getModelRecommendedFoot()
{
    if (m_recommended == nullptr) {
        m_recommended = new CModelRecommendedFoot;
        m_recommended->retain();
    }
    return m_recommended;
}

UIF::CUIFValueModel* CUIModelFoot::filterSwitch() const
{
    return m_filter;
}

void CUIModelFoot::releaseFeet()
{
    // Taken out first: a released entry may end a widget that asks this model.
    std::vector<CFootItemModel*> old;
    old.swap(m_feet);
    for (CFootItemModel* foot : old) {
        foot->release();
    }
}

void CUIModelFoot::rebuildFootList()
{
    releaseFeet();
    std::vector<std::string> names;
    for (const PARI::CVariantRef& offered :
         readOfferedValues(kPossibleNamesId, std::string(), SOfferedValueRules{false, false})) {
        names.push_back(valueText(*offered.get()));
    }
    std::stable_sort(names.begin(), names.end(), compareFootNames);
    const std::int32_t runMode = currentRunMode();
    const bool filtered = m_filter->isSelected();
    for (const std::string& name : names) {
        if (!m_filterText.empty() && !startsWith(name, m_filterText)) {
            continue;
        }
        if (filtered && !isSuitableFoot(footParameter(name))) {
            continue;
        }
        if (name == kEmbroideryOnlyFoot && runMode != kRunModeEmbroidery) {
            continue;
        }
        if (std::any_of(m_feet.begin(), m_feet.end(),
                        [&](const CFootItemModel* foot) { return foot->name() == name; })) {
            continue;
        }
        auto* foot = new CFootItemModel(name);
        foot->retain();
        m_feet.push_back(foot);
    }
}

void CUIModelFoot::notifyAll()
{
    m_unsuitable = !isSuitableFoot(PARI::getParameter(kNameId));
    notifyObservers();
    // A copy: an observer may rebuild the list.
    std::vector<CFootItemModel*> feet = m_feet;
    for (CFootItemModel* foot : feet) {
        foot->retain();
    }
    for (CFootItemModel* foot : feet) {
        foot->notifyObservers();
        foot->release();
    }
}

std::vector<std::string> CUIModelFoot::footNames() const
{
    std::vector<std::string> names;
    for (const CFootItemModel* foot : m_feet) {
        names.push_back(foot->name());
    }
    return names;
}

std::string CUIModelFoot::resolveFootName(const std::string& name) const
{
    const std::vector<std::string> names = footNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return name;
    }
    if (std::find(names.begin(), names.end(), name + "N") != names.end()) {
        return name + "N";
    }
    return name;
}

std::string CUIModelFoot::realFootName() const
{
    const std::optional<std::string> attached = footParameterText(kNameId);
    if (!attached) {
        return kDefaultFoot;
    }
    if (startsWith(*attached, kFamilyPrefix)) {
        const std::optional<std::string> recommendation = footParameterText(kRecommendationId);
        return recommendation ? *recommendation : std::string(kDefaultFoot);
    }
    return resolveFootName(*attached);
}

std::string CUIModelFoot::recommendedFootName() const
{
    const std::optional<std::string> recommendation = footParameterText(kRecommendationId);
    return recommendation ? resolveFootName(*recommendation) : std::string();
}

float CUIModelFoot::value()
{
    const std::optional<std::string> attached = footParameterText(kNameId);
    if (!attached) {
        return -1.0f;
    }
    for (std::size_t i = 0; i < m_feet.size(); ++i) {
        if (m_feet[i]->name() == *attached) {
            return static_cast<float>(i);
        }
    }
    return -1.0f;
}

void CUIModelFoot::setValue(float position)
{
    if (!std::isnan(position) && position >= minimum() && position <= maximum()) {
        const auto index = static_cast<std::size_t>(position);
        if (static_cast<float>(index) != value()) {
            sendMsgPARChangeParameter(footParameter(m_feet[index]->name()));
        } else {
            sendMsgPARChangeParameter(PARI::CParameterRef(
                new PARI::CParameter(static_cast<std::uint16_t>(kRecognizedId), new PARI::CVariant(false))));
        }
    }
    notifyObservers();
}

UIF::CUIFPresentationModel* CUIModelFoot::itemModel(float position)
{
    if (std::isnan(position) || position < 0.0f || position >= static_cast<float>(m_feet.size())) {
        return nullptr;
    }
    return m_feet[static_cast<std::size_t>(position)];
}

bool CUIModelFoot::isSelected()
{
    const std::optional<std::string> attached = footParameterText(kNameId);
    return attached && !startsWith(*attached, kFamilyPrefix);
}

void CUIModelFoot::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const std::int32_t id = message.getParameter() ? message.getParameter()->getId() : -1;
    const bool filtered = m_filter->isSelected();
    if (id == kPossibleNamesId || (filtered && (id == kNameId || id == kRecommendationId || id == kAlternativesId))) {
        rebuildFootList();
    }
    notifyAll();
}

void CUIModelFoot::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    if (message.getRunMode() == s_lastRunMode) {
        return;
    }
    s_lastRunMode = message.getRunMode();
    rebuildFootList();
    notifyAll();
}

void CUIModelFoot::modelChanged()
{
    rebuildFootList();
    notifyAll();
}

void CUIModelFoot::onTextNotification4(float value)
{
    // A typed number beyond the integers is cut to their range.
    m_filterText = std::to_string(UICI::CUIParamValues::truncate(value));
    rebuildFootList();
    notifyAll();
}

void CUIModelFoot::onTextCleared()
{
    m_filterText.clear();
    rebuildFootList();
    notifyAll();
}

}  // namespace UICUtil
