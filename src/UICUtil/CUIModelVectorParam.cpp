#include "UICUtil/CUIModelVectorParam.h"

#include "UICUtil/CVectorItemModel.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"

#include <cmath>

namespace UICUtil {

namespace {

constexpr const char* kCUIModelVectorParamSource = "CUIModelVectorParam";
constexpr std::int32_t kLineNoList = 169;
constexpr std::int32_t kLineNoValue = 170;

std::string textOrEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

CUIModelVectorParam::CUIModelVectorParam(std::int32_t listId, std::int32_t valueId, const char* bitmapPrefix,
                                         const char* filter, const char* helpPrefix)
    : CUIModelVectorParam(listId, valueId, bitmapPrefix, filter, helpPrefix, SOfferedValueRules{})
{
    VXK_CHECK(listId != -1, kCUIModelVectorParamSource, kLineNoList);
    VXK_CHECK(valueId != -1, kCUIModelVectorParamSource, kLineNoValue);
    listen(m_listId);
    listen(m_valueId);
    rebuild();
}

CUIModelVectorParam::CUIModelVectorParam(std::int32_t listId, std::int32_t valueId, const char* bitmapPrefix,
                                         const char* filter, const char* helpPrefix, const SOfferedValueRules& rules)
    : m_listId(listId),
      m_valueId(valueId),
      m_bitmapPrefix(textOrEmpty(bitmapPrefix)),
      m_filter(textOrEmpty(filter)),
      m_helpPrefix(textOrEmpty(helpPrefix)),
      m_rules(rules)
{
}

CUIModelVectorParam::~CUIModelVectorParam()
{
    releaseEntries();
}

void CUIModelVectorParam::listen(std::int32_t id)
{
    if (PARI::CParamInfo::isValidId(id)) {
        setListening(id, true);
    }
}

void CUIModelVectorParam::releaseEntries()
{
    // Taken out first: a released entry may be the last reference of a
    // widget's model, whose destruction must not find it listed here.
    std::vector<SEntry> old;
    old.swap(m_entries);
    for (SEntry& entry : old) {
        entry.model->release();
    }
}

void CUIModelVectorParam::rebuild()
{
    releaseEntries();
    // A value id the key table lacks cannot carry an offered value.
    if (!PARI::CParamInfo::isValidId(m_valueId)) {
        return;
    }
    for (const PARI::CVariantRef& offered : readOfferedValues(m_listId, m_filter, m_rules)) {
        const PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(m_valueId), offered.get()));
        UIF::CUIFPresentationModel* const model = makeEntry(parameter);
        model->retain();
        m_entries.push_back(SEntry{model, parameter});
    }
}

UIF::CUIFPresentationModel* CUIModelVectorParam::makeEntry(const PARI::CParameterRef& parameter)
{
    return new CVectorItemModel(parameter, m_bitmapPrefix, m_helpPrefix);
}

std::int32_t CUIModelVectorParam::entryIndex(float index) const
{
    if (std::isnan(index) || index < 0.0f || index >= static_cast<float>(m_entries.size())) {
        return -1;
    }
    return static_cast<std::int32_t>(index);
}

float CUIModelVectorParam::maximum()
{
    return static_cast<float>(m_entries.size()) - 1.0f;
}

float CUIModelVectorParam::value()
{
    const PARI::CParameterRef current = PARI::getParameter(m_valueId);
    if (!PARI::isParameterValueSet(current)) {
        return -1.0f;
    }
    const PARI::CVariant* const chosen = current->getValue();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const PARI::CVariant* const offered = m_entries[i].parameter->getValue(PARI::kLayerDefault, false);
        if (PARI::CVariant::equalAsType(offered, chosen, chosen->getType())) {
            return static_cast<float>(i);
        }
    }
    return -1.0f;
}

void CUIModelVectorParam::setValue(float index)
{
    const std::int32_t entry = entryIndex(index);
    if (entry >= 0) {
        sendMsgPARChangeParameter(m_entries[static_cast<std::size_t>(entry)].parameter);
    }
    notifyObservers();
}

UIF::CUIFPresentationModel* CUIModelVectorParam::itemModel(float index)
{
    const std::int32_t entry = entryIndex(index);
    return entry >= 0 ? m_entries[static_cast<std::size_t>(entry)].model : nullptr;
}

void CUIModelVectorParam::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const std::int32_t id = message.getParameter() ? message.getParameter()->getId() : -1;
    if (id == m_listId) {
        rebuild();
    }
    onParameterChanged(id);
}

void CUIModelVectorParam::onParameterChanged(std::int32_t /*id*/)
{
    notifyObservers();
}

}  // namespace UICUtil
