/*
 * Packs the arguments of a storage request into an event that can be handled later than the call
 * that made it. Constructors of the answered requests pass their event id, callback and optional
 * sync slot to evPALRequest, and begin then tells whether the request is still wanted. Names and
 * id pairs are copied into the event, while objects, factories and result targets stay raw
 * pointers that must remain valid until the request has been handled.
 */
#include "PLA/PLAEvents.h"

#include <utility>

// The classes listed here are those with MMU_POOLED_CLASS() in their body, and the text repeats
// what getClassName answers. evPALShutDown is absent because MMU_PLAIN_EVENT declares it.
MMU_DEFINE_POOLED_CLASS(PLA::evPALSelectObject, "evPALSelectObject", 8);
MMU_DEFINE_POOLED_CLASS(PLA::evPALDeleteObject, "evPALDeleteObject", 8);
MMU_DEFINE_POOLED_CLASS(PLA::evPALStoreObject, "evPALStoreObject", 32);
MMU_DEFINE_POOLED_CLASS(PLA::evPALRegisterCreator, "evPALRegisterCreator", 8);
MMU_DEFINE_POOLED_CLASS(PLA::evPALLoadObject, "evPALLoadObject", 32);
MMU_DEFINE_POOLED_CLASS(PLA::evPALassignNewObjectId, "evPALassignNewObjectId", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALstoreSerializable, "evPALstoreSerializable", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALloadSerializable, "evPALloadSerializable", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALStoreCatalog, "evPALStoreCatalog", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALUpdateAllOfClass, "evPALUpdateAllOfClass", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALdeleteAllOfClass, "evPALdeleteAllOfClass", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALxchangeObject, "evPALxchangeObject", 4);
MMU_DEFINE_POOLED_CLASS(PLA::evPALPatchObjectIds, "evPALPatchObjectIds", 8);
MMU_DEFINE_POOLED_CLASS(PLA::evPALgetObjIdsOfClass, "evPALgetObjIdsOfClass", 8);

namespace PLA {

// The order of the members matters: m_callback is declared before m_sync, so it is set from `sync`
// before `sync` is moved away. Swapped declarations would test an already moved pointer. With a
// slot, m_callback is a plain pointer to the object that m_sync holds, so it stays usable as long
// as the event does.
evPALRequest::evPALRequest(OMEventId id, PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : OMEvent(id), m_callback(sync.isNull() ? callback : sync.get()), m_sync(std::move(sync))
{
}

// A request without a slot can't be given up through this class, so it may always start; otherwise
// the slot decides.
bool evPALRequest::begin() const
{
    return m_sync.isNull() || m_sync->begin();
}

// No object is passed in, only the factory that is to create it; the factory is kept as a raw
// pointer.
evPALSelectObject::evPALSelectObject(const std::string& persistentClassName, std::uint16_t objectId,
                                     SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback,
                                     MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALSelectObjectId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_objectId(objectId),
      m_factory(factory)
{
}

evPALDeleteObject::evPALDeleteObject(const std::string& persistentClassName, std::uint16_t objectId,
                                     PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALDeleteObjectId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_objectId(objectId)
{
}

// The object's contents are not copied. Whatever it holds when the request is handled is what the
// handler sees, so changing it in the meantime matters.
evPALStoreObject::evPALStoreObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                   PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALStoreObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName)
{
}

// Derives from OMEvent directly, so it has neither callback nor sync slot: the sender gets no
// answer through the event, and there is no begin to ask.
evPALRegisterCreator::evPALRegisterCreator(const std::string& persistentClassName, SERI::IComplexTypeFactory* creator)
    : OMEvent(PLAI::evPALRegisterCreatorId), m_persistentClassName(persistentClassName), m_creator(creator)
{
}

// The object must already exist, unlike in evPALSelectObject. The import file name is copied as
// given, and an empty one is passed on unchanged.
evPALLoadObject::evPALLoadObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                 const std::string& importFileName, PLAI::IReceiveDataCB* callback,
                                 MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALLoadObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName),
      m_importFileName(importFileName)
{
}

// `target` is the caller's own variable, reached through getTarget. The constructor neither writes
// nor checks it, so it must outlive the request.
evPALassignNewObjectId::evPALassignNewObjectId(const std::string& persistentClassName, std::uint16_t* target,
                                               PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALassignNewObjectIdId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_target(target)
{
}

// Carries a file name in place of a persistent class name, so handling it can't depend on a class
// name from the event.
evPALstoreSerializable::evPALstoreSerializable(SERI::IComplexType* object, const std::string& fileName,
                                               PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALstoreSerializableId, callback, std::move(sync)), m_object(object), m_fileName(fileName)
{
}

// File name and folder are kept apart, not joined into a path; that is left to whoever handles the
// event.
evPALloadSerializable::evPALloadSerializable(SERI::IComplexType* object, const std::string& fileName,
                                             const std::string& folder, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALloadSerializableId, callback, std::move(sync)),
      m_object(object),
      m_fileName(fileName),
      m_folder(folder)
{
}

evPALStoreCatalog::evPALStoreCatalog(PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALStoreCatalogId, callback, std::move(sync))
{
}

// The updater is held by a counted pointer, so the event keeps it alive even when the caller lets
// go of its own reference.
evPALUpdateAllOfClass::evPALUpdateAllOfClass(const std::string& persistentClassName,
                                             MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                                             PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALUpdateAllOfClassId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_updater(updater)
{
}

evPALdeleteAllOfClass::evPALdeleteAllOfClass(const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALdeleteAllOfClassId, callback, std::move(sync)), m_persistentClassName(persistentClassName)
{
}

// Takes the same data as evPALStoreObject; the event id and type alone tell the handler that
// referred objects are to be stored too.
evPALxchangeObject::evPALxchangeObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                       PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALxchangeObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName)
{
}

// The pairs are copied, so the caller may change or drop its list as soon as the event exists.
evPALPatchObjectIds::evPALPatchObjectIds(const std::string& persistentClassName,
                                         const PLAI::IStorageHandler::IdPairs& ids, PLAI::IReceiveDataCB* callback,
                                         MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALPatchObjectIdsId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_ids(ids)
{
}

// Here `ids` is a result, not an input: the event keeps the address of the caller's list, which
// must stay alive until the answer has come.
evPALgetObjIdsOfClass::evPALgetObjIdsOfClass(const std::string& persistentClassName,
                                             PLAI::IStorageHandler::ObjectIds* ids, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALgetObjIdsOfClassId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_ids(ids)
{
}
}  // namespace PLA
