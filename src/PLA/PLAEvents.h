// The storage handler's requests: one event each, in the order of their ids; all but the shut-down and the creator registration are answered through a callback.
#pragma once

#include "PLA/CSyncRequest.h"
#include "PLAI/IInstanceUpdateOperator.h"
#include "PLAI/IStorageHandler.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/CGenericRcPtr.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>

namespace PLAI {
class IReceiveDataCB;
}

namespace SERI {
class IComplexType;
class IComplexTypeFactory;
}  // namespace SERI

namespace PLA {

// The base of the requests answered through a callback. A synchronous
// request also holds its answer slot, which is its callback.
class evPALRequest : public OMEvent {
public:
    // With `sync` the callback is the answer slot and `callback` is not used.
    evPALRequest(OMEventId id, PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync);

    PLAI::IReceiveDataCB* getCallback() const { return m_callback; }
    // False for a synchronous request that its caller has given up: it is skipped.
    bool begin() const;

private:
    PLAI::IReceiveDataCB* m_callback{nullptr};
    MMU::CRcPtr<CSyncRequest> m_sync;
};

// Select an object: create it through a factory and read its stored data.
class evPALSelectObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALSelectObject(const std::string& persistentClassName, std::uint16_t objectId,
                      SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback,
                      MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALSelectObject"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t getObjectId() const { return m_objectId; }
    SERI::IComplexTypeFactory* getFactory() const { return m_factory; }

private:
    std::string m_persistentClassName;
    std::uint16_t m_objectId{0};
    SERI::IComplexTypeFactory* m_factory{nullptr};
};

// Delete a stored object.
class evPALDeleteObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALDeleteObject(const std::string& persistentClassName, std::uint16_t objectId, PLAI::IReceiveDataCB* callback,
                      MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALDeleteObject"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t getObjectId() const { return m_objectId; }

private:
    std::string m_persistentClassName;
    std::uint16_t m_objectId{0};
};

// Store an object.
class evPALStoreObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALStoreObject(SERI::IComplexType* object, const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                     MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALStoreObject"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_persistentClassName;
};

// Register the factory of a class.
class evPALRegisterCreator : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evPALRegisterCreator(const std::string& persistentClassName, SERI::IComplexTypeFactory* creator);

    const char* getClassName() const override { return "evPALRegisterCreator"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    SERI::IComplexTypeFactory* getCreator() const { return m_creator; }

private:
    std::string m_persistentClassName;
    SERI::IComplexTypeFactory* m_creator{nullptr};
};

// End the storage handler: later requests are not answered.
MMU_PLAIN_EVENT(evPALShutDown, PLAI::evPALShutDownId, 4);

// Load an object, from its import file when one is named.
class evPALLoadObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALLoadObject(SERI::IComplexType* object, const std::string& persistentClassName,
                    const std::string& importFileName, PLAI::IReceiveDataCB* callback,
                    MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALLoadObject"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const std::string& getImportFileName() const { return m_importFileName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_persistentClassName;
    std::string m_importFileName;
};

// Hand out a new object id of a class.
class evPALassignNewObjectId : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALassignNewObjectId(const std::string& persistentClassName, std::uint16_t* target,
                           PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALassignNewObjectId"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t* getTarget() const { return m_target; }

private:
    std::string m_persistentClassName;
    std::uint16_t* m_target{nullptr};
};

// Write an object to a binary object file.
class evPALstoreSerializable : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALstoreSerializable(SERI::IComplexType* object, const std::string& fileName, PLAI::IReceiveDataCB* callback,
                           MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALstoreSerializable"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getFileName() const { return m_fileName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_fileName;
};

// Read an object from a binary object file.
class evPALloadSerializable : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALloadSerializable(SERI::IComplexType* object, const std::string& fileName, const std::string& folder,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALloadSerializable"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getFileName() const { return m_fileName; }
    const std::string& getFolder() const { return m_folder; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_fileName;
    std::string m_folder;
};

// Store the class catalog.
class evPALStoreCatalog : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    explicit evPALStoreCatalog(PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALStoreCatalog"; }
};

// Apply an update operation to every stored object of a class.
class evPALUpdateAllOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALUpdateAllOfClass(const std::string& persistentClassName, MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALUpdateAllOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& getUpdater() const { return m_updater; }

private:
    std::string m_persistentClassName;
    MMU::CRcPtr<PLAI::IInstanceUpdateOperator> m_updater;
};

// Delete every stored object of a class.
class evPALdeleteAllOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALdeleteAllOfClass(const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                          MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALdeleteAllOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }

private:
    std::string m_persistentClassName;
};

// Store an object with the objects it refers to.
class evPALxchangeObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALxchangeObject(SERI::IComplexType* object, const std::string& persistentClassName,
                       PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALxchangeObject"; }
    SERI::IComplexType* getObject() const { return m_object; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }

private:
    SERI::IComplexType* m_object{nullptr};
    std::string m_persistentClassName;
};

// Renumber stored objects of a class.
class evPALPatchObjectIds : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALPatchObjectIds(const std::string& persistentClassName, const PLAI::IStorageHandler::IdPairs& ids,
                        PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALPatchObjectIds"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const PLAI::IStorageHandler::IdPairs& getIds() const { return m_ids; }

private:
    std::string m_persistentClassName;
    PLAI::IStorageHandler::IdPairs m_ids;
};

// List the object ids of a class.
class evPALgetObjIdsOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALgetObjIdsOfClass(const std::string& persistentClassName, PLAI::IStorageHandler::ObjectIds* ids,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALgetObjIdsOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    PLAI::IStorageHandler::ObjectIds* getIds() const { return m_ids; }

private:
    std::string m_persistentClassName;
    PLAI::IStorageHandler::ObjectIds* m_ids{nullptr};
};
}  // namespace PLA
