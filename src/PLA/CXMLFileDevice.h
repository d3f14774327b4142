// A read-mostly internal device whose catalog is the listing of the ZIP archive named after it.
#pragma once

#include "PLA/CFreeUserspaceCalculator.h"
#include "SDDI/CCountedParamSet.h"

#include <string>

namespace PLA {

// The device "Practical" lists "Practical.zip". Entries are read as XML
// object files; nothing is added to the archive: folders are neither made
// nor removed, new names are numbers ("1", "2", ...).
class CXMLFileDevice : public CFreeUserspaceCalculator::CInternalSpaceProvider {
public:
    explicit CXMLFileDevice(std::string deviceName);
    ~CXMLFileDevice() override;

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    const std::string& getName() const override { return m_deviceName; }
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    // A new root without a property filter.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    // The device's property set takes the filter's parameters and filters the new root.
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

private:
    void answerCatalog(const SDDI::CCountedParamSetRef& filter, SDDI::ILogicDeviceClientCB* cb);

    std::string m_deviceName;
    SDDI::CCountedParamSetRef m_propertySet;
};

}  // namespace PLA
