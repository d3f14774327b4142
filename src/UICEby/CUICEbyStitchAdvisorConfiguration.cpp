/*
 * Fills the technique list from the stored advisor object and manages the references on it. `load`
 * hands this object to the persistence manager; `read` then gives up the earlier techniques, lets
 * the base class stream the collection named in `describe`, and retains what arrived. `create` is
 * the factory for that collection, which is why `describe` passes `this` along with the vector.
 */
#include "UICEby/CUICEbyStitchAdvisorConfiguration.h"

#include "UICEby/CUICEbyFabric.h"
#include "UICEby/CUICEbyTechnic.h"

#include "PLAI/IPersistenceMGR.h"
#include "UICEby/CUICEbySkippedAdvisorItem.h"

#include "SERI/CComplexCollection.h"
#include "SERI/ISerContext.h"

#include <cstring>

namespace UICEby {

// The persistence manager reads the entries on its own thread: they must not
// come from the window thread's small-object allocator.
static_assert(sizeof(CUICEbyTechnic) > UIF::CUIFSmallObject::kMaxSmallObjectSize);
static_assert(sizeof(CUICEbyFabric) > UIF::CUIFSmallObject::kMaxSmallObjectSize);

CUICEbyStitchAdvisorConfiguration::CUICEbyStitchAdvisorConfiguration(CUICEbyDesignLoader* loader,
                                                                     CUICEbyCombinedDesign* design,
                                                                     CUICEbyControl* control)
    : m_design(design), m_control(control), m_loader(loader)
{
}

CUICEbyStitchAdvisorConfiguration::~CUICEbyStitchAdvisorConfiguration()
{
    releaseTechnics();
}

void CUICEbyStitchAdvisorConfiguration::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection<std::vector<CUICEbyTechnic*>>("Technics", m_technics, this));
}

SERI::IInputStreamer& CUICEbyStitchAdvisorConfiguration::read(SERI::IInputStreamer& in)
{
    // Emptied before the base class reads, so that the loop below retains only techniques made by
    // this read; one left over from an earlier read would get a second reference that nobody gives
    // back.
    releaseTechnics();
    IComplexType::read(in);
    // Techniques the collection dropped were deleted without a reference; those it kept are held from here on.
    for (CUICEbyTechnic* technic : m_technics) {
        technic->retain();
    }
    return in;
}

SERI::IComplexType* CUICEbyStitchAdvisorConfiguration::create(const char* className)
{
    // The null test must come before `strcmp`. An unknown or null class name still yields an
    // object, never null, so the read can go on past that item.
    if (className == nullptr || std::strcmp(className, CUICEbyTechnic::kTypeName) != 0) {
        return new CUICEbySkippedAdvisorItem(className != nullptr ? className : "");
    }
    auto* technic = new CUICEbyTechnic();
    // The context is set before the technique is handed back, so it is already there when the
    // technique's own content is read.
    technic->setContext(m_design, m_control, m_loader);
    return technic;
}

bool CUICEbyStitchAdvisorConfiguration::load()
{
    PLAI::IPersistenceMGR* const persistence = PLAI::IPersistenceMGR::getInstance();
    return persistence != nullptr && persistence->loadObject(this, kTypeName);
}

GenericValues CUICEbyStitchAdvisorConfiguration::getTechnics() const
{
    return GenericValues(m_technics.begin(), m_technics.end());
}

void CUICEbyStitchAdvisorConfiguration::releaseTechnics()
{
    // The member is emptied before the first release: whatever a release sets off finds an empty
    // list, and a second call has nothing left to give back.
    std::vector<CUICEbyTechnic*> technics;
    technics.swap(m_technics);
    for (CUICEbyTechnic* technic : technics) {
        technic->release();
    }
}

}  // namespace UICEby
