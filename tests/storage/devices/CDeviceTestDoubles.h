// Test doubles around the storage devices: a provider, a client and a subscriber that write what they are told into the state sequence.
#pragma once

#include "CMemoryNodeFactory.h"

#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDevice.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "support/CStateRecorder.h"

#include <atomic>
#include <string>

namespace devicetest {

// Serves a small tree ("root" with the entry "a"); notes each call as
// "provider <operation>". Made with new: the last reference deletes it.
class CTestProvider : public SDDI::ILogicDeviceProvider {
public:
    CTestProvider(CStateRecorder& states, std::string name, bool available = true);

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    double getFreeSpace() override { return 1000.0; }
    double getFreeUserSpace() override { return 500.0; }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override { return 4000.0; }
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return m_available.load(); }

    void setAvailable(bool available) { m_available = available; }
    // `createEntry` answers an error from now on.
    void failCreate() { m_failCreate = true; }
    const PCC::CCatalogFolderRef& getRoot() const { return m_root; }

private:
    CStateRecorder& m_states;
    std::string m_name;
    std::atomic<bool> m_available{true};
    std::atomic<bool> m_failCreate{false};
    PCC::CCatalogFolderRef m_root;
};

// Notes every answer as "<label> <answer>".
class CNotingClient : public SDDI::ILogicDeviceClientCB {
public:
    CNotingClient(CStateRecorder& states, std::string label) : m_states(states), m_label(std::move(label)) {}

    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& name) override;
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer) override;
    void logicDeviceSuccess() override;

private:
    void note(const std::string& what) { m_states.note(m_label + " " + what); }

    CStateRecorder& m_states;
    std::string m_label;
};

// Notes every notification as "<label> <what>"; keeps the device of the last lookup.
class CNotingSubscriber : public SDDI::IDeviceNotificationCB {
public:
    CNotingSubscriber(CStateRecorder& states, std::string label) : m_states(states), m_label(std::move(label)) {}

    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices) override;
    void deviceNotificationOnActivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* device) override;

    SDDI::ILogicDevice* getDevice() const { return m_device.load(); }

private:
    void note(const std::string& what) { m_states.note(m_label + " " + what); }

    CStateRecorder& m_states;
    std::string m_label;
    std::atomic<SDDI::ILogicDevice*> m_device{nullptr};
};

}  // namespace devicetest
