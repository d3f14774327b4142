// The states of the file browser's device protocol: acquiring a device, its catalog, and every request carried out against it.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UICUtil {

class CUIStorageDeviceCatalog;

using CUIStorageDeviceCatalog_State = OMOwnedState<CUIStorageDeviceCatalog>;

// Takes `evUICUtilTerminate` in every state.
class CUIStorageDeviceCatalog_StorageDevice : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_StorageDevice(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_uninitialized : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_uninitialized(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_initialized : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_initialized(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_acquireDevice : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_acquireDevice(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Entry: the device's catalog is asked for.
class CUIStorageDeviceCatalog_storageDeviceValid : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_storageDeviceValid(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_passivated : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_passivated(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_activated : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_activated(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_idleCatalog : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_idleCatalog(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The states that wait for the device: each fails with its own text.
class CUIStorageDeviceCatalog_Waiting : public CUIStorageDeviceCatalog_State {
protected:
    CUIStorageDeviceCatalog_Waiting(CUIStorageDeviceCatalog& owner, OMState& parent, const char* name,
                                    const char* failure, OMStateKind kind = OMStateKind::Leaf);
    // Leave, report the failure, back to `idleCatalog`.
    bool fail();
    // Leave, tell the callback `onCatalogChanged`, back to `idleCatalog`.
    bool finish();
    // `evUICUtilSDError` fails; other events are not taken.
    bool handleError(const OMEvent& event);

private:
    const char* m_failure;
};

class CUIStorageDeviceCatalog_makeUniqueEntryName : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_makeUniqueEntryName(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_overwriteEntry : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_overwriteEntry(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A change the device does not confirm within `kChangeTimeoutMs` fails.
class CUIStorageDeviceCatalog_changeEntry : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_changeEntry(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

class CUIStorageDeviceCatalog_deleteEntry : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_deleteEntry(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_deleteAllEntries : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_deleteAllEntries(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_deleteAllEntriesRecursively : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_deleteAllEntriesRecursively(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_emptyAllEntries : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_emptyAllEntries(CUIStorageDeviceCatalog& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_createAndWriteEntry : public CUIStorageDeviceCatalog_Waiting {
public:
    CUIStorageDeviceCatalog_createAndWriteEntry(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_waitForEntry : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_waitForEntry(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CUIStorageDeviceCatalog_entryReceived : public CUIStorageDeviceCatalog_State {
public:
    CUIStorageDeviceCatalog_entryReceived(CUIStorageDeviceCatalog& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UICUtil
