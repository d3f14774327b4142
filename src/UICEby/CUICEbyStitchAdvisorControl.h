// The model behind the embroidery advisor's screen: the technique and fabric lists, the page shown, the chosen entry and the action that applies it.
#pragma once

#include "UICEby/IUICEbyStitchAdvisorAction.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICEby {

class CUICEbyGenericValue;
class CUICEbyProxyGenericValue;
class CUICEbyStitchAdvisorAction;
class CUICEbyStitchAdvisorConfiguration;
class CUICEbyStitchAdvisorGenericList;

// Owned by the advisor holder; its members are counted and held by it. The
// configuration is not owned. Its own value is not used. Window thread only.
class CUICEbyStitchAdvisorControl : public UIF::CUIFDefaultValueModel, public IUICEbyStitchAdvisorAction {
public:
    static constexpr std::int32_t kTechnicPage = 0;
    static constexpr std::int32_t kFabricPage = 1;
    static constexpr std::int32_t kRecommendationPage = 2;

    explicit CUICEbyStitchAdvisorControl(CUICEbyStitchAdvisorConfiguration* configuration);
    ~CUICEbyStitchAdvisorControl() override;
    CUICEbyStitchAdvisorControl(const CUICEbyStitchAdvisorControl&) = delete;
    CUICEbyStitchAdvisorControl& operator=(const CUICEbyStitchAdvisorControl&) = delete;

    // The technique list shows the configuration's techniques.
    void fillTechniques();
    // From the technique list: the fabric page with the technique's fabrics,
    // or, for a technique with a "No Fabric" entry, that entry on the
    // recommendation page. From the fabric list: the fabric on the
    // recommendation page. From another list: nothing.
    void onEntryChosen(CUICEbyGenericValue* entry, CUICEbyStitchAdvisorGenericList* list) override;
    // The chosen entry applies its settings; nothing before a choice.
    void applySelection();

    // Not retained for the caller.
    UIF::CUIFDefaultValueModel* getModelPage() const { return m_page; }
    CUICEbyStitchAdvisorGenericList* getTechnicList() const { return m_technics; }
    CUICEbyStitchAdvisorGenericList* getFabricList() const { return m_fabrics; }
    CUICEbyProxyGenericValue* getChosenEntry() const { return m_chosen; }
    CUICEbyStitchAdvisorAction* getActionApply() const { return m_apply; }

private:
    CUICEbyStitchAdvisorAction* m_apply{nullptr};
    CUICEbyStitchAdvisorConfiguration* m_configuration;
    CUICEbyStitchAdvisorGenericList* m_technics{nullptr};
    CUICEbyStitchAdvisorGenericList* m_fabrics{nullptr};
    CUICEbyProxyGenericValue* m_chosen{nullptr};
    UIF::CUIFDefaultValueModel* m_page{nullptr};
};

}  // namespace UICEby
