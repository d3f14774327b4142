// The storage handler: the one place where persistent objects are loaded, stored, selected, deleted and renumbered.
#pragma once

#include "PLA/CCatalogLoader.h"
#include "PLA/CStorageHandlerStates.h"
#include "PLA/IClassClass.h"
#include "PLAI/IStorageHandler.h"
#include "FSAI/IArchiveAccess.h"
#include "MMU/CGenericRcPtr.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OMThread;

namespace SDDI {
class IRawContent;
}

namespace PLA {

class CSyncRequest;
class evPALRequest;

// It owns the class catalog (the class descriptions, read at construction
// from "ClassCatalog.oba" or from its import file) and one archive per
// archive name the catalog uses. Every request is an event for its state
// machine on the persistence manager's thread, so requests are processed one
// at a time and the catalog, the archives and the free-id lists need no lock.
// Answers go to the request's callback (codes of `PLAI::StorageResult`).
//
// Synchronous operations wait for the answer; a request that the handler
// has not taken up within the deadline (its thread is stuck, or it was shut
// down) is given up with an Error line and answers false. So is one that it
// has taken up but not answered within the deadline, unless the request
// works on an object of the caller's (a plain pointer): that one must run to
// its answer before the caller may go on. `getObjIdsOfClass`,
// `assignNewObjectId`, `storeCatalog` and `storeSharedObject` never wait
// longer than the deadline. They must not be called on the handler's own
// thread (asserted, "CStorageHandler").
class CStorageHandler : public OMReactive, public PLAI::IStorageHandler, public ICatalogKeeper {
public:
    static constexpr const char* kCatalogArchiveName = "ClassCatalog.oba";
    static constexpr const char* kCatalogExportName = "CLASS_CATALOG";
    // The catalog's import file, kept once it was read: a catalog that
    // cannot be read from its archive is read again from it.
    static constexpr const char* kCatalogSourceName = "ClassCatalogSource.xml";
    static_assert(std::string_view(kCatalogSourceName) == CCatalogLoader::kSourceFileName);
    static constexpr const char* kEepromArchiveName = "Eeprom";
    static constexpr const char* kImportExtension = ".xml";
    static constexpr int kDefaultSyncDeadlineMs = 30000;

    // Reads the catalog on the calling thread; the handler then runs on
    // `thread` once its behaviour is started.
    explicit CStorageHandler(OMThread* thread);
    ~CStorageHandler() override;

    CStorageHandler(const CStorageHandler&) = delete;
    CStorageHandler& operator=(const CStorageHandler&) = delete;

    // PLAI::IStorageHandler
    void deleteAllOfClass(const std::string& className, PLAI::IReceiveDataCB* callback) override;
    void deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback) override;
    bool getObjIdsOfClass(const std::string& className, ObjectIds& ids) override;
    bool isPersistentClass(const std::string& className) override;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override;
    bool loadObject(SERI::IComplexType* object) override;
    void patchObjectIds(const std::string& className, const IdPairs& ids, PLAI::IReceiveDataCB* callback) override;
    void registerCreator(const std::string& className, SERI::IComplexTypeFactory* creator) override;
    void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                      PLAI::IReceiveDataCB* callback) override;
    void shutDown() override;
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback, const std::string& className) override;
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback) override;
    void updateAllOfClass(const std::string& className, MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                          PLAI::IReceiveDataCB* callback) override;
    void xchangeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                       const std::string& className) override;
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) override;

    // Further synchronous operations.
    bool loadObjectSync(SERI::IComplexType* object);
    // Reads a binary object file from the import folder of the object's class
    // (or `folder`), or from the ZIP archive named after that folder.
    bool loadSerializable(SERI::IComplexType* object, const std::string& folder, const std::string& fileName);
    bool storeSerializable(SERI::IComplexType* object, const std::string& fileName);
    // 0 when the class has no id to give (an Error line tells why).
    std::uint16_t assignNewObjectId(const std::string& className);
    bool loadObject(SERI::IComplexType* object, const std::string& importFileName, const std::string& className);
    // `loadObject`; `answered` false when the handler gave no answer within
    // its deadline (nothing is known of the stored object then).
    bool loadObjectAnswered(SERI::IComplexType* object, const std::string& className, bool& answered);
    bool storeCatalog();
    // Synchronous forms of `deleteObject` (touches nothing of the caller's)
    // and `storeObject` (works on the caller's object).
    bool deleteObjectSync(const std::string& className, std::uint16_t objectId);
    bool storeObjectSync(SERI::IComplexType* object, const std::string& className);

    // The text that begins the name of the catalog's import file: set to
    // `text` followed by "_".
    static void setImportPrefix(const std::string& text);
    static const std::string& getImportPrefix();

    // How long a synchronous caller waits for its request (to be taken up, and
    // then for its answer).
    void setSyncDeadline(int deadlineMs) { m_syncDeadlineMs = deadlineMs; }
    const ClassList& getClasses() const { return m_classes; }

    // The requests, on the handler's thread (called by its state).
    void doAssignNewObjectId(const std::string& className, std::uint16_t* target, PLAI::IReceiveDataCB* callback);
    void doDeleteAllOfClass(const std::string& className, PLAI::IReceiveDataCB* callback);
    void doDeleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback);
    void doGetObjIdsOfClass(const std::string& className, ObjectIds* ids, PLAI::IReceiveDataCB* callback);
    void doLoadObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback, const std::string& importFileName,
                      const std::string& className);
    // A client's raw content (`SDDI::IRawContent`): its bytes, or their
    // count for a measuring `CRawObject`.
    void doLoadRaw(SERI::IComplexType& object, SDDI::IRawContent& raw, IClassClass& description,
                   const std::string& importFileName, PLAI::IReceiveDataCB* callback);
    void doLoadSerializable(SERI::IComplexType* object, const std::string& fileName, const std::string& folder,
                            PLAI::IReceiveDataCB* callback);
    void doPatchObjectIds(const std::string& className, const IdPairs& ids, PLAI::IReceiveDataCB* callback);
    void doRegisterCreator(const std::string& className, SERI::IComplexTypeFactory* creator);
    void doSelectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                        PLAI::IReceiveDataCB* callback);
    bool doStoreCatalog();
    void doStoreObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback, const std::string& className);
    void doStoreSerializable(SERI::IComplexType* object, const std::string& fileName, PLAI::IReceiveDataCB* callback);
    void doUpdateAllOfClass(const std::string& className, const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& updater,
                            PLAI::IReceiveDataCB* callback);
    void doXchangeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback, const std::string& className);

    // ICatalogKeeper: `doStoreCatalog`.
    bool persistCatalog() override { return doStoreCatalog(); }

protected:
    const char* getReactiveName() const override { return "CStorageHandler"; }

private:
    friend class CStorageHandler_waiting;

    void loadClassCatalog();
    // The import file becomes the kept source.
    void keepCatalogSource(const std::string& importFile);
    // Removes the temporaries of interrupted writes of the catalog and the
    // archives, and registers those files as system files.
    void protectFiles();
    // The one archive object of an archive name (made on first use). Names
    // that reach the same file (they differ only in case or in the folder
    // separator) share it, the catalog's own archive included: two objects
    // with separate indexes on one file would overwrite each other's records.
    FSAI::IArchiveAccess* archiveFor(const std::string& archiveName);
    IClassClass* findClass(const std::string& className) const;
    // Posts an asynchronous request; a refused post asserts with `line`.
    void post(OMEvent* event, std::int32_t line);
    // Posts a synchronous request and waits for its answer.
    // `answered` (when given) tells whether the handler answered at all.
    bool postAndWait(evPALRequest* event, const MMU::CRcPtr<CSyncRequest>& sync, std::int32_t line,
                     bool* answered = nullptr);
    bool isOwnThread() const;

    std::unique_ptr<FSAI::IArchiveAccess> m_catalogArchive;
    std::map<std::string, std::unique_ptr<FSAI::IArchiveAccess>> m_archives;
    ClassList m_classes;
    std::vector<std::string> m_protectedFiles;
    bool m_registryOwner{false};
    int m_syncDeadlineMs{kDefaultSyncDeadlineMs};
    CStorageHandler_waiting m_waiting;
    OMState m_final;
};

}  // namespace PLA
