#include "SDD/CDeviceAutomatonStates.h"

#include "SDD/CDeviceAutomaton.h"
#include "SDD/SDDEvents.h"
#include "SDDI/SDDEventIds.h"

namespace SDD {

bool CDeviceAutomaton_alive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SDDI::evSDDregisterObserverId: {
        const auto& e = static_cast<const evSDDregisterObserver&>(event);
        m_owner.changeObservers(e.getObserver(), e.getFlag() != 0);
        return transitionTo(m_owner.m_alive);
    }
    default:
        return OMState::handle(event);
    }
}

bool CDeviceAutomaton_passive::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SDDI::evSDDActivateId:
        if (m_owner.takeProvider(static_cast<const evSDDActivate&>(event).getProvider())) {
            return transitionTo(m_owner.m_active);
        }
        return true;
    case SDDI::evSDDPassivateId:
        return true;
    case SDDI::evSDDCreateFolderId:
    case SDDI::evSDDOpenCatalogId:
    case SDDI::evSDDOpenCatalogPFId:
    case SDDI::evSDDOpenReaderId:
    case SDDI::evSDDOpenWriterId:
    case SDDI::evSDDCreateEntryId:
    case SDDI::evSDDdeleteFolderId:
    case SDDI::evSDDdeleteEntryId:
    case SDDI::evSDDChangeCatalogEntryId:
    case SDDI::evSDDMakeUniqueNameId:
    case SDDI::evSDDChangeCatalogFolderId:
        m_owner.answerError(static_cast<const evSDDDeviceRequest&>(event));
        return true;
    default:
        return OMState::handle(event);
    }
}

bool CDeviceAutomaton_active::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SDDI::evSDDPassivateId:
        m_owner.dropProvider();
        return transitionTo(m_owner.m_passive);
    case SDDI::evSDDActivateId:
        return true;
    case SDDI::evSDDCreateFolderId:
    case SDDI::evSDDOpenCatalogId:
    case SDDI::evSDDOpenCatalogPFId:
    case SDDI::evSDDOpenReaderId:
    case SDDI::evSDDOpenWriterId:
    case SDDI::evSDDCreateEntryId:
    case SDDI::evSDDdeleteFolderId:
    case SDDI::evSDDdeleteEntryId:
    case SDDI::evSDDChangeCatalogEntryId:
    case SDDI::evSDDMakeUniqueNameId:
    case SDDI::evSDDChangeCatalogFolderId:
        m_owner.forward(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace SDD
