#include "PLA/CStorageHandlerStates.h"

#include "PLA/CStorageHandler.h"
#include "PLA/PLAEvents.h"
#include "PLAI/PLAEventIds.h"
#include "PLAI/IReceiveDataCB.h"

namespace PLA {

namespace {

// The request as its class, when its caller still waits for it.
template <typename Request> const Request* take(const OMEvent& event)
{
    const auto& request = static_cast<const Request&>(event);
    return request.begin() ? &request : nullptr;
}

}  // namespace

bool CStorageHandler_waiting::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case PLAI::evPALgetObjIdsOfClassId:
        if (const auto* e = take<evPALgetObjIdsOfClass>(event)) {
            m_owner.doGetObjIdsOfClass(e->getPersistentClassName(), e->getIds(), e->getCallback());
        }
        return true;
    case PLAI::evPALassignNewObjectIdId:
        if (const auto* e = take<evPALassignNewObjectId>(event)) {
            m_owner.doAssignNewObjectId(e->getPersistentClassName(), e->getTarget(), e->getCallback());
        }
        return true;
    case PLAI::evPALDeleteObjectId:
        if (const auto* e = take<evPALDeleteObject>(event)) {
            m_owner.doDeleteObject(e->getPersistentClassName(), e->getObjectId(), e->getCallback());
        }
        return true;
    case PLAI::evPALPatchObjectIdsId:
        if (const auto* e = take<evPALPatchObjectIds>(event)) {
            m_owner.doPatchObjectIds(e->getPersistentClassName(), e->getIds(), e->getCallback());
        }
        return true;
    case PLAI::evPALStoreCatalogId:
        if (const auto* e = take<evPALStoreCatalog>(event)) {
            e->getCallback()->receiveResult(m_owner.doStoreCatalog() ? PLAI::kResultSuccess
                                                                     : PLAI::kResultCatalogStoreFailed);
        }
        return true;
    case PLAI::evPALdeleteAllOfClassId:
        if (const auto* e = take<evPALdeleteAllOfClass>(event)) {
            m_owner.doDeleteAllOfClass(e->getPersistentClassName(), e->getCallback());
        }
        return true;
    case PLAI::evPALStoreObjectId:
        if (const auto* e = take<evPALStoreObject>(event)) {
            m_owner.doStoreObject(e->getObject(), e->getCallback(), e->getPersistentClassName());
        }
        return true;
    case PLAI::evPALShutDownId:
        return transitionTo(m_owner.m_final);
    case PLAI::evPALUpdateAllOfClassId:
        if (const auto* e = take<evPALUpdateAllOfClass>(event)) {
            m_owner.doUpdateAllOfClass(e->getPersistentClassName(), e->getUpdater(), e->getCallback());
        }
        return true;
    case PLAI::evPALRegisterCreatorId: {
        const auto& e = static_cast<const evPALRegisterCreator&>(event);
        m_owner.doRegisterCreator(e.getPersistentClassName(), e.getCreator());
        return true;
    }
    case PLAI::evPALloadSerializableId:
        if (const auto* e = take<evPALloadSerializable>(event)) {
            m_owner.doLoadSerializable(e->getObject(), e->getFileName(), e->getFolder(), e->getCallback());
        }
        return true;
    case PLAI::evPALxchangeObjectId:
        if (const auto* e = take<evPALxchangeObject>(event)) {
            m_owner.doXchangeObject(e->getObject(), e->getCallback(), e->getPersistentClassName());
        }
        return true;
    case PLAI::evPALLoadObjectId:
        if (const auto* e = take<evPALLoadObject>(event)) {
            m_owner.doLoadObject(e->getObject(), e->getCallback(), e->getImportFileName(), e->getPersistentClassName());
        }
        return true;
    case PLAI::evPALSelectObjectId:
        if (const auto* e = take<evPALSelectObject>(event)) {
            m_owner.doSelectObject(e->getPersistentClassName(), e->getObjectId(), e->getFactory(), e->getCallback());
        }
        return true;
    case PLAI::evPALstoreSerializableId:
        if (const auto* e = take<evPALstoreSerializable>(event)) {
            m_owner.doStoreSerializable(e->getObject(), e->getFileName(), e->getCallback());
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace PLA
