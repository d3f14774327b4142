// The persistence manager: creates the storage handler on its thread and gives the other components its operations.
#pragma once

#include "PLA/CInternalDevices.h"
#include "PLAI/IPersistenceMGR.h"

#include <cstdint>
#include <memory>

namespace PLA {

class CStorageHandler;
class CZIPFileHandler;

// Life cycle: the create step makes the ZIP file handler (which serves
// "*.zip" containers) and the storage handler on the manager's own thread,
// starts it and mounts the internal storage devices; the initialise step
// fails its token when the storage handler did not start, and otherwise
// registers the devices with the device manager (when there is one); the
// termination unregisters them.
class CPersistenceMGR : public PLAI::IPersistenceMGR {
public:
    CPersistenceMGR();
    ~CPersistenceMGR() override;

    static constexpr std::uint32_t kStackSize = 9192;

    const char* getName() const override { return "PLA"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
    std::uint32_t getDefaultStackSize() const override { return kStackSize; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    void doTerminate() override;

    void deleteObject(const std::string& className, std::uint16_t objectId, PLAI::IReceiveDataCB* callback) override;
    bool getObjIdsOfClass(const std::string& className, PLAI::IStorageHandler::ObjectIds& ids) override;
    PLAI::IStorageHandler* getStorageHandler() override;
    bool isPersistentClass(const std::string& className) override;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override;
    bool loadObject(SERI::IComplexType* object) override;
    void selectObject(const std::string& className, std::uint16_t objectId, SERI::IComplexTypeFactory* factory,
                      PLAI::IReceiveDataCB* callback) override;
    void storeObject(SERI::IComplexType* object, PLAI::IReceiveDataCB* callback) override;
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> object) override;
    // The storage handler's synchronous catalog store.
    bool storeCatalog();
    const CInternalDevices& getInternalDevices() const { return m_devices; }

private:
    // The storage handler; asserts ("CPersistenceMGR") with `line` when there is none.
    CStorageHandler* requireHandler(std::int32_t line) const;

    std::unique_ptr<CZIPFileHandler> m_zipFileHandler;
    std::unique_ptr<CStorageHandler> m_storageHandler;
    bool m_handlerStarted{false};
    bool m_deviceManagerExists{false};
    // Declared after the handler: the devices use it until they go.
    CInternalDevices m_devices;
};

}  // namespace PLA
