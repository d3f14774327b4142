// A persistence manager stand-in: the subsystem side, and storage operations that keep and find nothing; a test's stand-in overrides only those it serves.
#pragma once

#include "PLAI/IPersistenceMGR.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace testsupport {

// Named "PLA" as the real manager; every start-up step does nothing and succeeds.
class CPersistenceStandIn : public PLAI::IPersistenceMGR {
public:
    const char* getName() const override { return "PLA"; }
    std::uint32_t getDefaultPriority() const override { return 20; }
    void doCreateSubSystem() override {}
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
    void doTerminate() override {}

    void deleteObject(const std::string& /*className*/, std::uint16_t /*objectId*/,
                      PLAI::IReceiveDataCB* /*callback*/) override
    {
    }
    bool getObjIdsOfClass(const std::string& /*className*/, PLAI::IStorageHandler::ObjectIds& /*ids*/) override
    {
        return false;
    }
    PLAI::IStorageHandler* getStorageHandler() override { return nullptr; }
    bool isPersistentClass(const std::string& /*className*/) override { return false; }
    bool loadObject(SERI::IComplexType* /*object*/, const std::string& /*className*/) override { return false; }
    bool loadObject(SERI::IComplexType* object) override { return loadObject(object, object->getClassName()); }
    void selectObject(const std::string& /*className*/, std::uint16_t /*objectId*/,
                      SERI::IComplexTypeFactory* /*factory*/, PLAI::IReceiveDataCB* /*callback*/) override
    {
    }
    void storeObject(SERI::IComplexType* /*object*/, PLAI::IReceiveDataCB* /*callback*/) override {}
    bool storeSharedObject(MMU::CRcPtr<SERI::IComplexType> /*object*/) override { return false; }
};

}  // namespace testsupport
