/*
 * Keeps the advisor's lists, recommendations and page in step as entries are chosen. A list that
 * accepts an index updates its breadcrumb, notifies its observers and then calls its owner, the
 * control. The control fills the fabric list or hands the entry to the recommendations, and sets
 * the page last. Lists, models, provider and action are reference counted: each holder retains
 * what it creates and releases it in its destructor.
 */
#include "UIM43/EbyAdvisorStandIn.h"

#include "UIF/CUIFDerivedModels.h"

#include <cmath>

namespace UIM43::EbyStandIn {

// ---- the lists

CAdvisorList::~CAdvisorList()
{
    releaseItems();
    if (m_breadCrumb != nullptr) {
        m_breadCrumb->release();
    }
}

// Gives back the one reference setEntries took per item. Clearing the vector keeps a later call,
// such as the destructor's, from releasing an item twice.
void CAdvisorList::releaseItems()
{
    for (UIF::CUIFPresentationModel* item : m_items) {
        item->release();
    }
    m_items.clear();
}

void CAdvisorList::setValue(float value)
{
    // Checked before the cast, which would be undefined for NaN or huge values and would turn -0.5
    // into 0. With three entries 2.7 chooses index 2 and 3.0 is ignored; an empty list ignores
    // everything.
    if (!std::isfinite(value) || value < 0.0f || value >= static_cast<float>(m_entries.size())) {
        return;
    }
    m_chosen = static_cast<std::int32_t>(value);
    showIcon(static_cast<float>(m_entries[static_cast<std::size_t>(m_chosen)].icon));
    notifyObservers();
    // Told last, so the list already reports the new choice when the control reads it. Setting the
    // same index again also gets here and turns the page again.
    if (m_owner != nullptr) {
        m_owner->chosen(*this);
    }
}

UIF::CUIFPresentationModel* CAdvisorList::itemModel(float index)
{
    if (!std::isfinite(index) || index < 0.0f || index >= static_cast<float>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)];
}

UIF::CUIFValueModel* CAdvisorList::getBreadCrumbModel()
{
    if (m_breadCrumb == nullptr) {
        m_breadCrumb = new UIF::CUIFDefaultValueModel;
        m_breadCrumb->retain();
        // Starts from the current choice, because showIcon skips a breadcrumb that does not exist
        // yet.
        const SAdvisorEntry* const entry = chosen();
        m_breadCrumb->setValue(entry != nullptr ? static_cast<float>(entry->icon) : 0.0f);
    }
    return m_breadCrumb;
}

void CAdvisorList::setEntries(const std::vector<SAdvisorEntry>& entries)
{
    releaseItems();
    m_entries = entries;
    for (const SAdvisorEntry& entry : m_entries) {
        auto* item = new UIF::CUIFSimpleTextPresentationModel(entry.label.c_str(), true);
        item->retain();
        m_items.push_back(item);
    }
    m_chosen = -1;
    showIcon(0.0f);
    notifyObservers();
}

void CAdvisorList::clearChoice()
{
    m_chosen = -1;
    showIcon(0.0f);
    notifyObservers();
}

// Points into the list's own entries, so the result is valid only until the next setEntries.
const SAdvisorEntry* CAdvisorList::chosen() const
{
    return m_chosen >= 0 && static_cast<std::size_t>(m_chosen) < m_entries.size()
               ? &m_entries[static_cast<std::size_t>(m_chosen)]
               : nullptr;
}

void CAdvisorList::showIcon(float icon)
{
    if (m_breadCrumb != nullptr) {
        m_breadCrumb->setValue(icon);
    }
}

// ---- the recommendations

class CRecommendationModel::CProvider : public UIF::IUIFTextProvider {
public:
    // The pointer is valid only until show assigns another text.
    const char* text() override { return m_text.c_str(); }
    std::string m_text;
};

CRecommendationModel::CRecommendationModel() : m_provider(new CProvider)
{
    m_provider->retain();
}

CRecommendationModel::~CRecommendationModel()
{
    m_provider->release();
}

UIF::IUIFTextProvider* CRecommendationModel::textProvider()
{
    return m_provider;
}

const std::string& CRecommendationModel::text() const
{
    return m_provider->m_text;
}

void CRecommendationModel::show(const SRecommendation& recommendation)
{
    if (m_value == recommendation.value && m_provider->m_text == recommendation.text) {
        return;
    }
    m_value = recommendation.value;
    m_provider->m_text = recommendation.text;
    notifyObservers();
}

CRecommendations::~CRecommendations()
{
    for (auto& [id, model] : m_models) {
        model->release();
    }
}

CRecommendationModel* CRecommendations::model(std::int32_t id)
{
    auto found = m_models.find(id);
    if (found == m_models.end()) {
        auto* made = new CRecommendationModel;
        made->retain();
        // A model first requested after an entry was shown picks up that entry's recommendation
        // here.
        const auto shown = m_shown.find(id);
        if (shown != m_shown.end()) {
            made->show(shown->second);
        }
        found = m_models.emplace(id, made).first;
    }
    return found->second;
}

void CRecommendations::show(const SAdvisorEntry* entry)
{
    m_shown = entry != nullptr ? entry->recommendations : std::map<std::int32_t, SRecommendation>{};
    m_label = entry != nullptr ? entry->label : std::string{};
    for (auto& [id, model] : m_models) {
        const auto shown = m_shown.find(id);
        // Ids the new entry lacks fall back to 0 and an empty text, so nothing of the previous
        // entry stays visible.
        model->show(shown != m_shown.end() ? shown->second : SRecommendation{});
    }
}

// ---- the control

CAdvisorControl::CAdvisorControl()
    : m_page(new UIF::CUIFDefaultValueModel),
      m_techniques(new CAdvisorList),
      m_fabrics(new CAdvisorList),
      m_advise(new CActionAdvise)
{
    constexpr float kLastPage = 2.0f;
    m_page->retain();
    m_page->setMaximum(kLastPage);
    m_techniques->retain();
    m_techniques->m_owner = this;
    m_fabrics->retain();
    m_fabrics->m_owner = this;
    m_advise->retain();
}

CAdvisorControl::~CAdvisorControl()
{
    // The tree may hold the lists a little longer: they tell nobody then.
    m_techniques->m_owner = nullptr;
    m_fabrics->m_owner = nullptr;
    m_techniques->release();
    m_fabrics->release();
    m_page->release();
    m_advise->release();
}

void CAdvisorControl::setTechniques(const std::vector<SAdvisorEntry>& techniques)
{
    m_techniques->setEntries(techniques);
    // setEntries does not call the owner, so chosen does not run and the page has to be set back
    // here.
    m_fabrics->setEntries({});
    m_recommendations.show(nullptr);
    m_page->setValue(m_page->minimum());
}

void CAdvisorControl::chosen(CAdvisorList& list)
{
    constexpr float kFabricPage = 1.0f;
    constexpr float kRecommendationPage = 2.0f;
    const SAdvisorEntry* const entry = list.chosen();
    if (entry == nullptr) {
        return;
    }
    if (&list == m_fabrics) {
        m_recommendations.show(entry);
        m_page->setValue(kRecommendationPage);
        return;
    }
    // The entry lives in the technique list, so replacing the fabrics leaves it valid for the
    // lines below.
    m_fabrics->setEntries(entry->fabrics);
    if (entry->label == kOwnTechnique) {
        m_fabrics->clearChoice();
        m_recommendations.show(entry);
        m_page->setValue(kRecommendationPage);
        return;
    }
    m_page->setValue(kFabricPage);
}

}  // namespace UIM43::EbyStandIn
