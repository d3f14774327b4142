/*
 * Steers the advisor from technique to fabric to recommendation. Both lists report a choice to
 * `onEntryChosen`, which tells them apart by pointer, fills the fabric list, sets the chosen entry
 * and moves the page. `applySelection`, reached through the apply action, works on whatever entry
 * was chosen last. The techniques appear only after `fillTechniques`, which needs a configuration
 * that has already been loaded.
 */
#include "UICEby/CUICEbyStitchAdvisorControl.h"

#include "UICEby/CUICEbyFabric.h"
#include "UICEby/CUICEbyProxyGenericValue.h"
#include "UICEby/CUICEbyStitchAdvisorAction.h"
#include "UICEby/CUICEbyStitchAdvisorConfiguration.h"
#include "UICEby/CUICEbyStitchAdvisorGenericList.h"
#include "UICEby/CUICEbyTechnic.h"

#include <cstring>

namespace UICEby {

namespace {

// Takes the control's own reference at once, so that a new object can go straight into the
// initialiser list; `drop` gives that reference back.
template <typename T> T* held(T* made)
{
    made->retain();
    return made;
}

template <typename T> void drop(T*& member)
{
    UIF::replaceHeld(member, static_cast<T*>(nullptr));
}

}  // namespace

// The action and the two lists only store `this` during construction; none of them calls back
// before the control is complete.
CUICEbyStitchAdvisorControl::CUICEbyStitchAdvisorControl(CUICEbyStitchAdvisorConfiguration* configuration)
    : m_apply(held(new CUICEbyStitchAdvisorAction(this))),
      m_configuration(configuration),
      m_technics(held(new CUICEbyStitchAdvisorGenericList(this))),
      m_fabrics(held(new CUICEbyStitchAdvisorGenericList(this))),
      m_chosen(held(new CUICEbyProxyGenericValue())),
      m_page(held(new UIF::CUIFDefaultValueModel()))
{
    m_page->setValue(static_cast<float>(kTechnicPage));
    m_page->setMinimum(static_cast<float>(kTechnicPage));
    m_page->setMaximum(static_cast<float>(kRecommendationPage));
}

CUICEbyStitchAdvisorControl::~CUICEbyStitchAdvisorControl()
{
    drop(m_technics);
    drop(m_fabrics);
    drop(m_chosen);
    drop(m_page);
    // Has to come before the drop, which leaves `m_apply` null.
    m_apply->forgetControl();
    drop(m_apply);
}

void CUICEbyStitchAdvisorControl::fillTechniques()
{
    if (m_configuration != nullptr && m_technics != nullptr) {
        m_technics->setItems(m_configuration->getTechnics());
    }
}

void CUICEbyStitchAdvisorControl::onEntryChosen(CUICEbyGenericValue* entry, CUICEbyStitchAdvisorGenericList* list)
{
    if (entry == nullptr) {
        return;
    }
    if (list == m_technics) {
        // The fabrics are in place before the page changes, so observers of the page find the new
        // technique's list.
        m_fabrics->setItems(entry->getChildren());
        m_page->setValue(static_cast<float>(kFabricPage));
        if (std::strcmp(entry->getTypeName(), CUICEbyTechnic::kTypeName) != 0) {
            return;
        }
        auto* const technic = dynamic_cast<CUICEbyTechnic*>(entry);
        if (technic != nullptr && technic->hasNoFabricEntry()) {
            // This calls back into `onEntryChosen` for the fabric list, which makes fabric 0 the
            // chosen entry. The "No Fabric" entry must therefore be set afterwards, or fabric 0
            // would replace it. With an empty fabric list the call is ignored and the next two
            // lines do all the work.
            m_fabrics->setValue(0.0f);
            m_chosen->setTarget(technic->getNoFabricEntry());
            m_page->setValue(static_cast<float>(kRecommendationPage));
        }
    } else if (list == m_fabrics) {
        m_chosen->setTarget(entry);
        m_page->setValue(static_cast<float>(kRecommendationPage));
    }
}

void CUICEbyStitchAdvisorControl::applySelection()
{
    if (m_chosen != nullptr && m_chosen->target() != nullptr) {
        m_chosen->target()->apply();
    }
}

}  // namespace UICEby
