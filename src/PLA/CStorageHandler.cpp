#include "PLA/CStorageHandler.h"

#include "PLA/CCatalogLoader.h"
#include "PLA/CChildNodeLoader.h"
#include "PLA/CClassClass.h"
#include "PLA/CRawObject.h"
#include "PLA/CRawRecords.h"
#include "PLA/CSyncRequest.h"
#include "PLA/PLAEvents.h"
#include "PLAI/IReceiveDataCB.h"
#include "SDDI/IRawContent.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/InterruptedWrites.h"
#include "FSAI/SystemFiles.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/IComplexType.h"
#include "BTI/TextHelpers.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <utility>

namespace PLA {

namespace {

constexpr const char* kImportFolder = "v:\\";
constexpr const char* kPropertyStreamClass = "PROPERTYSTREAM";
constexpr const char* kPersonalClass = "Personal";
constexpr const char* kMyCombinationClass = "MyCombination";

std::string& importPrefix()
{
    static std::string prefix;
    return prefix;
}

void traceStorageHandler(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, level)) {
        TCSI::trace(TCSI::Channel::PLA, level, TCSI::kDefault, text);
    }
}

std::uintptr_t asValue(SERI::IComplexType* object)
{
    return reinterpret_cast<std::uintptr_t>(object);
}

// Archive names that reach the same file give the same key; the EEPROM
// archive is no file and keeps a key of its own.
std::string archiveKey(std::int32_t kind, const std::string& archiveName)
{
    std::string key = archiveName;
    BTI::toUpperInPlace(key);
    std::replace(key.begin(), key.end(), '/', '\\');
    return std::to_string(kind) + ":" + key;
}

std::string nameOf(SERI::IComplexType* object, const std::string& className)
{
    return className.empty() ? std::string(object->getClassName()) : className;
}

}  // namespace

CStorageHandler::CStorageHandler(OMThread* thread)
    : OMReactive(thread), m_waiting(*this, getRootState()), m_final(getRootState(), "final", OMStateKind::Final)
{
    getRootState().setDefault(m_waiting);
    m_catalogArchive.reset(
        FSAI::IArchiveAccess::createArchive(FSAI::IArchiveAccess::kObjectArchiveFile, kCatalogArchiveName));
    loadClassCatalog();
}

CStorageHandler::~CStorageHandler()
{
    for (const std::string& file : m_protectedFiles) {
        FSAI::releaseSystemFile(file);
    }
    if (m_registryOwner) {
        IClassClass::clearClassRegistry();
    }
    m_classes.clear();
    m_archives.clear();
}

void CStorageHandler::setImportPrefix(const std::string& text)
{
    importPrefix() = text + "_";
}

const std::string& CStorageHandler::getImportPrefix()
{
    return importPrefix();
}

// -- catalog -----------------------------------------------------------------

void CStorageHandler::loadClassCatalog()
{
    const std::string importFile = getImportPrefix() + "1" + kImportExtension;
    const CCatalogLoader::Source source = CCatalogLoader::readCatalog(m_classes, m_catalogArchive.get(), importFile);
    const bool fromText =
        source == CCatalogLoader::Source::kImportFile || source == CCatalogLoader::Source::kKeptSource;
    if (source == CCatalogLoader::Source::kImportFile) {
        keepCatalogSource(importFile);
    } else if (source == CCatalogLoader::Source::kNone) {
        traceStorageHandler(TCSI::kWarning, "CStorageHandler: no class catalog in " + std::string(kCatalogArchiveName) +
                                                ", in its import file " + importFile + " or in " + kCatalogSourceName);
    }
    for (const auto& description : m_classes) {
        description->setArchive(archiveFor(description->getArchiveName()));
    }
    IClassClass* propertyStream = findClass(kPropertyStreamClass);
    if (fromText) {
        // Ids handed out since the text was written are in use: those of
        // the objects in the archives, and for the personal entries (whose
        // objects are files) those of the stitch settings kept under them.
        IClassClass::ObjectIds settings;
        if (propertyStream != nullptr) {
            propertyStream->getObjectIds(settings);
        }
        for (const auto& description : m_classes) {
            auto* objects = dynamic_cast<CClassClass*>(description.get());
            if (objects != nullptr && !objects->isInEepromArchive()) {
                IClassClass::ObjectIds used;
                objects->getObjectIds(used);
                if (BTI::equalsIgnoreCase(objects->getPersistentClassName(), kPersonalClass)) {
                    used.insert(used.end(), settings.begin(), settings.end());
                }
                objects->reserveObjectIds(used);
            }
        }
        if (!doStoreCatalog()) {
            traceStorageHandler(TCSI::kError, "CStorageHandler: the class catalog could not be stored in " +
                                                  std::string(kCatalogArchiveName));
        }
    }
    if (source == CCatalogLoader::Source::kKeptSource) {
        traceStorageHandler(TCSI::kWarning, "CStorageHandler: the class catalog in " +
                                                std::string(kCatalogArchiveName) +
                                                " could not be read; it is rebuilt from " + kCatalogSourceName);
    }
    protectFiles();
    if (!IClassClass::hasClassRegistry()) {
        IClassClass::setClassRegistry(&m_classes, this);
        m_registryOwner = true;
    }
    for (const char* linked : {kPersonalClass, kMyCombinationClass}) {
        IClassClass* description = findClass(linked);
        if (description != nullptr && propertyStream != nullptr) {
            description->setLinkedClass(propertyStream);
        }
    }
}

void CStorageHandler::keepCatalogSource(const std::string& importFile)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access->exists(kCatalogSourceName) && !access->deleteFile(kCatalogSourceName)) {
        traceStorageHandler(TCSI::kError,
                            "CStorageHandler: the old " + std::string(kCatalogSourceName) + " could not be replaced");
        return;
    }
    if (!access->renameFile(importFile, kCatalogSourceName)) {
        traceStorageHandler(TCSI::kError,
                            "CStorageHandler: " + importFile + " could not be kept as " + kCatalogSourceName);
    }
}

void CStorageHandler::protectFiles()
{
    std::vector<std::string> files{kCatalogArchiveName, kCatalogSourceName, getImportPrefix() + "1" + kImportExtension};
    for (const auto& description : m_classes) {
        const auto* objects = dynamic_cast<const CClassClass*>(description.get());
        if (objects != nullptr && !objects->isInEepromArchive() &&
            std::find(files.begin(), files.end(), objects->getArchiveName()) == files.end()) {
            files.push_back(objects->getArchiveName());
        }
    }
    // Writes a crash cut short leave their temporaries beside the archives
    // (and the copies a collection makes of them).
    FSAI::removeInterruptedWrites("", false, [&files](const std::string& name) {
        return std::any_of(files.begin(), files.end(), [&name](const std::string& file) {
            return BTI::equalsIgnoreCase(name, file) || BTI::equalsIgnoreCase(name, "xx" + file) ||
                   BTI::equalsIgnoreCase(name.substr(0, file.size() + 8), file + ".damaged");
        });
    });
    for (const std::string& file : files) {
        FSAI::protectSystemFile(file);
    }
    m_protectedFiles = std::move(files);
}

FSAI::IArchiveAccess* CStorageHandler::archiveFor(const std::string& archiveName)
{
    const std::int32_t kind = archiveName == kEepromArchiveName ? FSAI::IArchiveAccess::kEepromArchive
                                                                : FSAI::IArchiveAccess::kObjectArchiveFile;
    const std::string key = archiveKey(kind, archiveName);
    if (key == archiveKey(FSAI::IArchiveAccess::kObjectArchiveFile, kCatalogArchiveName)) {
        return m_catalogArchive.get();
    }
    auto archive = m_archives.find(key);
    if (archive == m_archives.end()) {
        archive =
            m_archives
                .emplace(key,
                         std::unique_ptr<FSAI::IArchiveAccess>(FSAI::IArchiveAccess::createArchive(kind, archiveName)))
                .first;
    }
    return archive->second.get();
}

IClassClass* CStorageHandler::findClass(const std::string& className) const
{
    return IClassClass::findClassIn(m_classes, className);
}

bool CStorageHandler::doStoreCatalog()
{
    CCatalogLoader loader(m_classes);
    CClassClass catalogClass(nullptr, CCatalogLoader::kClassId, CCatalogLoader::kClassName, kCatalogArchiveName,
                             kCatalogExportName, kImportExtension);
    catalogClass.setArchive(m_catalogArchive.get());
    return catalogClass.storeObject(loader);
}

// -- posting -----------------------------------------------------------------

bool CStorageHandler::isOwnThread() const
{
    return OMThread::getCurrentThread() != nullptr && OMThread::getCurrentThread() == getThread();
}

void CStorageHandler::post(OMEvent* event, std::int32_t line)
{
    VXK_CHECK(gen(event), "CStorageHandler", line);
}

// A request that works on an object of its caller's is written to only
// while it runs, and once it runs its caller waits for the answer: so that
// object may live on the caller's stack. A self-contained request writes
// only into its slot, so its caller waits at most the deadline in any case.
bool CStorageHandler::postAndWait(evPALRequest* event, const MMU::CRcPtr<CSyncRequest>& sync, std::int32_t line,
                                  bool* answered)
{
    if (answered != nullptr) {
        *answered = false;
    }
    const std::string requestName = event->getClassName();
    // The request could never be processed while its caller blocks the thread.
    if (!VXK_CHECK(!isOwnThread(), "CStorageHandler", line)) {
        delete event;
        return false;
    }
    if (!VXK_CHECK(gen(event), "CStorageHandler", line)) {
        return false;
    }
    switch (sync->waitForAnswer(m_syncDeadlineMs)) {
    case CSyncRequest::Outcome::kAnswered:
        if (answered != nullptr) {
            *answered = true;
        }
        return sync->isSuccess();
    case CSyncRequest::Outcome::kNotTakenUp:
        traceStorageHandler(TCSI::kError, "CStorageHandler: a request of " + requestName + " was not taken up within " +
                                              std::to_string(m_syncDeadlineMs) + " ms");
        return false;
    case CSyncRequest::Outcome::kNoAnswer:
        traceStorageHandler(TCSI::kError, "CStorageHandler: a request of " + requestName + " was not answered within " +
                                              std::to_string(m_syncDeadlineMs) + " ms");
        return false;
    case CSyncRequest::Outcome::kStillRunning:
        // It works on the caller's object: giving up would leave it to a
        // request that goes on writing into it.
        traceStorageHandler(TCSI::kError, "CStorageHandler: a request of " + requestName + " was not answered within " +
                                              std::to_string(m_syncDeadlineMs) +
                                              " ms; its caller waits on, the request uses its object");
        sync->wait();
        if (answered != nullptr) {
            *answered = true;
        }
        return sync->isSuccess();
    }
    return false;
}

void CStorageHandler::deleteAllOfClass(const std::string& className, PLAI::IReceiveDataCB* callback)
{
    post(new evPALdeleteAllOfClass(className, callback), 234);
}

void CStorageHandler::deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback)
{
    post(new evPALDeleteObject(className, objectId, callback), 240);
}

bool CStorageHandler::getObjIdsOfClass(const std::string& className, ObjectIds& ids)
{
    auto sync = CSyncRequest::selfContained();
    const bool listed = postAndWait(new evPALgetObjIdsOfClass(className, &sync->ids(), nullptr, sync), sync, 264);
    if (listed) {
        ids.insert(ids.end(), sync->ids().begin(), sync->ids().end());
    }
    return listed;
}

bool CStorageHandler::isPersistentClass(const std::string& className)
{
    return findClass(className) != nullptr;
}

bool CStorageHandler::loadObject(SERI::IComplexType* object, const std::string& className)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALLoadObject(object, className, {}, nullptr, sync), sync, 304);
}

bool CStorageHandler::loadObject(SERI::IComplexType* object)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALLoadObject(object, {}, {}, nullptr, sync), sync, 291);
}

bool CStorageHandler::loadObjectAnswered(SERI::IComplexType* object, const std::string& className, bool& answered)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALLoadObject(object, className, {}, nullptr, sync), sync, 305, &answered);
}

bool CStorageHandler::loadObject(SERI::IComplexType* object, const std::string& importFileName,
                                 const std::string& className)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALLoadObject(object, className, importFileName, nullptr, sync), sync, 280);
}

bool CStorageHandler::loadObjectSync(SERI::IComplexType* object)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALLoadObject(object, {}, {}, nullptr, sync), sync, 317);
}

bool CStorageHandler::loadSerializable(SERI::IComplexType* object, const std::string& folder,
                                       const std::string& fileName)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALloadSerializable(object, fileName, folder, nullptr, sync), sync, 330);
}

bool CStorageHandler::storeSerializable(SERI::IComplexType* object, const std::string& fileName)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALstoreSerializable(object, fileName, nullptr, sync), sync, 385);
}

std::uint16_t CStorageHandler::assignNewObjectId(const std::string& className)
{
    auto sync = CSyncRequest::selfContained();
    return postAndWait(new evPALassignNewObjectId(className, &sync->id(), nullptr, sync), sync, 254) ? sync->id() : 0;
}

bool CStorageHandler::storeCatalog()
{
    auto sync = CSyncRequest::selfContained();
    return postAndWait(new evPALStoreCatalog(nullptr, sync), sync, 363);
}

bool CStorageHandler::deleteObjectSync(const std::string& className, std::uint16_t objectId)
{
    auto sync = CSyncRequest::selfContained();
    return postAndWait(new evPALDeleteObject(className, objectId, nullptr, sync), sync, 241);
}

bool CStorageHandler::storeObjectSync(SERI::IComplexType* object, const std::string& className)
{
    auto sync = MMU::makeRc<CSyncRequest>();
    return postAndWait(new evPALStoreObject(object, className, nullptr, sync), sync, 371);
}

bool CStorageHandler::storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object)
{
    if (!VXK_CHECK(!object.isNull(), "CStorageHandler", 369)) {
        return false;
    }
    SERI::IComplexType* target = object.get();
    auto sync = CSyncRequest::sharing(std::move(object));
    return postAndWait(new evPALStoreObject(target, {}, nullptr, sync), sync, 370);
}

void CStorageHandler::patchObjectIds(const std::string& className, const IdPairs& ids, PLAI::IReceiveDataCB* callback)
{
    post(new evPALPatchObjectIds(className, ids, callback), 338);
}

void CStorageHandler::registerCreator(const std::string& className, SERI::IComplexTypeFactory* creator)
{
    post(new evPALRegisterCreator(className, creator), 344);
}

void CStorageHandler::selectObject(const std::string& className, std::uint16_t objectId,
                                   SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback)
{
    post(new evPALSelectObject(className, objectId, factory, callback), 350);
}

void CStorageHandler::shutDown()
{
    post(new evPALShutDown(), 356);
}

void CStorageHandler::storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                                  const std::string& className)
{
    post(new evPALStoreObject(object, className, callback), 372);
}

void CStorageHandler::storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback)
{
    post(new evPALStoreObject(object, {}, callback), 378);
}

void CStorageHandler::updateAllOfClass(const std::string& className, MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                                       PLAI::IReceiveDataCB* callback)
{
    post(new evPALUpdateAllOfClass(className, std::move(updater), callback), 393);
}

void CStorageHandler::xchangeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                                    const std::string& className)
{
    post(new evPALxchangeObject(object, className, callback), 399);
}

// -- requests on the handler's thread ---------------------------------------

void CStorageHandler::doLoadObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                                   const std::string& importFileName, const std::string& className)
{
    if (!VXK_CHECK(callback != nullptr && object != nullptr, "CStorageHandler", 531)) {
        if (object == nullptr) {
            traceStorageHandler(TCSI::kFatalError, "CStorageHandler::doLoadObject(): null pointer not allowed");
        }
        return;
    }
    const std::string name = nameOf(object, className);
    IClassClass* description = findClass(name);
    if (description == nullptr) {
        traceStorageHandler(TCSI::kWarning, "doLoadObject: class " + std::string(object->getClassName()) + "(" + name +
                                                ") not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(object)) {
        doLoadRaw(*object, *raw, *description, importFileName, callback);
        return;
    }
    SERI::IComplexType* target = object;
    if (description->load(target, object->getObjectId(), description->getCreator(), importFileName)) {
        callback->receiveData(asValue(object));
        return;
    }
    // A child list that does not load is reported by its folder (rebuilt, or
    // "Catalog ... was not loaded").
    if (description->getPersistentClassName() != kPropertyStreamClass &&
        dynamic_cast<CChildNodeLoader*>(object) == nullptr) {
        traceStorageHandler(TCSI::kError, "doLoadObject: PLA class " + name +
                                              (importFileName.empty() ? std::string() : ", " + importFileName) +
                                              " could not be selected");
    }
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doLoadRaw(SERI::IComplexType& object, SDDI::IRawContent& raw, IClassClass& description,
                                const std::string& importFileName, PLAI::IReceiveDataCB* callback)
{
    auto* stand = dynamic_cast<CRawObject*>(&object);
    bool loaded = false;
    if (stand != nullptr && stand->isMeasuring()) {
        std::uint32_t size = 0;
        loaded = description.getStoredSize(object.getObjectId(), importFileName, size);
        stand->setMeasuredSize(size);
    } else {
        loaded = description.loadRaw(object.getObjectId(), importFileName, raw.rawBytes());
    }
    if (loaded) {
        callback->receiveData(asValue(&object));
        return;
    }
    // An entry listed before its content was written has no size yet.
    if (stand == nullptr || !stand->isMeasuring()) {
        traceStorageHandler(TCSI::kError, "doLoadObject: class " + description.getPersistentClassName() +
                                              " holds no object " + std::to_string(object.getObjectId()));
    }
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doSelectObject(const std::string& className, std::uint16_t objectId,
                                     SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, "CStorageHandler", 713)) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description == nullptr) {
        traceStorageHandler(TCSI::kError, "doSelectObject: class " + className + " not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    SERI::IComplexType* object = nullptr;
    description->load(object, objectId, factory, {});
    if (object != nullptr) {
        callback->receiveData(asValue(object));
        return;
    }
    traceStorageHandler(TCSI::kError, "doSelectObject: class " + className + " could not be selected");
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doStoreObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                                    const std::string& className)
{
    if (!VXK_CHECK(callback != nullptr && object != nullptr, "CStorageHandler", 767)) {
        return;
    }
    const std::string name = nameOf(object, className);
    IClassClass* description = findClass(name);
    auto* raw = dynamic_cast<SDDI::IRawContent*>(object);
    if (description != nullptr &&
        (raw != nullptr ? description->storeRaw(*object, raw->rawBytes()) : description->storeObject(*object))) {
        callback->receiveResult(PLAI::kResultSuccess);
        return;
    }
    traceStorageHandler(TCSI::kError, "doStoreObject: class " + name + " failed");
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doXchangeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback,
                                      const std::string& className)
{
    if (!VXK_CHECK(callback != nullptr && object != nullptr, "CStorageHandler", 843)) {
        return;
    }
    const std::string name = nameOf(object, className);
    IClassClass* description = findClass(name);
    bool stored = false;
    if (description != nullptr) {
        const bool exchange = description->getExchangeFlag();
        description->setExchangeFlag(true);
        stored = description->storeObject(*object);
        description->setExchangeFlag(exchange);
    }
    if (stored) {
        callback->receiveResult(PLAI::kResultSuccess);
        return;
    }
    traceStorageHandler(TCSI::kError, "doXchangeObject: class " + name + " failed");
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doDeleteObject(const std::string& className, std::uint16_t objectId,
                                     PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, "CStorageHandler", 462)) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description == nullptr) {
        traceStorageHandler(TCSI::kError, "doDeleteObject: class " + className + " not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    if (!description->deleteObject(objectId, true)) {
        traceStorageHandler(TCSI::kError, "doDeleteObject: class " + className + " removing object failed");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    if (!doStoreCatalog()) {
        traceStorageHandler(TCSI::kError, "doDeleteObject: class " + className + " storing catalog failed");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    callback->receiveResult(PLAI::kResultSuccess);
}

void CStorageHandler::doDeleteAllOfClass(const std::string& className, PLAI::IReceiveDataCB* callback)
{
    if (callback == nullptr) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description == nullptr) {
        traceStorageHandler(TCSI::kError, "doDeleteAllOfClass: class " + className + " not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    callback->receiveResult(description->deleteAllObjects() ? PLAI::kResultSuccess : PLAI::kResultDeleteAllFailed);
}

void CStorageHandler::doAssignNewObjectId(const std::string& className, std::uint16_t* target,
                                          PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr && target != nullptr, "CStorageHandler", 405)) {
        return;
    }
    auto* description = dynamic_cast<CClassClass*>(findClass(className));
    if (description == nullptr) {
        traceStorageHandler(TCSI::kError, "doAssignNewObjectId: class " + className + " not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    const std::uint16_t id = description->assignNewObjectId();
    if (id == 0) {
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    // The id goes out only once the catalog says it is taken.
    if (!doStoreCatalog()) {
        description->releaseObjectId(id);
        traceStorageHandler(TCSI::kError, "doAssignNewObjectId: class " + className + " storing catalog failed");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    *target = id;
    callback->receiveResult(PLAI::kResultSuccess);
}

void CStorageHandler::doGetObjIdsOfClass(const std::string& className, ObjectIds* ids, PLAI::IReceiveDataCB* callback)
{
    if (callback == nullptr || ids == nullptr) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description == nullptr) {
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    callback->receiveResult(description->getObjectIds(*ids) ? PLAI::kResultSuccess : PLAI::kResultNotListable);
}

void CStorageHandler::doPatchObjectIds(const std::string& className, const IdPairs& ids, PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, "CStorageHandler", 668)) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description == nullptr) {
        traceStorageHandler(TCSI::kError, "doPatchObjectIds: class " + className + " not in class catalog");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    if (!description->patchObjectIds(ids)) {
        traceStorageHandler(TCSI::kError, "doPatchObjectIds: class " + className + " swapping objects failed");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    callback->receiveResult(PLAI::kResultSuccess);
}

void CStorageHandler::doRegisterCreator(const std::string& className, SERI::IComplexTypeFactory* creator)
{
    if (IClassClass* description = findClass(className)) {
        description->setCreator(creator);
    }
}

void CStorageHandler::doUpdateAllOfClass(const std::string& className,
                                         const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& updater,
                                         PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(!className.empty() && !updater.isNull(), "CStorageHandler", 822) || callback == nullptr) {
        return;
    }
    IClassClass* description = findClass(className);
    if (description != nullptr && description->updateAll(updater)) {
        callback->receiveResult(PLAI::kResultSuccess);
        return;
    }
    traceStorageHandler(TCSI::kError, "doUpdateAllOfClass: class " + className + " failed");
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doLoadSerializable(SERI::IComplexType* object, const std::string& fileName,
                                         const std::string& folder, PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr && object != nullptr, "CStorageHandler", 598)) {
        return;
    }
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(object)) {
        // The file's bytes as they are (a host's file).
        if (CRawRecords::readFile(fileName, raw->rawBytes())) {
            callback->receiveResult(PLAI::kResultSuccess);
            return;
        }
        traceStorageHandler(TCSI::kError, "doLoadSerializable: " + fileName + " cannot be read");
        callback->receiveResult(PLAI::kResultFailure);
        return;
    }
    IClassClass* description = findClass(object->getClassName());
    const std::string path = kImportFolder + (description != nullptr ? description->getImportFileName() : folder);
    {
        SERI::CTextFileInput input(fileName, path, SERI::kFormatBinary, false);
        if (input.isGood()) {
            input.streamComplexType(*object);
            if (input.getState() == SERI::kStateGood) {
                callback->receiveResult(PLAI::kResultSuccess);
                return;
            }
        }
    }
    const std::size_t separator = path.rfind('\\');
    const std::string component = separator == std::string::npos ? path : path.substr(separator + 1);
    SERI::CTextFileInput member(component + ".zip|" + fileName, path, SERI::kFormatBinary, false);
    if (member.isGood()) {
        member.streamComplexType(*object);
        if (member.getState() == SERI::kStateGood) {
            callback->receiveResult(PLAI::kResultSuccess);
            return;
        }
    }
    traceStorageHandler(TCSI::kError, "doLoadSerializable: from " + path + " failed");
    callback->receiveResult(PLAI::kResultFailure);
}

void CStorageHandler::doStoreSerializable(SERI::IComplexType* object, const std::string& fileName,
                                          PLAI::IReceiveDataCB* callback)
{
    if (!VXK_CHECK(callback != nullptr && object != nullptr, "CStorageHandler", 792)) {
        return;
    }
    bool stored = false;
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(object)) {
        // The object is the file's bytes themselves (an exported design).
        stored = SDDI::storeRawFile(fileName, raw->rawBytes());
    } else {
        SERI::CTextFileOutput output(fileName, SERI::kFormatBinary);
        if (output.isGood()) {
            output.streamComplexType(*object);
            stored = output.commit();
        }
    }
    if (!stored) {
        traceStorageHandler(TCSI::kError, "doStoreSerializable: store to " + fileName + " failed");
    }
    callback->receiveResult(stored ? PLAI::kResultSuccess : PLAI::kResultFailure);
}

}  // namespace PLA
