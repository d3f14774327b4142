/*
 * Builds the storage handler with the devices on top of it and passes persistence calls on to that
 * handler. Creation makes and mounts everything, doInitialize registers the devices,
 * prepareTermination takes them back, and the destructor frees the handlers. The forwarding
 * methods add little more than a test that the handler exists, which is so from doCreateSubSystem
 * until destruction.
 */
#include "PLA/CPersistenceMGR.h"

#include "PLA/CClassCatalog.h"
#include "PLA/CStorageHandler.h"
#include "PLA/CZIPFileHandler.h"
#include "SDDI/IDeviceMGR.h"
#include "TCSI/Assert.h"

#include <utility>

namespace PLA {

CPersistenceMGR::CPersistenceMGR() = default;

// The devices go first because they work through the storage handler. The null argument means that
// no device manager is called this late; the devices are only released.
CPersistenceMGR::~CPersistenceMGR()
{
    m_devices.unregisterAll(nullptr);
    m_storageHandler.reset();
    m_zipFileHandler.reset();
}

void CPersistenceMGR::doCreateSubSystem()
{
    m_zipFileHandler = std::make_unique<CZIPFileHandler>();
    // The catalog's import file is named after the program's version.
    CStorageHandler::setImportPrefix(CClassCatalog::getVersionInfo().getShortText());
    m_storageHandler = std::make_unique<CStorageHandler>(getThread());
    m_handlerStarted = m_storageHandler->startBehavior();
    // A failed start does not stop creation: the devices are mounted all the same, and
    // doInitialize reports the failure through its token.
    VXK_CHECK(m_handlerStarted, "CPersistenceMGR", 120);
    m_devices.mount(*m_storageHandler);
}

bool CPersistenceMGR::doResolveRelations()
{
    // A missing device manager is no error here; it only means that the devices stay unregistered.
    m_deviceManagerExists = SDDI::IDeviceMGR::getInstance() != nullptr;
    return true;
}

bool CPersistenceMGR::doReadConfiguration()
{
    return true;
}

void CPersistenceMGR::doInitialize(SYMI::CTokenRef token)
{
    if (!m_handlerStarted) {
        token.fail();
        return;
    }
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    if (m_deviceManagerExists && manager != nullptr) {
        m_devices.registerAll(*manager);
    }
}

void CPersistenceMGR::prepareTermination(SYMI::CTokenRef /*token*/)
{
    // The storage handler outlives this step, so forwarded calls can still reach it until the
    // destructor runs.
    m_devices.unregisterAll(SDDI::IDeviceMGR::getInstance());
}

void CPersistenceMGR::doTerminate()
{
}

// The assertion reports the given line, so each caller passes its own number. A null pointer is
// still returned, and callers must test the result.
CStorageHandler* CPersistenceMGR::requireHandler(std::int32_t line) const
{
    VXK_CHECK(m_storageHandler != nullptr, "CPersistenceMGR", line);
    return m_storageHandler.get();
}

void CPersistenceMGR::deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback)
{
    if (CStorageHandler* handler = requireHandler(210)) {
        handler->deleteObject(className, objectId, callback);
    }
}

bool CPersistenceMGR::getObjIdsOfClass(const std::string& className, PLAI::IStorageHandler::ObjectIds& ids)
{
    // Asks without the assertion: before creation the answer is just false and ids stays
    // untouched.
    return m_storageHandler != nullptr && m_storageHandler->getObjIdsOfClass(className, ids);
}

PLAI::IStorageHandler* CPersistenceMGR::getStorageHandler()
{
    return m_storageHandler.get();
}

bool CPersistenceMGR::isPersistentClass(const std::string& className)
{
    CStorageHandler* handler = requireHandler(230);
    return handler != nullptr && handler->isPersistentClass(className);
}

bool CPersistenceMGR::loadObject(SERI::IComplexType* object, const std::string& className)
{
    CStorageHandler* handler = requireHandler(236);
    return handler != nullptr && handler->loadObject(object, className);
}

bool CPersistenceMGR::loadObject(SERI::IComplexType* object)
{
    CStorageHandler* handler = requireHandler(242);
    return handler != nullptr && handler->loadObject(object);
}

void CPersistenceMGR::selectObject(const std::string& className, std::uint16_t objectId,
                                   SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback)
{
    if (CStorageHandler* handler = requireHandler(248)) {
        handler->selectObject(className, objectId, factory, callback);
    }
}

void CPersistenceMGR::storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback)
{
    if (CStorageHandler* handler = requireHandler(255)) {
        handler->storeObject(object, callback);
    }
}

bool CPersistenceMGR::storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object)
{
    CStorageHandler* handler = requireHandler(256);
    return handler != nullptr && handler->storeSharedObject(std::move(object));
}

bool CPersistenceMGR::storeCatalog()
{
    CStorageHandler* handler = requireHandler(262);
    return handler != nullptr && handler->storeCatalog();
}

}  // namespace PLA
