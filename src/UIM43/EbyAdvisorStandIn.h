// STAND-IN: the embroidery advisor's controller model as the embroidery window's advisor area binds it (page model, technique and fabric lists with their breadcrumb models, the recommendations per parameter id, the advisor action), until the embroidery screens offer their own advisor control. Its entries are given by whoever fills it; the window starts it empty.
#pragma once

#include "UICI/IUIAction.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UIM43::EbyStandIn {

class CAdvisorControl;

// What an advisor entry recommends for one parameter: a text, or a number
// (the 0/1 recommendations).
struct SRecommendation {
    std::string text;
    float value{0.0f};
};

// One technique or fabric: its label, its breadcrumb icon number, what it
// recommends by parameter id, and (a technique) its fabrics.
struct SAdvisorEntry {
    std::string label;
    std::int32_t icon{0};
    std::map<std::int32_t, SRecommendation> recommendations;
    std::vector<SAdvisorEntry> fabrics;
};

// A list of entries as value model: the value is the chosen entry's index
// (-1 while none is chosen), the limits 0 and count - 1; setting an index
// of the list chooses that entry, sets the breadcrumb model to its icon
// number and tells the control; another value is ignored. Window thread.
class CAdvisorList : public UIF::CUIFValueModel {
public:
    CAdvisorList() = default;
    ~CAdvisorList() override;
    CAdvisorList(const CAdvisorList&) = delete;
    CAdvisorList& operator=(const CAdvisorList&) = delete;

    float value() override { return static_cast<float>(m_chosen); }
    float minimum() override { return 0.0f; }
    float maximum() override { return static_cast<float>(m_entries.size()) - 1.0f; }
    void setValue(float value) override;
    bool isSelected() override { return m_chosen >= 0; }
    UIF::CUIFPresentationModel* itemModel(float index) override;

    // The icon number of the chosen entry (0 before any choice), made on
    // first request and held by the list.
    UIF::CUIFValueModel* getBreadCrumbModel();

    // Replaces the entries; no entry is chosen then.
    void setEntries(const std::vector<SAdvisorEntry>& entries);
    // Forgets the choice (the breadcrumb shows nothing).
    void clearChoice();
    const SAdvisorEntry* chosen() const;
    std::size_t size() const { return m_entries.size(); }

private:
    friend class CAdvisorControl;
    void releaseItems();
    void showIcon(float icon);

    std::vector<SAdvisorEntry> m_entries;
    // The entries' list item models: their labels as texts.
    std::vector<UIF::CUIFPresentationModel*> m_items;
    std::int32_t m_chosen{-1};
    UIF::CUIFDefaultValueModel* m_breadCrumb{nullptr};
    CAdvisorControl* m_owner{nullptr};
};

// One recommendation as the widgets show it: its value and text follow the
// entry last handed to the recommendations (0 and empty without one).
class CRecommendationModel : public UIF::CUIFValueModel {
public:
    CRecommendationModel();
    ~CRecommendationModel() override;
    CRecommendationModel(const CRecommendationModel&) = delete;
    CRecommendationModel& operator=(const CRecommendationModel&) = delete;

    float value() override { return m_value; }
    float minimum() override { return 0.0f; }
    float maximum() override { return 1.0f; }
    UIF::IUIFTextProvider* textProvider() override;
    // Notifies when the value or the text changes.
    void show(const SRecommendation& recommendation);
    const std::string& text() const;

private:
    class CProvider;

    float m_value{0.0f};
    CProvider* m_provider;
};

// The recommendations of the entry last handed over, one model per
// parameter id (made on first request, held until the object goes).
class CRecommendations {
public:
    CRecommendations() = default;
    ~CRecommendations();
    CRecommendations(const CRecommendations&) = delete;
    CRecommendations& operator=(const CRecommendations&) = delete;

    CRecommendationModel* model(std::int32_t id);
    // Null: every model empty. The entry's recommendations are copied.
    void show(const SAdvisorEntry* entry);
    // The label of the entry shown; empty without one.
    const std::string& shownLabel() const { return m_label; }

private:
    std::map<std::int32_t, CRecommendationModel*> m_models;
    std::map<std::int32_t, SRecommendation> m_shown;
    std::string m_label;
};

// The advisor's pages: 0 the techniques, 1 the fabrics of the chosen
// technique, 2 the recommendations. Choosing a technique fills the fabric
// list and turns to page 1; a technique named "EbyTechnic" is its own
// recommendation (page 2, no fabric chosen); choosing a fabric turns to
// page 2. Window thread; owned by the window, which outlives its tree's
// use of it (the lists and models are reference counted and held here).
class CAdvisorControl {
public:
    static constexpr const char* kOwnTechnique = "EbyTechnic";

    // Counts its runs; applying the recommendation is the real control's.
    class CActionAdvise : public UICI::IUIAction {
    public:
        void run(float /*context*/) override { ++m_runs; }
        std::int32_t runs() const { return m_runs; }

    private:
        std::int32_t m_runs{0};
    };

    CAdvisorControl();
    ~CAdvisorControl();
    CAdvisorControl(const CAdvisorControl&) = delete;
    CAdvisorControl& operator=(const CAdvisorControl&) = delete;

    UIF::CUIFValueModel* getPageModel() const { return m_page; }
    CAdvisorList* getTechniqueList() const { return m_techniques; }
    CAdvisorList* getFabricList() const { return m_fabrics; }
    CRecommendations& getRecommendations() { return m_recommendations; }
    CActionAdvise* getAdvisorAction() const { return m_advise; }

    // The techniques and their fabrics; back to page 0 with nothing chosen.
    void setTechniques(const std::vector<SAdvisorEntry>& techniques);

private:
    friend class CAdvisorList;
    void chosen(CAdvisorList& list);

    UIF::CUIFDefaultValueModel* m_page;
    CAdvisorList* m_techniques;
    CAdvisorList* m_fabrics;
    CRecommendations m_recommendations;
    CActionAdvise* m_advise;
};

}  // namespace UIM43::EbyStandIn
