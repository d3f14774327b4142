// Test doubles and the fixture of the file-browser tests: a device manager and a device that answer at once on the calling thread, a recording catalog callback, and a browser on a window thread of its own.
#pragma once

#include "CLockedTraceRecorder.h"
#include "CMemoryNodeFactory.h"

#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/ICatalogCB.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "PCC/CCatalogFolder.h"

#include <memory>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace browsertest {

using Lines = std::vector<std::string>;

// A device over an in-memory tree. Each request is noted as "device <request>"
// and answered before it returns, as Part of the storage devices' contract:
// the client callback gets its answer, observers hear of the changed folder.
class CScriptedDevice : public SDDI::ILogicDevice {
public:
    CScriptedDevice(CStateRecorder& states, std::string name, std::vector<devicetest::SPlannedNode> plan);
    // Over a tree of the test's own.
    CScriptedDevice(CStateRecorder& states, std::string name, PCC::CCatalogFolderRef root);

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    double getFreeSpace() override { return 1000.0; }
    double getFreeUserSpace() override { return freeUserSpace; }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override { return 4000.0; }
    double getTotalUserSpace() override { return totalUserSpace; }
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void registerObserver(SDDI::ILogicDeviceClientCB* observer) override;
    void unregisterObserver(SDDI::ILogicDeviceClientCB* observer) override;

    // Changes are taken and never answered from now on.
    void stayMuteOnChanges() { m_muteChanges = true; }
    // Deletions are taken and answered only by `answerHeldDeletes` (with an error).
    void holdDeletes() { m_holdDeletes = true; }
    void answerHeldDeletes();
    // The catalog request is answered without a root folder.
    void answerWithoutRoot() { m_noRoot = true; }
    // Catalog requests are taken and answered only by `answerHeldCatalogs`.
    void holdCatalogs() { m_holdCatalogs = true; }
    void answerHeldCatalogs();
    // Readers are answered with an empty reader of content instead of none.
    void giveReaders() { m_giveReaders = true; }
    // Writers are answered with one that notes each write ("device write
    // <entry> <class>") and keeps the raw bytes of raw content, by entry name.
    void giveWriters() { m_giveWriters = true; }
    std::string writtenBytes(const std::string& name) const;
    // What the space queries answer; set before the browser asks.
    double freeUserSpace{500.0};
    double totalUserSpace{4000.0};
    const PCC::CCatalogFolderRef& getRoot() const { return m_root; }
    std::size_t observerCount() const;

private:
    void note(const std::string& what) { m_states.note("device " + what); }
    void tellObservers(const PCC::CCatalogFolderRef& folder);

    CStateRecorder& m_states;
    std::string m_name;
    PCC::CCatalogFolderRef m_root;
    mutable std::mutex m_lock;
    std::vector<SDDI::ILogicDeviceClientCB*> m_observers;
    bool m_muteChanges{false};
    bool m_holdDeletes{false};
    std::vector<SDDI::ILogicDeviceClientCB*> m_heldDeletes;
    bool m_noRoot{false};
    bool m_giveReaders{false};
    bool m_giveWriters{false};
    std::map<std::string, std::string> m_written;
    bool m_holdCatalogs{false};
    std::vector<SDDI::ILogicDeviceClientCB*> m_heldCatalogs;
};

// Answers lookups at once with the device of that name (null otherwise).
class CFakeDeviceMGR : public SDDI::IDeviceMGR {
public:
    std::uint32_t getDefaultPriority() const override { return 22; }
    void getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb) override;
    void getKnownDevices(SDDI::IDeviceNotificationCB* cb) override;
    void registerDevice(SDDI::ILogicDeviceProvider* /*provider*/) override {}
    void registerNotificationCB(SDDI::IDeviceNotificationCB* cb) override;
    void unregisterDevice(SDDI::ILogicDeviceProvider* /*provider*/) override {}
    void unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb) override;

    void add(SDDI::ILogicDevice* device) { m_devices.push_back(device); }
    void remove(SDDI::ILogicDevice* device) { std::erase(m_devices, device); }
    // Every subscriber hears of it.
    void activate(SDDI::ILogicDevice* device);
    void passivate(SDDI::ILogicDevice* device);
    std::size_t subscriberCount() const { return m_subscribers.size(); }

private:
    std::vector<SDDI::ILogicDevice*> m_devices;
    std::vector<SDDI::IDeviceNotificationCB*> m_subscribers;
};

// Notes what the browser tells it as "cb <what>"; can refuse folders or entries.
class CRecordingCB : public UICUtil::ICatalogCB {
public:
    explicit CRecordingCB(CStateRecorder& states) : m_states(states) {}

    void visitEntry(const CEntryRef& entry) override { note("visitEntry " + entry->getNodeName()); }
    void visitFolder(const CFolderRef& folder) override { note("visitFolder " + folder->getNodeName()); }
    void onCatalogError() override { note("onCatalogError"); }
    void onCatalogChanged() override { note("onCatalogChanged"); }
    void onReaderReceived(const SDDI::CDeviceCatalogReaderRef& /*reader*/, const PCC::CCatalogNodeRef& node) override
    {
        note("onReaderReceived " + nameOf(node));
    }
    void onWriterReceived(const SDDI::CDeviceCatalogWriterRef& /*writer*/, const PCC::CCatalogNodeRef& node) override
    {
        note("onWriterReceived " + nameOf(node));
    }
    bool acceptEntry(const PCC::CCatalogEntry& entry) override
    {
        ++asked;
        return acceptEntries || entry.getNodeName().empty();
    }
    bool acceptFolder(const PCC::CCatalogFolder& /*folder*/) override
    {
        ++asked;
        return acceptFolders;
    }
    void onFolderOpened(const PCC::CCatalogNodeRef& folder) override
    {
        if (noteFolders) {
            note("onFolderOpened " + nameOf(folder));
        }
    }
    void onUniqueEntryName(const std::string& name) override { note("onUniqueEntryName " + name); }

    static std::string nameOf(const PCC::CCatalogNodeRef& node) { return node.isNull() ? "-" : node->getNodeName(); }

    bool acceptEntries{true};
    bool acceptFolders{true};
    bool noteFolders{false};
    int asked{0};

private:
    void note(const std::string& what) { m_states.note("cb " + what); }

    CStateRecorder& m_states;
};

// A window thread "UI", the fake manager installed, and helpers to make,
// drive and end a browser on that thread.
class BrowserFixture : public testsupport::MessageThreadsFixture {
protected:
    BrowserFixture() : MessageThreadsFixture(traceRecorder()) {}
    // Trace lines of every test; kept for the whole program, since the
    // fixture's base holds it beyond the derived part.
    static paramstest::CLockedTraceRecorder& traceRecorder();
    // Error lines on "UICUtil" holding `part`, counted and then forgotten with all lines.
    std::size_t takeErrors(const std::string& part);

    void SetUp() override;
    void TearDown() override;

    // A browser made, built, activated, bound to "UI" and initialised; watched by `m_states`.
    UICUtil::CUIStorageDeviceCatalog& makeBrowser();
    // Runs `work` on "UI" with the browser and waits until all is idle.
    void onUi(const std::function<void(UICUtil::CUIStorageDeviceCatalog&)>& work);
    // Terminates the browser (the framework deletes it).
    void endBrowser();
    // The names of the listed nodes, read on "UI".
    Lines listed();
    std::string stateLeaf();

    CStateRecorder m_states;
    CFakeDeviceMGR* m_manager{nullptr};
    OMThread* m_ui{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_browser{nullptr};
};

}  // namespace browsertest
