// The file browser behind every list of stored files: shows one folder of one named storage device and carries out the screen's requests against it.
#pragma once

#include "UICUtil/CCatalogEntryList.h"
#include "UICUtil/CUIStorageDeviceCatalogStates.h"

#include "UICI/IUIBehavior.h"
#include "UIF/CUIFValueModel.h"

#include "SDDI/CCountedParamSet.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "PCC/CCatalogNode.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace SDDI {
class IDeviceMGR;
class ILogicDevice;
}  // namespace SDDI

namespace UICUtil {

class CNodePresentationModel;
class CUISDClientCB;
class CUISDNotificationCB;
class ICatalogCB;

// At once a reactive object on the window thread (every request and every
// device answer is an event to itself, carried out by its states), a value
// model (value: the selected index of the listed nodes; the item models are
// the nodes' presentation models) and a UI thing with the life cycle.
//
// Made with new by its sub-application; its container holds one reference on
// the model part (taken by `isReady`) and drops it in `terminate`; the last
// reference queues `evUICUtilTerminate`, and the framework deletes the
// browser once its behaviour ended.
//
// Requests return at once (false when the event could not be queued: an
// assertion, the request is lost). Settings and queries run on the browser's
// thread.
class CUIStorageDeviceCatalog : public OMReactive,
                                public UICI::IUIBehavior,
                                public UIF::CUIFValueModel,
                                public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::uint32_t kChangeTimeoutMs = 10000;
    // The recursive deletion waits as long for each device answer.
    static constexpr int kDeleteAnswerTimeoutMs = 10000;
    // A change of the thumbnail view rebuilds the list.
    static constexpr std::int32_t kThumbnailViewId = 767;
    // The change-free-space-device action waits as long for the device.
    static constexpr int kDeviceLookupTimeoutMs = 10000;

    // The models and actions the windows bind to.
    class CModelDeviceFreeSpacePercentage;
    class CModelDeviceState;
    class CModelFilterResult;
    class CModelFolderNameLookup;
    class CModelHasEntries;
    class CGoToParentFolderModel;
    class CSelectedNodePresentationModel;
    class CActionOpenDevice;
    class CActionChangeFreeSpaceDevice;
    class CActionSetFilterProperty;
    class CActionDeleteAllEntries;
    class CCheckCatalogNodeType;

    // Null: bound by `attachThread`. Constructed on the thread it will run on.
    explicit CUIStorageDeviceCatalog(OMThread* thread = nullptr);
    ~CUIStorageDeviceCatalog() override;

    // Both bases allocate: the browser comes from the heap and is deleted as
    // a reactive object (waiting for its dispatch).
    static void* operator new(std::size_t size);
    void operator delete(CUIStorageDeviceCatalog* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    const char* getReactiveName() const override { return "CUIStorageDeviceCatalog"; }
    const char* getClassName() const override { return "CUIStorageDeviceCatalog"; }

    // Queued by the callbacks. A null device is ignored.
    virtual bool receiveDevice(SDDI::ILogicDevice* device);
    virtual bool deviceActivated();
    virtual bool devicePassivated();
    // Walks the catalog from the root for the entry whose property equals
    // `start`, shows its folder and selects it (handing it to the callback
    // with `notify`); null when none matches the filter and requirements.
    virtual PCC::CCatalogNodeRef findAndSelectNode(const PARI::CParameterRef& start, bool notify);
    // The same among the listed nodes of the current folder.
    virtual PCC::CCatalogNodeRef selectEntryByParameter(const PARI::CParameterRef& parameter, bool notify);
    // Selects the listed node at `index` (-1: none) and notifies when it
    // changed; nothing is handed to the callback.
    void select(std::int32_t index);

    // The life cycle.
    bool isReady() override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    bool activate() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override {}

    // The value model.
    float defaultValue() override { return 0.0f; }
    float maximum() override;
    float minimum() override { return 0.0f; }
    // Not retained for the caller; cached until the next refresh.
    UIF::CUIFPresentationModel* itemModel(float index) override;
    float value() override { return static_cast<float>(m_selectedIndex); }
    void setValue(float value) override;
    bool isEnabled() override;
    void setEnabled(bool enabled) override;
    // The last reference queues `evUICUtilTerminate` instead of deleting.
    void destroySelf() override;
    // The value observers, then the selected-node model's.
    void notifyObservers() override;

    // Factories of the models and actions (new objects carry no reference;
    // the cached ones are held by the browser).
    // Empty or null name: the browser's own model (following its device);
    // any other: a new model bound to that device, looked up at once.
    CModelDeviceFreeSpacePercentage* getModelDeviceFreeSpacePercentage(const char* name);
    // Cached by the very pointer; null for a null name.
    CModelDeviceState* getModelDeviceState(const char* name);
    // Cached by equal parameter; null for a null parameter.
    CModelFilterResult* getModelFilterResult(const PARI::CParameterRef& filter);
    CModelFolderNameLookup* getModelFolderNameLookup(const char* names, bool topLevel);
    // Null (an assertion) for a null name.
    CActionOpenDevice* createActionOpenDevice(const char* name, const PARI::CParameterRef& start, std::int32_t notify);
    CActionChangeFreeSpaceDevice* createActionChangeFreeSpaceDevice(const char* name);
    CActionSetFilterProperty* createActionSetFilterProperty(const PARI::CParameterRef& filter);
    CActionDeleteAllEntries* createActionDeleteAllEntries();
    // Binds the browser's own free-space model to the named device (none
    // found: it follows the browser's device again), resets and notifies it.
    void setFreeSpaceDevice(const char* name);
    // The browser's own models, made by `isReady` (null before).
    CGoToParentFolderModel* getModelGoToParentFolder() const { return m_goToParentModel; }
    CModelHasEntries* getModelHasEntries() const { return m_hasEntriesModel; }
    CSelectedNodePresentationModel* getModelSelectedNode() const { return m_selectedNodeModel; }
    // The current filter of the list.
    const PARI::CParameterRef& getFilterProperty() const { return m_filterParameter; }
    std::int32_t getSortParameter() const { return m_sortParameter; }

    // Requests of the screen.
    void acquireDevice(const char* name, const PARI::CParameterRef& start, bool notify,
                       std::int32_t entryTextParameter = -1);
    bool openFolder(const PCC::CCatalogNodeRef& folder);
    bool createCatalogEntry(const std::string& name, const SDDI::CCountedParamSetRef& properties);
    bool changeCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties, bool flag);
    bool overwriteCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties);
    bool deleteCatalogEntry(const std::string& name);
    bool makeUniqueEntryName();
    bool openCatalogEntryReader(const PCC::CCatalogNodeRef& node);
    bool emptyAllCatalogEntries();
    // What the delete-all action queues.
    bool deleteAllCatalogEntries();
    bool deleteAllCatalogEntriesRecursively();

    // Answers of the device, queued by the client callback.
    bool catalogChanged(const PCC::CCatalogNodeRef& folder);
    bool reportError();
    bool receiveEntry(const PCC::CCatalogNodeRef& entry);
    bool receiveEntryName(const std::string& name);
    bool receiveFolder(const PCC::CCatalogNodeRef& folder);
    bool receiveReader(const SDDI::CDeviceCatalogReaderRef& reader);
    bool receiveWriter(const SDDI::CDeviceCatalogWriterRef& writer);
    bool reportSuccess();

    // Settings.
    // Detaches the previous callback, attaches this one and tells it the folder.
    void setCatalogCB(ICatalogCB* callback);
    ICatalogCB* getCatalogCB() const { return m_catalogCB; }
    void setOption(std::uint32_t mask, bool on);
    void setSortOrder(std::int32_t sortParameter, bool ascending);
    void setFilterProperty(const PARI::CParameterRef& filter);
    // With a value: required; without: no longer required; null: none required.
    void setParameter(const PARI::CParameterRef& parameter);
    void setEntryTextParameter(std::int32_t id) { m_entryTextParameter = id; }
    void setEntryTextCut(std::int32_t length) { m_entryTextCut = length; }
    void setFolderTextParameter(std::int32_t id) { m_folderTextParameter = id; }
    void setNameWhenNoThumbnail(bool flag) { m_nameWhenNoThumbnail = flag ? 1 : 0; }
    // Thumbnails of every folder made by the thumbnail generator, not only
    // those of folders whose node factory loads them so: for a client whose
    // catalog callback reads the entry from its device (which the window
    // thread must not wait for).
    void setThumbnailsAsynchronous(bool flag) { m_thumbnailsAsynchronous = flag ? 1 : 0; }

    // Queries.
    // The very pointer passed to `acquireDevice` (compared by identity).
    const char* getDeviceName() const { return m_deviceName.load(); }
    SDDI::ILogicDevice* getDevice() const { return m_device.load(); }
    const PCC::CCatalogNodeRef& getCurrentFolder() const { return m_currentFolder; }
    const PCC::CCatalogFolderRef& getParentFolder() const { return m_parentFolder; }
    const PCC::CCatalogNodeRef& getRootFolder() const { return m_rootFolder; }
    PCC::CCatalogNodeRef getNodeAt(std::int32_t index);
    std::int32_t getNodeCount();
    std::int32_t indexOfNode(const PCC::CCatalogNode* node);
    std::int32_t indexOfName(const std::string& name);
    bool hasSubfolder(const PCC::CCatalogNodeRef& node) const;
    std::int32_t getSelectedIndex() const { return m_selectedIndex; }
    std::uint32_t getOptions() const { return m_options; }
    const PARI::CReadParamSet& getRequiredParameters() const { return m_requiredParameters; }
    const PARI::CParameterRef& getStartParameter() const { return m_startParameter; }
    std::size_t getCachedModelCount() const { return m_nodeModels.size(); }

    // Operations the states use (and the settings above).
    void refresh();
    void showFolder(const PCC::CCatalogNodeRef& folder);
    void removeListedEntry(const std::string& name);
    // Tells the callback `onCatalogError`, then an Error line on "UICUtil".
    void reportCatalogError(const std::string& text);

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // Actions of the state machine.
    void onInitialize(const OMEvent& event);
    void onDeinitialize(const OMEvent& event);
    void requestDevice(const OMEvent& event);
    // False for a null device (an Error line).
    bool takeDevice(const OMEvent& event);
    void openCatalogOfDevice();
    void requestDeviceAgain();
    void onPassivated();
    void onRootFolder(const OMEvent& event);
    void onCatalogChanged(const OMEvent& event);
    void onDevicePassivatedWhileActive();
    void resetFreeSpacePercentage();
    void notifyDeviceStateModels();
    void passReader(const OMEvent& event);
    void passWriter(const OMEvent& event);
    void openReaderOf(const OMEvent& event);
    void openWriterOf(const OMEvent& event);
    void startCreate(const OMEvent& event);
    void startChange(const OMEvent& event);
    void startOverwrite(const OMEvent& event);
    void startDelete(const OMEvent& event);
    void startUniqueName();
    void passUniqueName(const OMEvent& event);
    void takeCreatedEntry(const OMEvent& event);
    void finishRequest();
    void deleteLastListed();
    void followChangedFolder(const OMEvent& event);
    void startRecursiveDeletion();
    void deleteNextRecursively();
    void endRecursiveDeletion();
    void beginEmptying();
    void emptyNextThumbnail(const OMEvent& event);
    // Queues an event of the browser's own; a refusal asserts.
    bool post(OMEvent* event);
    void onTerminateEvent();

    // The states, in the tree's order.
    CUIStorageDeviceCatalog_StorageDevice m_StorageDevice;
    CUIStorageDeviceCatalog_uninitialized m_uninitialized;
    CUIStorageDeviceCatalog_initialized m_initialized;
    CUIStorageDeviceCatalog_acquireDevice m_acquireDevice;
    CUIStorageDeviceCatalog_storageDeviceValid m_storageDeviceValid;
    CUIStorageDeviceCatalog_passivated m_passivated;
    CUIStorageDeviceCatalog_activated m_activated;
    CUIStorageDeviceCatalog_idleCatalog m_idleCatalog;
    CUIStorageDeviceCatalog_makeUniqueEntryName m_makeUniqueEntryName;
    CUIStorageDeviceCatalog_overwriteEntry m_overwriteEntry;
    CUIStorageDeviceCatalog_changeEntry m_changeEntry;
    CUIStorageDeviceCatalog_deleteEntry m_deleteEntry;
    CUIStorageDeviceCatalog_deleteAllEntries m_deleteAllEntries;
    CUIStorageDeviceCatalog_deleteAllEntriesRecursively m_deleteAllEntriesRecursively;
    CUIStorageDeviceCatalog_emptyAllEntries m_emptyAllEntries;
    CUIStorageDeviceCatalog_createAndWriteEntry m_createAndWriteEntry;
    CUIStorageDeviceCatalog_waitForEntry m_waitForEntry;
    CUIStorageDeviceCatalog_entryReceived m_entryReceived;

private:
    CCatalogEntryList::SRules listRules() const;
    const std::vector<PCC::CCatalogNodeRef>& listedNodes();
    void releaseNodeModels();
    void makeOwnModels();
    void releaseOwnModels();
    // The go-to-parent and has-entries models.
    void notifyFolderModels();
    void resetFilterResults();
    // The folder itself when the node is one.
    static PCC::CCatalogFolderRef asFolder(const PCC::CCatalogNodeRef& node);
    void setDevice(SDDI::ILogicDevice* device) { m_device.store(device); }
    void setDeviceName(const char* name) { m_deviceName.store(name); }
    // Lets `callback` visit `node`.
    void handToCallback(const PCC::CCatalogNodeRef& node);

    std::uint32_t m_options{0};
    CCatalogEntryList m_entries;
    PCC::CCatalogNodeRef m_currentFolder;
    PCC::CCatalogFolderRef m_parentFolder;
    // Read by the notification callback on the thread "SDD".
    std::atomic<const char*> m_deviceName{nullptr};
    std::int32_t m_entryTextCut{0};
    std::int32_t m_entryTextParameter{76};
    PARI::CReadParamSet m_requiredParameters;
    PARI::CParameterRef m_filterParameter;
    std::int32_t m_folderTextParameter{76};
    std::uint8_t m_enabled{1};
    std::int32_t m_sortParameter{-1};
    std::uint8_t m_ascending{1};
    PCC::CCatalogNodeRef m_rootFolder;
    std::int32_t m_selectedIndex{-1};
    std::uint8_t m_nameWhenNoThumbnail{0};
    std::uint8_t m_thumbnailsAsynchronous{0};
    std::uint8_t m_startNotify{0};
    PARI::CParameterRef m_startParameter;
    std::unique_ptr<SDDI::CSynchronousStorageDeviceCatalog::CDeleteEntries> m_recursiveDeleter;
    // Held (retained) by index until the next refresh.
    std::map<std::int32_t, CNodePresentationModel*> m_nodeModels;
    CUISDClientCB* m_clientCB{nullptr};
    CUISDNotificationCB* m_notificationCB{nullptr};
    ICatalogCB* m_catalogCB{nullptr};
    SDDI::IDeviceMGR* m_deviceMGR{nullptr};
    // Read by the notification callback on the thread "SDD".
    std::atomic<SDDI::ILogicDevice*> m_device{nullptr};
    bool m_terminateQueued{false};
    // Entries whose thumbnail was asked to be emptied in the running bulk
    // request: a device that keeps a thumbnail must not be asked forever.
    std::set<std::string> m_emptied;
    // Made by `isReady`, one reference each.
    CModelDeviceFreeSpacePercentage* m_freeSpaceModel{nullptr};
    CGoToParentFolderModel* m_goToParentModel{nullptr};
    CModelHasEntries* m_hasEntriesModel{nullptr};
    CSelectedNodePresentationModel* m_selectedNodeModel{nullptr};
    // Handed out to windows, one reference each.
    std::vector<CModelDeviceState*> m_deviceStateModels;
    std::vector<CModelFilterResult*> m_filterResultModels;
};

}  // namespace UICUtil
