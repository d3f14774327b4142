#include "UICUtil/CUIStorageDeviceCatalogStates.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/ICatalogCB.h"
#include "UICUtil/UICUtilEvents.h"

namespace UICUtil {

CUIStorageDeviceCatalog_StorageDevice::CUIStorageDeviceCatalog_StorageDevice(CUIStorageDeviceCatalog& owner,
                                                                             OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "StorageDevice", OMStateKind::Or)
{
}

bool CUIStorageDeviceCatalog_StorageDevice::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilTerminateId:
        m_owner.onTerminateEvent();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_uninitialized::CUIStorageDeviceCatalog_uninitialized(CUIStorageDeviceCatalog& owner,
                                                                             OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "uninitialized")
{
}

bool CUIStorageDeviceCatalog_uninitialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilInitializeId:
        m_owner.onInitialize(event);
        return transitionTo(m_owner.m_initialized);
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_initialized::CUIStorageDeviceCatalog_initialized(CUIStorageDeviceCatalog& owner,
                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "initialized", OMStateKind::Or)
{
}

bool CUIStorageDeviceCatalog_initialized::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilDeinitializeId:
        transitionTo(m_owner.m_uninitialized);
        m_owner.onDeinitialize(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_acquireDevice::CUIStorageDeviceCatalog_acquireDevice(CUIStorageDeviceCatalog& owner,
                                                                             OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "acquireDevice")
{
}

bool CUIStorageDeviceCatalog_acquireDevice::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilDeviceActivatedId:
        m_owner.requestDeviceAgain();
        return true;
    case evUICUtilSDReceiveDeviceId:
        if (!m_owner.takeDevice(event)) {
            return true;
        }
        return transitionTo(m_owner.m_storageDeviceValid);
    case evUICUtilSDAcquireId:
        transitionTo(m_owner.m_acquireDevice);
        m_owner.requestDevice(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_storageDeviceValid::CUIStorageDeviceCatalog_storageDeviceValid(CUIStorageDeviceCatalog& owner,
                                                                                       OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "storageDeviceValid", OMStateKind::Or)
{
}

void CUIStorageDeviceCatalog_storageDeviceValid::enter()
{
    m_owner.openCatalogOfDevice();
}

bool CUIStorageDeviceCatalog_storageDeviceValid::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDAcquireId:
        transitionTo(m_owner.m_acquireDevice);
        m_owner.requestDevice(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_passivated::CUIStorageDeviceCatalog_passivated(CUIStorageDeviceCatalog& owner, OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "passivated")
{
}

void CUIStorageDeviceCatalog_passivated::enter()
{
    m_owner.notifyDeviceStateModels();
}

bool CUIStorageDeviceCatalog_passivated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilDeviceActivatedId:
        m_owner.resetFreeSpacePercentage();
        m_owner.openCatalogOfDevice();
        return transitionTo(m_owner.m_activated);
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_activated::CUIStorageDeviceCatalog_activated(CUIStorageDeviceCatalog& owner, OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "activated", OMStateKind::Or)
{
}

bool CUIStorageDeviceCatalog_activated::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilPCCCatalogChangedId:
        m_owner.onCatalogChanged(event);
        return true;
    case evUICUtilDevicePassivatedId:
        transitionTo(m_owner.m_passivated);
        m_owner.onDevicePassivatedWhileActive();
        return true;
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_idleCatalog::CUIStorageDeviceCatalog_idleCatalog(CUIStorageDeviceCatalog& owner,
                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "idleCatalog")
{
}

bool CUIStorageDeviceCatalog_idleCatalog::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDErrorId:
        // A late answer.
        return true;
    case evUICUtilPCCOpenFolderId:
        m_owner.showFolder(static_cast<const evUICUtilNodeEvent&>(event).node());
        return true;
    case evUICUtilPCCReceiveFolderId:
        m_owner.onRootFolder(event);
        return true;
    case evUICUtilDeviceActivatedId:
        m_owner.resetFreeSpacePercentage();
        m_owner.openCatalogOfDevice();
        return true;
    case evUICUtilSDOpenCatalogEntryReaderId:
        m_owner.openReaderOf(event);
        return true;
    case evUICUtilSDReceiveReaderId:
        m_owner.passReader(event);
        return true;
    case evUICUtilSDOpenCatalogEntryWriterId:
        m_owner.openWriterOf(event);
        return true;
    case evUICUtilSDReceiveWriterId:
        m_owner.passWriter(event);
        return true;
    case evUICUtilSDCreateCatalogEntryId:
        m_owner.startCreate(event);
        return transitionTo(m_owner.m_createAndWriteEntry);
    case evUICUtilSDChangeCatalogEntryId:
        m_owner.startChange(event);
        return transitionTo(m_owner.m_changeEntry);
    case evUICUtilSDOverwriteCatalogEntryId:
        m_owner.startOverwrite(event);
        return transitionTo(m_owner.m_overwriteEntry);
    case evUICUtilSDDeleteCatalogEntryId:
        m_owner.startDelete(event);
        return transitionTo(m_owner.m_deleteEntry);
    case evUICUtilSDMakeUniqueEntryNameId:
        m_owner.startUniqueName();
        return transitionTo(m_owner.m_makeUniqueEntryName);
    case evUICUtilSDDeleteAllCatalogEntriesId:
        return transitionTo(m_owner.m_deleteAllEntries);
    case evUICUtilSDDeleteAllCatalogEntriesRecursivelyId:
        return transitionTo(m_owner.m_deleteAllEntriesRecursively);
    case evUICUtilSDEmptyAllCatalogEntriesId:
        return transitionTo(m_owner.m_emptyAllEntries);
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_Waiting::CUIStorageDeviceCatalog_Waiting(CUIStorageDeviceCatalog& owner, OMState& parent,
                                                                 const char* name, const char* failure,
                                                                 OMStateKind kind)
    : CUIStorageDeviceCatalog_State(owner, parent, name, kind), m_failure(failure)
{
}

bool CUIStorageDeviceCatalog_Waiting::fail()
{
    transitionTo(m_owner.m_idleCatalog);
    m_owner.reportCatalogError(m_failure);
    return true;
}

bool CUIStorageDeviceCatalog_Waiting::finish()
{
    transitionTo(m_owner.m_idleCatalog);
    m_owner.finishRequest();
    return true;
}

bool CUIStorageDeviceCatalog_Waiting::handleError(const OMEvent& event)
{
    if (event.getId() == evUICUtilSDErrorId) {
        return fail();
    }
    return OMState::handle(event);
}

CUIStorageDeviceCatalog_makeUniqueEntryName::CUIStorageDeviceCatalog_makeUniqueEntryName(CUIStorageDeviceCatalog& owner,
                                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "makeUniqueEntryName",
                                      "Generating unique Catalog Entry Name failed")
{
}

bool CUIStorageDeviceCatalog_makeUniqueEntryName::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDReceiveEntryNameId:
        transitionTo(m_owner.m_idleCatalog);
        m_owner.passUniqueName(event);
        return true;
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_overwriteEntry::CUIStorageDeviceCatalog_overwriteEntry(CUIStorageDeviceCatalog& owner,
                                                                               OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "overwriteEntry", "Overwrite Catalog Entry failed")
{
}

bool CUIStorageDeviceCatalog_overwriteEntry::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilPCCReceiveEntryId:
        m_owner.openWriterOf(event);
        return true;
    case evUICUtilSDReceiveWriterId:
        transitionTo(m_owner.m_idleCatalog);
        m_owner.passWriter(event);
        return true;
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_changeEntry::CUIStorageDeviceCatalog_changeEntry(CUIStorageDeviceCatalog& owner,
                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "changeEntry", "Change Catalog Entry failed")
{
}

void CUIStorageDeviceCatalog_changeEntry::enter()
{
    m_timeout = scheduleTimeout(CUIStorageDeviceCatalog::kChangeTimeoutMs);
}

void CUIStorageDeviceCatalog_changeEntry::exit()
{
    cancelTimeout(m_timeout);
}

bool CUIStorageDeviceCatalog_changeEntry::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        m_owner.post(new evUICUtilSDError);
        return true;
    }
    switch (event.getId()) {
    case evUICUtilPCCReceiveEntryId:
        m_owner.post(new evUICUtilSDSuccess);
        return true;
    case evUICUtilSDSuccessId:
        return finish();
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_deleteEntry::CUIStorageDeviceCatalog_deleteEntry(CUIStorageDeviceCatalog& owner,
                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "deleteEntry", "Delete Catalog Entry failed")
{
}

bool CUIStorageDeviceCatalog_deleteEntry::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDSuccessId:
        return finish();
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_deleteAllEntries::CUIStorageDeviceCatalog_deleteAllEntries(CUIStorageDeviceCatalog& owner,
                                                                                   OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "deleteAllEntries", "Delete all Catalog Entries failed")
{
}

void CUIStorageDeviceCatalog_deleteAllEntries::enter()
{
    m_owner.deleteLastListed();
}

void CUIStorageDeviceCatalog_deleteAllEntries::exit()
{
    m_owner.refresh();
    m_owner.resetFreeSpacePercentage();
}

bool CUIStorageDeviceCatalog_deleteAllEntries::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilPCCCatalogChangedId:
        m_owner.followChangedFolder(event);
        m_owner.deleteLastListed();
        return true;
    case evUICUtilFinishedId:
        return finish();
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_deleteAllEntriesRecursively::CUIStorageDeviceCatalog_deleteAllEntriesRecursively(
    CUIStorageDeviceCatalog& owner, OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "deleteAllEntriesRecursively",
                                      "Delete all Catalog Entries recursively failed")
{
}

void CUIStorageDeviceCatalog_deleteAllEntriesRecursively::enter()
{
    m_owner.startRecursiveDeletion();
}

void CUIStorageDeviceCatalog_deleteAllEntriesRecursively::exit()
{
    m_owner.endRecursiveDeletion();
}

bool CUIStorageDeviceCatalog_deleteAllEntriesRecursively::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDDeleteAllCatalogEntriesId:
        m_owner.deleteNextRecursively();
        return true;
    case evUICUtilFinishedId:
        return finish();
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_emptyAllEntries::CUIStorageDeviceCatalog_emptyAllEntries(CUIStorageDeviceCatalog& owner,
                                                                                 OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "emptyAllEntries", "Empty all Catalog Entries failed")
{
}

void CUIStorageDeviceCatalog_emptyAllEntries::enter()
{
    m_owner.beginEmptying();
}

bool CUIStorageDeviceCatalog_emptyAllEntries::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilPCCCatalogChangedId:
        m_owner.emptyNextThumbnail(event);
        return true;
    case evUICUtilFinishedId:
        return finish();
    default:
        return handleError(event);
    }
}

CUIStorageDeviceCatalog_createAndWriteEntry::CUIStorageDeviceCatalog_createAndWriteEntry(CUIStorageDeviceCatalog& owner,
                                                                                         OMState& parent)
    : CUIStorageDeviceCatalog_Waiting(owner, parent, "createAndWriteEntry", "Create and Write Catalog Entry failed",
                                      OMStateKind::Or)
{
}

bool CUIStorageDeviceCatalog_createAndWriteEntry::handle(const OMEvent& event)
{
    return handleError(event);
}

CUIStorageDeviceCatalog_waitForEntry::CUIStorageDeviceCatalog_waitForEntry(CUIStorageDeviceCatalog& owner,
                                                                           OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "waitForEntry")
{
}

bool CUIStorageDeviceCatalog_waitForEntry::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilPCCReceiveEntryId:
        m_owner.takeCreatedEntry(event);
        return transitionTo(m_owner.m_entryReceived);
    default:
        return OMState::handle(event);
    }
}

CUIStorageDeviceCatalog_entryReceived::CUIStorageDeviceCatalog_entryReceived(CUIStorageDeviceCatalog& owner,
                                                                             OMState& parent)
    : CUIStorageDeviceCatalog_State(owner, parent, "entryReceived")
{
}

bool CUIStorageDeviceCatalog_entryReceived::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evUICUtilSDOpenCatalogEntryWriterId:
        m_owner.openWriterOf(event);
        return true;
    case evUICUtilSDReceiveWriterId:
        transitionTo(m_owner.m_idleCatalog);
        m_owner.passWriter(event);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace UICUtil
