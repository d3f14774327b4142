// A persistent class description: the class's name and id, where its objects live and how they are loaded, stored and deleted.
#pragma once

#include "SERI/IComplexType.h"
#include "FSAI/IArchiveAccess.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SERI {
class IComplexTypeFactory;
}

namespace PLAI {
class IInstanceUpdateOperator;
}

namespace PLA {

class IClassClass;

// The class catalog: the class descriptions, owned, sorted by name.
using ClassList = std::vector<std::unique_ptr<IClassClass>>;

// What keeps the free-id lists: storing the catalog makes them durable.
class ICatalogKeeper {
public:
    virtual ~ICatalogKeeper() = default;
    // Stores the catalog at once, on the storage handler's thread.
    virtual bool persistCatalog() = 0;
};

// The descriptions are read from the class catalog (their class names are
// "CClassClass" and "CZIPClassClass") and used on the storage handler's
// thread only. Names are kept in upper case, so a name is found in any case.
// The defaults below are those of a class that can do nothing.
class IClassClass : public SERI::IComplexType {
public:
    using ObjectIds = std::vector<std::uint16_t>;
    using IdPairs = FSAI::IArchiveAccess::IdPairs;

    // Defaults: false, false.
    virtual bool deleteAllObjects();
    // Reads the stored object `objectId` into `object`.
    virtual bool loadObject(std::uint16_t objectId, SERI::IComplexType& object);
    virtual std::string getArchiveName() const = 0;
    // The described class's name (upper case).
    virtual std::string getPersistentClassName() const = 0;
    // Default: 0 (no ids).
    virtual std::uint16_t assignNewObjectId();
    virtual std::string getImportFileName() const = 0;
    // Default: false (the class cannot list its objects).
    virtual bool getObjectIds(ObjectIds& ids);
    // Default: true.
    virtual bool patchObjectIds(const IdPairs& ids);
    // Default: false. `releaseId` gives the id back for reuse.
    virtual bool deleteObject(std::uint16_t objectId, bool releaseId);
    // Loads object `objectId` into `object`, importing it from its import
    // file when that exists; a null `object` is first created by `factory`.
    // Default: false.
    virtual bool load(SERI::IComplexType*& object, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                      const std::string& importFileName);
    // Defaults: nothing.
    virtual void setArchive(FSAI::IArchiveAccess* archive);
    virtual void setLinkedClass(IClassClass* linkedClass);
    // Default: false.
    virtual bool updateAll(const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& updater);
    // Default: false.
    virtual bool storeObject(SERI::IComplexType& object);
    // A client's bytes as they are (a host's file): read back exactly as
    // stored; an object stored otherwise reads as its stored bytes, one
    // still in its import file (`importFileName`, else the object's default
    // one) as that file's bytes. `storeRaw` gives an object without an id a
    // new one. `getStoredSize` is the count `loadRaw` answers. Defaults: false.
    virtual bool loadRaw(std::uint16_t objectId, const std::string& importFileName, std::string& bytes);
    virtual bool storeRaw(SERI::IComplexType& object, const std::string& bytes);
    virtual bool getStoredSize(std::uint16_t objectId, const std::string& importFileName, std::uint32_t& size);

    SERI::IComplexTypeFactory* getCreator() const { return m_creator; }
    void setCreator(SERI::IComplexTypeFactory* creator) { m_creator = creator; }
    // While set, storing an object also stores the objects it refers to.
    bool getExchangeFlag() const { return m_exchangeFlag; }
    void setExchangeFlag(bool exchange) { m_exchangeFlag = exchange; }

    // The process-wide registry: the storage handler's class list and the
    // keeper of its catalog. A second registration asserts ("IClassClass").
    static void setClassRegistry(const ClassList* classes, ICatalogKeeper* keeper);
    static void clearClassRegistry();
    static bool hasClassRegistry();
    // Asserts ("IClassClass") when no list is registered.
    static IClassClass* findClass(const std::string& name);
    static ICatalogKeeper* getCatalogKeeper();
    // The first description whose name equals `name` in upper case; null when none.
    static IClassClass* findClassIn(const ClassList& classes, const std::string& name);
    // Bytewise ascending by name.
    static void sortByName(ClassList& classes);

    // A description carries no object id of its own.
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

private:
    SERI::IComplexTypeFactory* m_creator{nullptr};
    bool m_exchangeFlag{false};
};

}  // namespace PLA
