/*
 * Walks a storage device's catalog depth first and has the sewing controller load the entries one
 * at a time. Each device request gets its own answer slot; the command blocks on it and passes the
 * answer to the callback of the same name, which makes the next request. Once a load request is
 * sent, the walk rests until a stitch snapshot or the timeout arrives, and `m_wait` tells which
 * event may move it on. `m_cursors` holds the open folders, innermost last.
 */
#include "SWCI/CCmdSWCLoadSewCatalogEntries.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmdFactory.h"
#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWCI {

// Bound to the session's thread: it is made in `doExecute`.
class CCmdSWCLoadSewCatalogEntries::CSnapshotReceiver : public CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver {
public:
    explicit CSnapshotReceiver(CCmdSWCLoadSewCatalogEntries& command) : m_command(command) {}
    void onMsgSWCStitchSnapShot(const CMsgSWCStitchSnapShot& /*message*/) override { m_command.onStitchSnapshot(); }
    const char* getClassName() const override { return "CCmdSWCLoadSewCatalogEntries"; }

private:
    CCmdSWCLoadSewCatalogEntries& m_command;
};

CCmdSWCLoadSewCatalogEntries::CCmdSWCLoadSewCatalogEntries() = default;

CCmdSWCLoadSewCatalogEntries::~CCmdSWCLoadSewCatalogEntries()
{
    // The nested command is held by a plain pointer and owned here; it may be null when the script
    // names none.
    delete m_nestedCommand;
}

void CCmdSWCLoadSewCatalogEntries::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DevieName", m_deviceName));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("NestedCommands", m_nestedCommand, &CMDI::ICmdFactory::getInstance()));
}

void CCmdSWCLoadSewCatalogEntries::onAttached()
{
    if (CMDI::CCmdSession* session = getSession()) {
        if (CMDI::CCmdSession::CVariableContext* variables = session->getVariableContext(true)) {
            // Set before the child is attached, so the nested command finds the variable already
            // there.
            variables->setVariable("combination_number", 0);
        }
    }
    attachChild(m_nestedCommand);
}

void CCmdSWCLoadSewCatalogEntries::onCancel()
{
    // With nothing awaited, a snapshot or timeout that still comes in is ignored by its handler.
    m_wait = EWait::kNothing;
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    cancelChild(m_nestedCommand);
    m_cursors.clear();
    m_current = {};
}

void CCmdSWCLoadSewCatalogEntries::traceInfo(const std::string& text) const
{
    TCSI::trace(TCSI::Channel::SWCI, TCSI::kInfo, TCSI::kProcessing, text);
}

void CCmdSWCLoadSewCatalogEntries::fail(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault, text);
    // Several levels of the call chain can report a failure. Once the command has ended, a later
    // one only writes its trace line and does not notify again.
    if (isRunning()) {
        endWalk();
        notifyFailed();
    }
}

void CCmdSWCLoadSewCatalogEntries::failUnexpected(const char* callback)
{
    fail(std::string("unecpected CDeviceSewDataReader::") + callback + "()");
}

// Serves both ends of a run: `doExecute` calls it to drop what an earlier run left, and success
// and failure call it before they notify. It can run deep inside a node's visit, so callers up the
// stack must not rely on `m_current` or a cursor afterwards.
void CCmdSWCLoadSewCatalogEntries::endWalk()
{
    m_wait = EWait::kNothing;
    stopTimeout();
    if (m_receiver != nullptr) {
        m_receiver->detach();
    }
    m_cursors.clear();
    m_current = {};
    m_itsLogicDevice = nullptr;
}

// False means only that no answer came in time. True means that some answer, even an error, was
// dispatched, and its callback may already have made further requests or ended the command.
// Callers therefore check the answer's name or `isRunning()` before they act on it.
bool CCmdSWCLoadSewCatalogEntries::awaitAnswer(const SDDI::CAnswerSlotRef& slot, const std::string& request)
{
    if (!slot->waitFor(request, m_waitLimitMs)) {
        return false;
    }
    dispatchAnswer(*slot);
    return true;
}

void CCmdSWCLoadSewCatalogEntries::dispatchAnswer(const SDDI::CAnswerSlot& slot)
{
    const std::string& answer = slot.getAnswerName();
    if (answer == "deviceNotificationReceiveDevice") {
        deviceNotificationReceiveDevice(slot.getDevice());
    } else if (answer == "deviceNotificationCurrentDevices") {
        deviceNotificationCurrentDevices(nullptr);
    } else if (answer == "deviceNotificationOnActivated") {
        deviceNotificationOnActivated(slot.getDevice());
    } else if (answer == "deviceNotificationOnPassivated") {
        deviceNotificationOnPassivated(slot.getDevice());
    } else if (answer == "logicDeviceReceiveFolder") {
        logicDeviceReceiveFolder(slot.getFolder());
    } else if (answer == "logicDeviceReceiveReader") {
        logicDeviceReceiveReader(slot.getReader());
    } else if (answer == "logicDeviceReceiveEntry") {
        logicDeviceReceiveEntry(slot.getEntry());
    } else if (answer == "logicDeviceReceiveWriter") {
        logicDeviceReceiveWriter(slot.getWriter());
    } else if (answer == "logicDeviceReceiveEntryName") {
        logicDeviceReceiveEntryName({});
    } else if (answer == "logicDeviceSuccess") {
        logicDeviceSuccess();
    } else if (answer == "logicDeviceCatalogChanged") {
        logicDeviceCatalogChanged(slot.getFolder());
    } else {
        // Any name not listed above is treated as a device error too.
        logicDeviceError();
    }
}

void CCmdSWCLoadSewCatalogEntries::doExecute()
{
    endWalk();
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    if (manager == nullptr) {
        fail("no storage-device manager to open device " + m_deviceName);
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CSnapshotReceiver>(*this);
    }
    m_receiver->detach();
    traceInfo("opening device:" + m_deviceName);
    const std::string request = "getDeviceByName " + m_deviceName;
    // The command blocks until the device answers, so a refusal has to be found before the request
    // goes out.
    if (SDDI::isRefusedOnDeviceThread(request)) {
        fail("could not open device " + m_deviceName);
        return;
    }
    const SDDI::CAnswerSlotRef slot = SDDI::CAnswerSlot::make();
    // Each request in this class keeps the same order: make a slot, `expect`, request,
    // `awaitAnswer`.
    slot->expect();
    manager->getDeviceByName(m_deviceName.c_str(), slot.get());
    if (!awaitAnswer(slot, request)) {
        fail("no answer from device " + m_deviceName);
    }
}

void CCmdSWCLoadSewCatalogEntries::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    if (!isRunning()) {
        return;
    }
    if (device == nullptr) {
        fail("could not open device " + m_deviceName);
        return;
    }
    m_itsLogicDevice = device;
    const SDDI::CAnswerSlotRef slot = SDDI::CAnswerSlot::make();
    slot->expect();
    device->openCatalog(slot.get());
    if (!awaitAnswer(slot, "openCatalog " + m_deviceName)) {
        fail("no catalog from device " + m_deviceName);
        return;
    }
    // The callback for this answer is empty, so without this check the command would stay running
    // with nothing left to move it on.
    if (isRunning() && slot->getAnswerName() == "logicDeviceReceiveEntry") {
        fail("no catalog from device " + m_deviceName);
    }
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    if (!isRunning() || folder.isNull()) {
        return;
    }
    m_cursors.push_back(std::make_unique<CSewCatalogCursor>(folder));
    continueWalk();
}

// Visits ask for the next step from inside the current one. Such a nested call only sets
// `m_stepAgain` and returns, and the outer loop takes the step, so a thousand skipped entries in a
// row need no deeper stack than one. When a visit ends by waiting for a snapshot, the flag stays
// false and the loop ends; the snapshot or timeout handler starts it again.
void CCmdSWCLoadSewCatalogEntries::continueWalk()
{
    if (m_walking) {
        m_stepAgain = true;
        return;
    }
    m_walking = true;
    do {
        // Cleared before the step, not after it, or the request made during the step would be
        // lost.
        m_stepAgain = false;
        walkStep();
    } while (m_stepAgain && isRunning());
    m_walking = false;
}

// Visits at most one node. A null child is passed over, and a folder with no children left is
// popped so that its parent goes on: with root and A open and A used up, the next node is root's
// next child.
void CCmdSWCLoadSewCatalogEntries::walkStep()
{
    m_wait = EWait::kNothing;
    while (isRunning() && !m_cursors.empty()) {
        CSewCatalogCursor& top = *m_cursors.back();
        if (top.hasNextChild()) {
            m_current = top.nextChild();
            if (!m_current.isNull()) {
                // This reference keeps the node alive during `accept`, since a failure inside the
                // visit runs `endWalk`, which empties `m_current`.
                const PCC::CCatalogNodeRef visited = m_current;
                visited->accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
                return;
            }
            continue;
        }
        m_cursors.pop_back();
    }
    // Reached when the last cursor is gone. Entries and folders skipped on the way do not change
    // the success.
    if (isRunning()) {
        endWalk();
        notifySuccessful();
    }
}

void CCmdSWCLoadSewCatalogEntries::visitFolder(const CFolderRef& folder)
{
    // Like the other catalog walks: a folder tree of a device (links
    // included) never leads the walk on for ever.
    if (m_cursors.size() >= kMaxFolderDepth) {
        TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault,
                    "catalog folder " + folder->getNodeName() + " lies deeper than " + std::to_string(kMaxFolderDepth) +
                        " levels: skipped");
        continueWalk();
        return;
    }
    traceInfo("go into folder: " + folder->getNodeName());
    // The cast relies on `m_current` being the very node whose `accept` led here, as `walkStep`
    // sets it just before.
    const PCC::CCatalogFolderRef held(static_cast<PCC::CCatalogFolder*>(m_current.get()));
    m_cursors.push_back(std::make_unique<CSewCatalogCursor>(held));
    continueWalk();
}

void CCmdSWCLoadSewCatalogEntries::visitEntry(const CEntryRef& entry)
{
    m_entryName = entry->getNodeName();
    traceInfo("catalog entry name: " + m_entryName);
    if (m_itsLogicDevice == nullptr) {
        continueWalk();
        return;
    }
    const PCC::CCatalogEntryRef held(static_cast<PCC::CCatalogEntry*>(m_current.get()));
    const SDDI::CAnswerSlotRef slot = SDDI::CAnswerSlot::make();
    slot->expect();
    m_itsLogicDevice->openReader(held, slot.get());
    // In both cases no callback has taken the walk further, so it must go on from here. After a
    // reader, `logicDeviceReceiveReader` has already done so, and after an error the command has
    // ended.
    if (!awaitAnswer(slot, "openReader " + m_entryName) || slot->getAnswerName() == "logicDeviceReceiveEntry") {
        TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault,
                    "no reader for catalog entry " + m_entryName + ": skipped");
        continueWalk();
    }
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    if (!isRunning()) {
        return;
    }
    // A device holds many entries; the load request keeps the program's
    // reserve of the message's pool like every scripted load.
    static TCSI::COutsideDoor door(TCSI::Channel::SWCI, "Combination load request");
    if (reader.isNull() || !door.admit(CMsgSWCLoadNewCombination::getClassPool())) {
        TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault,
                    "catalog entry " + m_entryName + " not loaded: skipped");
        continueWalk();
        return;
    }
    // The wait state, receiver and timeout are set up before the message is sent. A snapshot that
    // came earlier would be missed or, with `m_wait` not yet set, ignored.
    m_wait = EWait::kSnapshot;
    m_receiver->attach();
    startTimeout(m_waitLimitMs);
    sendMsgSWCLoadNewCombination(reader);
}

// Any snapshot that arrives during the wait counts as the sign that the entry is loaded; its
// content is not looked at.
void CCmdSWCLoadSewCatalogEntries::onStitchSnapshot()
{
    if (!isRunning() || m_wait != EWait::kSnapshot) {
        return;
    }
    stopTimeout();
    m_receiver->detach();
    if (m_nestedCommand == nullptr) {
        continueWalk();
        return;
    }
    // Set before the child runs, so that further snapshots or a late timeout do not move the walk
    // on meanwhile.
    m_wait = EWait::kNestedCommand;
    executeChild(m_nestedCommand);
}

// A load without a snapshot costs only its own entry: the command goes on with the next one and
// does not fail.
void CCmdSWCLoadSewCatalogEntries::onTimeout()
{
    if (!isRunning() || m_wait != EWait::kSnapshot) {
        return;
    }
    m_receiver->detach();
    TCSI::trace(TCSI::Channel::SWCI, TCSI::kError, TCSI::kDefault,
                "no stitch snapshot after loading catalog entry " + m_entryName + ": skipped");
    continueWalk();
}

void CCmdSWCLoadSewCatalogEntries::deviceNotificationCurrentDevices(
    std::unique_ptr<SDDI::CDeviceEnumerator> /*devices*/)
{
    // The command makes no request that this answers, so it ends the walk as a failure, as do the
    // other callbacks that call `failUnexpected`.
    failUnexpected("deviceNotificationCurrentDevices");
}

void CCmdSWCLoadSewCatalogEntries::deviceNotificationOnActivated(SDDI::ILogicDevice* /*device*/)
{
    failUnexpected("deviceNotificationOnActivated");
}

void CCmdSWCLoadSewCatalogEntries::deviceNotificationOnPassivated(SDDI::ILogicDevice* /*device*/)
{
    failUnexpected("deviceNotificationOnPassivated");
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/)
{
    failUnexpected("logicDeviceCatalogChanged");
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceError()
{
    // An error answer to `openReader` also lands here and ends the whole walk, while a missing
    // answer or a null reader skips just the entry.
    failUnexpected("logicDeviceError");
}

// Empty on purpose: the requesters look for this answer by name after the dispatch. For the
// catalog it is a failure, for a reader it skips the entry.
void CCmdSWCLoadSewCatalogEntries::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& /*entry*/)
{
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceReceiveEntryName(const std::string& /*name*/)
{
    failUnexpected("logicDeviceReceiveEntryName");
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/)
{
    failUnexpected("logicDeviceReceiveWriter");
}

void CCmdSWCLoadSewCatalogEntries::logicDeviceSuccess()
{
    failUnexpected("logicDeviceSuccess");
}

}  // namespace SWCI
