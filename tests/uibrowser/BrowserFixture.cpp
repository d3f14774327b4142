/*
 * Gives the browser tests a scripted storage device, a small device manager that hands such
 * devices out, and a fixture that runs a catalogue browser against them on a UI thread. The device
 * notes the requests it gets and answers through the caller's callback before returning, unless a
 * test has told it to hold or mute the answer. Changes to entries are also passed on to the
 * registered observers. A test calls makeBrowser() first, because onUi(), listed() and stateLeaf()
 * use the browser without checking for it.
 */
#include "BrowserFixture.h"

#include "SDDI/IRawContent.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"

#include "SDDI/CDeviceCatalogReader.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/IChildNodeFactory.h"
#include "TCSI/ModuleChannels.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace browsertest {

// The tree is named from m_name because the argument has been moved from by then. Members are
// initialised in the order of their declaration, so m_name has to stay declared before m_root.
CScriptedDevice::CScriptedDevice(CStateRecorder& states, std::string name, std::vector<devicetest::SPlannedNode> plan)
    : m_states(states), m_name(std::move(name)), m_root(devicetest::makeTree(m_name, std::move(plan)))
{
}

CScriptedDevice::CScriptedDevice(CStateRecorder& states, std::string name, PCC::CCatalogFolderRef root)
    : m_states(states), m_name(std::move(name)), m_root(std::move(root))
{
}

// Copies the list under the lock and calls the observers without it. An observer may register or
// unregister from inside its callback, and that takes the same non-recursive mutex.
void CScriptedDevice::tellObservers(const PCC::CCatalogFolderRef& folder)
{
    std::vector<SDDI::ILogicDeviceClientCB*> observers;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        observers = m_observers;
    }
    for (SDDI::ILogicDeviceClientCB* observer : observers) {
        observer->logicDeviceCatalogChanged(folder);
    }
}

std::size_t CScriptedDevice::observerCount() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_observers.size();
}

void CScriptedDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& entry,
                                         const SDDI::CCountedParamSetRef& properties, bool deleteFile,
                                         SDDI::ILogicDeviceClientCB* cb)
{
    // Ends in 1 or 0 for deleteFile, for example "changeCatalogEntry 7 1" for an entry named 7.
    // The flag has no other effect here.
    note("changeCatalogEntry " + (entry.isNull() ? std::string("-") : entry->getNodeName()) +
         (deleteFile ? " 1" : " 0"));
    // Muted: the request is on record, but the client waits in vain and the entry stays as it was.
    if (m_muteChanges) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    // Without properties the entry stays unchanged, yet the client still receives it and the
    // observers are still told.
    if (!properties.isNull()) {
        for (const auto& [id, parameter] : properties->getParameters()) {
            entry->setProperty(parameter);
        }
    }
    // The client that asked gets its answer before the observers hear of the change.
    cb->logicDeviceReceiveEntry(entry);
    tellObservers(entry->getParent());
}

void CScriptedDevice::createEntry(const char* name, const SDDI::CCountedParamSetRef& /*properties*/,
                                  const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    note(std::string("createEntry ") + name);
    // A missing folder and a factory that creates nothing both end as a null entry, and so as an
    // error for which the observers are not told.
    const PCC::CCatalogEntryRef entry =
        folder.isNull() ? PCC::CCatalogEntryRef() : folder->getNodeFactory()->createEntry(name);
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(entry);
    tellObservers(folder);
}

// Folders cannot be created on this device: the request is noted and refused. deleteFolder() does
// the same.
void CScriptedDevice::createFolder(const char* name, const PCC::CCatalogFolderRef& /*parent*/,
                                   SDDI::ILogicDeviceClientCB* cb)
{
    note(std::string("createFolder ") + name);
    cb->logicDeviceError();
}

void CScriptedDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    note(std::string("deleteEntry ") + name);
    // A held delete removes nothing; only its callback is kept for answerHeldDeletes().
    if (m_holdDeletes) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_heldDeletes.push_back(cb);
        return;
    }
    if (!folder.isNull() && folder->getNodeFactory()->removeEntry(name)) {
        cb->logicDeviceSuccess();
    } else {
        cb->logicDeviceError();
    }
    // Observers are told after a refused removal as well, not just after a successful one.
    tellObservers(folder);
}

// Refuses the waiting deletes; their entries stay in the catalogue and the observers are not told.
// Swapping the list out answers each callback once and frees the lock, so a client may ask for
// another delete from within its answer.
void CScriptedDevice::answerHeldDeletes()
{
    std::vector<SDDI::ILogicDeviceClientCB*> held;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        held.swap(m_heldDeletes);
    }
    for (SDDI::ILogicDeviceClientCB* cb : held) {
        cb->logicDeviceError();
    }
}

void CScriptedDevice::deleteFolder(const char* name, const PCC::CCatalogFolderRef& /*parent*/,
                                   SDDI::ILogicDeviceClientCB* cb)
{
    note(std::string("deleteFolder ") + name);
    cb->logicDeviceError();
}

void CScriptedDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    note("makeUniqueName " + CRecordingCB::nameOf(node));
    // The same name for whatever node is asked about, so tests can expect "7".
    cb->logicDeviceReceiveEntryName("7");
}

void CScriptedDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    note("openCatalog");
    {
        // The flag is tested and the callback stored under one lock, but the answer below is given
        // after it is released, since the client may call the device again from there.
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_holdCatalogs) {
            m_heldCatalogs.push_back(cb);
            return;
        }
    }
    // With m_noRoot set the client gets an answer, but with a null folder.
    cb->logicDeviceReceiveFolder(m_noRoot ? PCC::CCatalogFolderRef() : m_root);
}

// Answers the waiting clients with the root, whatever m_noRoot says. Holding is not switched off
// here, so a later openCatalog() waits again while the flag is set.
void CScriptedDevice::answerHeldCatalogs()
{
    std::vector<SDDI::ILogicDeviceClientCB*> held;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        held.swap(m_heldCatalogs);
    }
    for (SDDI::ILogicDeviceClientCB* cb : held) {
        cb->logicDeviceReceiveFolder(m_root);
    }
}

// The filter is ignored: the client gets the whole root, and the record shows a plain
// "openCatalog".
void CScriptedDevice::openCatalogPF(PARI::IParameterSet* /*filter*/, SDDI::ILogicDeviceClientCB* cb)
{
    openCatalog(cb);
}

void CScriptedDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    note("openReader " + (entry.isNull() ? std::string("-") : entry->getNodeName()));
    if (m_giveReaders) {
        // Reads nothing: enough for whoever only passes the reader on.
        class CEmptyReader final : public SDDI::CDeviceCatalogReader {
        public:
            using SDDI::CDeviceCatalogReader::read;
            // The override alone would hide the base class's other read() overloads; the using
            // declaration keeps them callable.
            bool read(SERI::IComplexType& /*object*/) override { return false; }
        };
        cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CEmptyReader));
        return;
    }
    // By default the answer comes without a reader, so the client's handling of a null one is
    // exercised.
    cb->logicDeviceReceiveReader({});
}

void CScriptedDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    note("openWriter " + (entry.isNull() ? std::string("-") : entry->getNodeName()));
    // Unlike openReader(), a null entry gets no writer even when writers are given out, because
    // the writer files its data under the entry's name.
    if (m_giveWriters && !entry.isNull()) {
        // Being local to a member function, the class may use the device's private lock and map.
        // It holds the device by reference, so a writer must not be used after its device is gone.
        class CNotingWriter final : public SDDI::CDeviceCatalogWriter {
        public:
            CNotingWriter(CScriptedDevice& device, std::string name) : m_device(device), m_name(std::move(name)) {}
            using SDDI::CDeviceCatalogWriter::write;
            bool write(SERI::IComplexType& object) override
            {
                m_device.note("write " + m_name + " " + object.getClassName());
                // Only raw content leaves its bytes behind, and a second write under the same name
                // replaces the first. Other objects leave just the note with their class name, but
                // count as written too.
                if (auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
                    std::lock_guard<std::mutex> guard(m_device.m_lock);
                    m_device.m_written[m_name] = raw->rawBytes();
                }
                return true;
            }

        private:
            CScriptedDevice& m_device;
            std::string m_name;
        };
        cb->logicDeviceReceiveWriter(SDDI::CDeviceCatalogWriterRef(new CNotingWriter(*this, entry->getNodeName())));
        return;
    }
    cb->logicDeviceReceiveWriter({});
}

// Returns an empty string both for a name that was never written and for one written with no
// bytes; the notes tell the two apart.
std::string CScriptedDevice::writtenBytes(const std::string& name) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto found = m_written.find(name);
    return found != m_written.end() ? found->second : std::string();
}

void CScriptedDevice::registerObserver(SDDI::ILogicDeviceClientCB* observer)
{
    note("registerObserver");
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // No check for duplicates: an observer registered twice is told twice, and a single
        // unregisterObserver() removes both.
        m_observers.push_back(observer);
    }
    observer->logicDeviceSuccess();
}

// An observer that was never registered gets a success as well.
void CScriptedDevice::unregisterObserver(SDDI::ILogicDeviceClientCB* observer)
{
    note("unregisterObserver");
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    }
    observer->logicDeviceSuccess();
}

// The callback is called exactly once: with the first device of that name, or with null when there
// is none.
void CFakeDeviceMGR::getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb)
{
    for (SDDI::ILogicDevice* device : m_devices) {
        if (device->getName() == name) {
            cb->deviceNotificationReceiveDevice(device);
            return;
        }
    }
    cb->deviceNotificationReceiveDevice(nullptr);
}

void CFakeDeviceMGR::getKnownDevices(SDDI::IDeviceNotificationCB* cb)
{
    cb->deviceNotificationCurrentDevices(nullptr);
}

void CFakeDeviceMGR::registerNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    m_subscribers.push_back(cb);
    // The subscriber is answered at once, though with a null list, so devices become known to it
    // through activate() or by name.
    cb->deviceNotificationCurrentDevices(nullptr);
}

void CFakeDeviceMGR::unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    m_subscribers.erase(std::remove(m_subscribers.begin(), m_subscribers.end(), cb), m_subscribers.end());
}

// Walks the subscriber list itself, not a copy as tellObservers() does, so a subscriber must not
// subscribe or unsubscribe from within this call.
void CFakeDeviceMGR::activate(SDDI::ILogicDevice* device)
{
    for (SDDI::IDeviceNotificationCB* subscriber : m_subscribers) {
        subscriber->deviceNotificationOnActivated(device);
    }
}

void CFakeDeviceMGR::passivate(SDDI::ILogicDevice* device)
{
    for (SDDI::IDeviceNotificationCB* subscriber : m_subscribers) {
        subscriber->deviceNotificationOnPassivated(device);
    }
}

paramstest::CLockedTraceRecorder& BrowserFixture::traceRecorder()
{
    // Created on the first call and shared by the tests from then on.
    static paramstest::CLockedTraceRecorder recorder;
    return recorder;
}

// Clears the whole record, not just the lines counted. A second call for another part therefore
// sees only what was traced since the first.
std::size_t BrowserFixture::takeErrors(const std::string& part)
{
    const std::size_t count = traceRecorder().countLines(TCSI::Channel::UICUtil, TCSI::kError, part);
    traceRecorder().clearLines();
    return count;
}

void BrowserFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    // The recorder outlives the tests: each starts without the lines and
    // assertions an earlier one left there.
    traceRecorder().clearLines();
    traceRecorder().clearAssertions();
    m_ui = makeOwnerThread("UI");
    // The pointer is kept for the tests' own use; TearDown() ends the manager through
    // destroyInstance() and then drops it.
    m_manager = new CFakeDeviceMGR;
    SDDI::IDeviceMGR::setInstance(m_manager);
}

void BrowserFixture::TearDown()
{
    // The browser goes first, while its UI thread and the device manager still exist.
    endBrowser();
    // Every browser starts the thumbnail service; it must not outlive the test's framework.
    settle();
    UICUtil::stopThumbnailService();
    SDDI::IDeviceMGR::destroyInstance();
    m_manager = nullptr;
    MessageThreadsFixture::TearDown();
}

UICUtil::CUIStorageDeviceCatalog& BrowserFixture::makeBrowser()
{
    // The browser is built, watched and initialised on the thread it is attached to. The watch
    // starts before activate(), so the recorder sees its states from the start.
    runOn(m_ui, [this] {
        m_browser = new UICUtil::CUIStorageDeviceCatalog();
        m_states.watch(*m_browser);
        // Its message receiver's own start is not the browser's.
        m_states.take();
        EXPECT_TRUE(m_browser->isReady());
        EXPECT_TRUE(m_browser->activate());
        EXPECT_TRUE(m_browser->attachThread(m_ui));
        m_browser->initialize(nullptr);
    });
    return *m_browser;
}

// The callers' lambdas capture locals by reference, so this relies on runOn() returning only after
// the work is done.
void BrowserFixture::onUi(const std::function<void(UICUtil::CUIStorageDeviceCatalog&)>& work)
{
    runOn(m_ui, [&] { work(*m_browser); });
}

// Does nothing without a browser, so a test may end it early and TearDown() can still call this.
// The browser is ended by terminate() on its own thread and is not deleted here.
void BrowserFixture::endBrowser()
{
    if (m_browser == nullptr) {
        return;
    }
    runOn(m_ui, [this] { m_browser->terminate(); });
    m_browser = nullptr;
}

Lines BrowserFixture::listed()
{
    Lines names;
    // Count and nodes are read in one go on the UI thread, so the browser cannot change its list
    // between two of them.
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        for (std::int32_t index = 0; index < browser.getNodeCount(); ++index) {
            names.push_back(browser.getNodeAt(index)->getNodeName());
        }
    });
    return names;
}

std::string BrowserFixture::stateLeaf()
{
    std::string name;
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        const OMState* state = &browser.getRootState();
        // Follows the active child down from the root state until there is none, so for nested
        // states the name is that of the innermost.
        while (state->getActiveChild() != nullptr) {
            state = state->getActiveChild();
        }
        name = state->getName();
    });
    return name;
}

}  // namespace browsertest
