// The persistence manager's interface: loading, storing, selecting and deleting persistent objects by class name and object id.
#pragma once

#include "PLAI/IStorageHandler.h"
#include "SYMI/ISubSystemMGR.h"

#include <cstdint>
#include <string>

namespace SERI {
class IComplexType;
class IComplexTypeFactory;
}  // namespace SERI

namespace PLAI {

class IReceiveDataCB;

// Every operation forwards to the storage handler's operation of the same
// name (see `IStorageHandler`); before the handler exists they are
// programming errors (asserted), except `getObjIdsOfClass` and
// `getStorageHandler`, which answer false and null.
class IPersistenceMGR : public SYMI::ISubSystemMGR {
public:
    virtual void deleteObject(const std::string& className, std::uint16_t objectId, IReceiveDataCB* callback) = 0;
    virtual bool getObjIdsOfClass(const std::string& className, IStorageHandler::ObjectIds& ids) = 0;
    virtual IStorageHandler* getStorageHandler() = 0;
    virtual bool isPersistentClass(const std::string& className) = 0;
    // Synchronous: reads the stored object of the class, with the object's id, into it.
    virtual bool loadObject(SERI::IComplexType* object, const std::string& className) = 0;
    // Synchronous, under the object's own class name.
    virtual bool loadObject(SERI::IComplexType* object) = 0;
    virtual void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                              IReceiveDataCB* callback) = 0;
    // Asynchronous, under the object's own class name; the callback is
    // answered on the storage handler's thread.
    virtual void storeObject(SERI::IComplexType* object, IReceiveDataCB* callback) = 0;
    // Synchronous, under the object's own class name; waits at most the
    // storage handler's deadline (see `IStorageHandler::storeSharedObject`).
    virtual bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) = 0;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IPersistenceMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IPersistenceMGR* getInstance();
};

}  // namespace PLAI
