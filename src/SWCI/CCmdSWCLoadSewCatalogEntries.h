// The script command that loads every entry of a storage device's catalog in turn as the combination to sew, running a nested command after each load.
#pragma once

#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "SWCI/CSewCatalogCursor.h"

#include "CMDI/CCmdParent.h"
#include "SDDI/CAnswerSlot.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/IConstCatalogVisitor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SDDI {
class ILogicDevice;
}

namespace SWCI {

// "DevieName" (so spelled: the device) and "NestedCommands" (a command run
// after each load, may be absent). Walks the catalog depth first, each
// folder's children by name, and for each entry sends its reader in a
// `CMsgSWCLoadNewCombination`, waits for the controller's stitch snapshot and
// runs the nested command; a failing nested command does not stop the walk.
// It succeeds once the last folder is done.
//
// Folders deeper than 32 levels are skipped with an Error line.
//
// Everything runs on the session's thread: each device request is waited
// for there (an answer slot), and its answer is handed to the callback
// operations below. A wait that does not end within the limit (10 s) is an
// Error line: for an entry, that entry is skipped and the walk goes on; for
// the device or its catalog, the command fails. Any other answer than the one
// waited for fails the command with "unecpected CDeviceSewDataReader::<name>()".
// A snapshot counts only while the command waits for the one of its own load.
class CCmdSWCLoadSewCatalogEntries : public CMDI::CCmdParent,
                                     public SDDI::IDeviceNotificationCB,
                                     public SDDI::ILogicDeviceClientCB,
                                     public PCC::IConstCatalogVisitor,
                                     public CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender {
public:
    static constexpr const char* kClassName = "CCmdSWCLoadSewCatalogEntries";
    static constexpr std::int32_t kWaitLimitMs = 10000;
    static constexpr std::size_t kMaxFolderDepth = 32;

    CCmdSWCLoadSewCatalogEntries();
    ~CCmdSWCLoadSewCatalogEntries() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_nestedCommand); }
    void doExecute() override;
    void onTimeout() override;

    // The answers of the device manager and the device, on the command's thread.
    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices) override;
    void deviceNotificationOnActivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* device) override;
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& name) override;
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer) override;
    void logicDeviceSuccess() override;

    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

    // A stitch snapshot of the controller arrived.
    void onStitchSnapshot();

    const std::string& getDeviceName() const { return m_deviceName; }
    // Shorter waits for tests.
    void setWaitLimit(std::int32_t ms) { m_waitLimitMs = ms; }

protected:
    void onCancel() override;
    void onAttached() override;
    void onChildFailed() override { continueWalk(); }
    void onChildSucceeded() override { continueWalk(); }

private:
    class CSnapshotReceiver;
    enum class EWait : std::uint8_t { kNothing, kSnapshot, kNestedCommand };

    // Runs the walk until it waits for something or ends; a call from
    // inside the walk only asks for one more step.
    void continueWalk();
    // One step: the next child of the top folder, or the end of a folder.
    void walkStep();
    // Waits for the slot's answer and hands it on; false after the limit.
    bool awaitAnswer(const SDDI::CAnswerSlotRef& slot, const std::string& request);
    void dispatchAnswer(const SDDI::CAnswerSlot& slot);
    void failUnexpected(const char* callback);
    void fail(const std::string& text);
    void traceInfo(const std::string& text) const;
    void endWalk();

    std::string m_deviceName;
    CMDI::ICmd* m_nestedCommand{nullptr};
    SDDI::ILogicDevice* m_itsLogicDevice{nullptr};
    std::vector<std::unique_ptr<CSewCatalogCursor>> m_cursors;
    // The child being visited (the visitor sees it as constant).
    PCC::CCatalogNodeRef m_current;
    std::string m_entryName;
    std::unique_ptr<CSnapshotReceiver> m_receiver;
    EWait m_wait{EWait::kNothing};
    std::int32_t m_waitLimitMs{kWaitLimitMs};
    bool m_walking{false};
    bool m_stepAgain{false};
};

}  // namespace SWCI
