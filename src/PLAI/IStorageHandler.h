// The storage handler: loads, stores, selects, deletes and renumbers persistent objects by class name and object id.
#pragma once

#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SERI {
class IComplexType;
class IComplexTypeFactory;
}  // namespace SERI

namespace PLAI {

class IInstanceUpdateOperator;
class IReceiveDataCB;

// Every request is processed on the storage handler's own thread, one at a
// time. Asynchronous operations answer through their callback (once, on that
// thread); the object and the callback must stay alive until then.
// Synchronous operations wait for the answer and must not be called on the
// handler's thread. Class names are compared in upper case.
class IStorageHandler {
public:
    using ObjectIds = std::vector<std::uint16_t>;
    // (old object id, new object id)
    using IdPairs = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

    IStorageHandler() = default;
    virtual ~IStorageHandler() = default;
    IStorageHandler(const IStorageHandler&) = delete;
    IStorageHandler& operator=(const IStorageHandler&) = delete;

    virtual void deleteAllOfClass(const std::string& className, IReceiveDataCB* callback) = 0;
    virtual void deleteObject(const std::string& className, std::uint16_t objectId, IReceiveDataCB* callback) = 0;
    // Synchronous: the ids of the stored objects of the class.
    virtual bool getObjIdsOfClass(const std::string& className, ObjectIds& ids) = 0;
    // Direct: whether the class catalog has the class.
    virtual bool isPersistentClass(const std::string& className) = 0;
    // Synchronous: reads the stored object of the class with the object's id into it.
    virtual bool loadObject(SERI::IComplexType* object, const std::string& className) = 0;
    // Synchronous, under the object's own class name.
    virtual bool loadObject(SERI::IComplexType* object) = 0;
    virtual void patchObjectIds(const std::string& className, const IdPairs& ids, IReceiveDataCB* callback) = 0;
    // No answer; the factory creates the class's objects for `selectObject`.
    virtual void registerCreator(const std::string& className, SERI::IComplexTypeFactory* creator) = 0;
    // Answers the object the factory created, with its stored data read when there is any.
    virtual void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                              IReceiveDataCB* callback) = 0;
    // No answer; requests after it are not answered either.
    virtual void shutDown() = 0;
    // An object with id 0 gets a new id before it is written.
    virtual void storeObject(SERI::IComplexType* object, IReceiveDataCB* callback, const std::string& className) = 0;
    virtual void storeObject(SERI::IComplexType* object, IReceiveDataCB* callback) = 0;
    virtual void updateAllOfClass(const std::string& className, MMU::CRcPtr<IInstanceUpdateOperator> updater,
                                  IReceiveDataCB* callback) = 0;
    // Stores the object together with the objects it refers to.
    virtual void xchangeObject(SERI::IComplexType* object, IReceiveDataCB* callback, const std::string& className) = 0;
    // Synchronous, under the object's own class name. The request shares the
    // object, so the caller waits at most the handler's deadline (then the
    // answer is false, with an Error line) and may drop its reference at any
    // time; the caller must not change the object until the answer came.
    virtual bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) = 0;
};

}  // namespace PLAI
