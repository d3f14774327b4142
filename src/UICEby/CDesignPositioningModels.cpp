/*
 * Three observers of the combined design turn the state of the selected design's share into widget
 * state. On each onDesignChanged they ask carriesPositioningChange again and notify their views
 * only when the answer differs from the one they keep. Data flows the other way through setValue:
 * a toggle sends its parameter, and the reset model calls resetPositioning on the share. The
 * combined design is held as a plain pointer, so each model must stop observing it before it goes.
 */
#include "UICEby/CDesignPositioningModels.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawer.h"

#include "OSSI/Assert.h"

namespace UICEby {

namespace {

// Kind 12 (stretching) stands for every positioning of the selected design.
constexpr std::int32_t kPositioningKind = CDesignTransformationShare::kStretchX;

// Without a design or a share the answer is false, the same as for a design that was never
// positioned.
bool carriesPositioningChange(CUICEbyCombinedDesign* design)
{
    const CDesignTransformationShare* const share = selectedDesignShare(design);
    return share != nullptr && share->hasPositioningChange();
}

}  // namespace

CDesignTransformationShare* selectedDesignShare(CUICEbyCombinedDesign* design)
{
    return design != nullptr ? design->getTransformationShare(design->getSelectedDesign()) : nullptr;
}

CModelPositioningToggle::CModelPositioningToggle(std::int32_t parameter, CUICEbyDrawer* drawer,
                                                 CUICEbyCombinedDesign* design)
    : m_parameter(parameter), m_drawer(drawer), m_design(design)
{
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CModelPositioningToggle::~CModelPositioningToggle()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
}

void CModelPositioningToggle::setValue(float value)
{
    // Stored before the drawer's observers are told, so a view that asks for the value during the
    // redraw gets the new one.
    m_value = value;
    sendMsgPARChangeParameter(m_parameter, value != 0.0F);
    if (m_drawer != nullptr) {
        m_drawer->notifyObservers();
    }
}

void CModelPositioningToggle::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    // With bounding box at 1 and selection points at 0, a change leaves the first enabled and
    // disables the second; once the change is reset, both are enabled again.
    const bool enabled = carriesPositioningChange(m_design) ? m_value != 0.0F : true;
    if (enabled != m_enabled) {
        m_enabled = enabled;
        notifyObservers();
    }
}

CModelDesignPositioningSelectedDesignChanged::CModelDesignPositioningSelectedDesignChanged(
    CUICEbyCombinedDesign* design)
    : m_design(design)
{
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CModelDesignPositioningSelectedDesignChanged::~CModelDesignPositioningSelectedDesignChanged()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
}

void CModelDesignPositioningSelectedDesignChanged::setValue(float /*value*/)
{
    // The flag is not cleared here: the reset ends in designChanged, and onDesignChanged then
    // reads the share again.
    if (!m_changed || m_design == nullptr) {
        return;
    }
    CDesignTransformationShare* const share = selectedDesignShare(m_design);
    if (share != nullptr) {
        share->resetPositioning();
    }
}

void CModelDesignPositioningSelectedDesignChanged::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    const bool changed = carriesPositioningChange(m_design);
    if (changed != m_changed) {
        m_changed = changed;
        notifyObservers();
    }
}

CModelDesignPositioningTransformation::CModelDesignPositioningTransformation(CUICEbyCombinedDesign* design)
    : m_design(design)
{
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CModelDesignPositioningTransformation::~CModelDesignPositioningTransformation()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
}

bool CModelDesignPositioningTransformation::isEnabled()
{
    return m_design != nullptr && m_design->isTransformationAllowed(kPositioningKind) && m_design->getDesignCount() > 0;
}

void CModelDesignPositioningTransformation::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    const bool changed = carriesPositioningChange(m_design);
    if (changed != m_changed) {
        m_changed = changed;
        notifyObservers();
    }
}

void CModelDesignPositioningSelectedDesignChanged::forgetOwner()
{
    // Clearing the pointer keeps the destructor from calling into a combined design that is
    // already gone, and makes a second call do nothing.
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
        m_design = nullptr;
    }
}

void CModelDesignPositioningTransformation::forgetOwner()
{
    // From here on isEnabled is false, since it needs the combined design.
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
        m_design = nullptr;
    }
}

}  // namespace UICEby
