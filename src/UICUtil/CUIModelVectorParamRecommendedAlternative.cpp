#include "UICUtil/CUIModelVectorParamRecommendedAlternative.h"

#include "UICUtil/CUIModelVectorParamRecommendedAlternativeItem.h"

#include "OSSI/Assert.h"
#include "PARI/CParamInfo.h"

#include <algorithm>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelVectorParamRecommendedAlternativeSource = "CUIModelVectorParamRecommendedAlternative";
constexpr std::int32_t kLineNoList = 218;
constexpr std::int32_t kLineNoValue = 219;
constexpr std::int32_t kLineNoRecommendation = 220;
constexpr std::int32_t kLineNoAlternatives = 221;

bool contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

CUIModelVectorParamRecommendedAlternative::CUIModelVectorParamRecommendedAlternative(
    std::int32_t listId, std::int32_t valueId, std::int32_t recommendationId, std::int32_t alternativesId,
    const char* bitmapPrefix, const char* filter, const char* helpPrefix)
    : CUIModelVectorParam(listId, valueId, bitmapPrefix, filter, helpPrefix, SOfferedValueRules{false, true}),
      m_recommendationId(recommendationId),
      m_alternativesId(alternativesId)
{
    VXK_CHECK(listId != -1, kCUIModelVectorParamRecommendedAlternativeSource, kLineNoList);
    VXK_CHECK(valueId != -1, kCUIModelVectorParamRecommendedAlternativeSource, kLineNoValue);
    VXK_CHECK(recommendationId != -1, kCUIModelVectorParamRecommendedAlternativeSource, kLineNoRecommendation);
    VXK_CHECK(alternativesId != -1, kCUIModelVectorParamRecommendedAlternativeSource, kLineNoAlternatives);
    for (const std::int32_t id : {listId, valueId, recommendationId, alternativesId}) {
        if (PARI::CParamInfo::isValidId(id)) {
            setListening(id, true);
        }
    }
    rebuild();
}

CUIModelVectorParamRecommendedAlternative::~CUIModelVectorParamRecommendedAlternative()
{
    // A widget may hold an entry a little longer than its model.
    for (std::size_t i = 0; i < entryCount(); ++i) {
        static_cast<CVectorItemModel*>(itemModel(static_cast<float>(i)))->detach();
    }
}

UIF::CUIFPresentationModel* CUIModelVectorParamRecommendedAlternative::makeEntry(const PARI::CParameterRef& parameter)
{
    return new CVectorItemModel(this, parameter, bitmapPrefix(), helpPrefix());
}

void CUIModelVectorParamRecommendedAlternative::onParameterChanged(std::int32_t id)
{
    if (id == m_recommendationId) {
        m_recommended = readOfferedTexts(id);
    }
    if (id == m_alternativesId) {
        m_alternatives = readOfferedTexts(id);
    }
    // A copy: a told model may add or remove further observers.
    const std::vector<UIF::CUIFModel*> further = m_furtherObservers;
    for (UIF::CUIFModel* model : further) {
        model->notifyObservers();
    }
    notifyObservers();
}

bool CUIModelVectorParamRecommendedAlternative::isPressed()
{
    if (m_recommended.empty() && m_alternatives.empty()) {
        return false;
    }
    UIF::CUIFValueModel* const chosen = dynamic_cast<UIF::CUIFValueModel*>(itemModel(value()));
    if (chosen == nullptr) {
        return false;
    }
    const float marking = chosen->value();
    return marking == 0.0f || marking == 3.0f;
}

void CUIModelVectorParamRecommendedAlternative::addFurtherObserver(UIF::CUIFModel* model)
{
    if (model != nullptr &&
        std::find(m_furtherObservers.begin(), m_furtherObservers.end(), model) == m_furtherObservers.end()) {
        m_furtherObservers.push_back(model);
    }
}

void CUIModelVectorParamRecommendedAlternative::removeFurtherObserver(UIF::CUIFModel* model)
{
    m_furtherObservers.erase(std::remove(m_furtherObservers.begin(), m_furtherObservers.end(), model),
                             m_furtherObservers.end());
}

bool CUIModelVectorParamRecommendedAlternative::isRecommended(const std::string& value) const
{
    return contains(m_recommended, value);
}

bool CUIModelVectorParamRecommendedAlternative::isAlternative(const std::string& value) const
{
    return contains(m_alternatives, value);
}

}  // namespace UICUtil
