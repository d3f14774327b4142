/*
 * Sews one combination at a time and carries its settings across loads and saves. The base's
 * packer is shared working storage: `holdInPacker` puts a combination into it, and the store and
 * load helpers then read tree and object id from the packer, not from `myActiveCombination`. TEMP
 * values live in the in-memory map and USER values go through the persistence store, both keyed by
 * object id. When the combination changes, the outgoing one's TEMP values are stored first,
 * because the incoming one then takes over the packer.
 */
#include "USP/CSwcCombinationSupplierSingleMode.h"

#include "USP/CElementTreePacker.h"
#include "USP/CProcessor.h"
#include "USP/IStitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CPropertyStream.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "PLAI/CAccessSynch.h"
#include "PLAI/IPersistenceMGR.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <atomic>
#include <string>

namespace USP {

namespace {

constexpr const char* kCSwcCombinationSupplierSingleModeSource = "CSwcCombinationSupplierSingleMode";

// One store of a property stream. The storage handler answers on its own
// thread, possibly after the caller stopped waiting: the request owns the
// stream and lives until both the handler and the caller let it go.
class CUserSettingsStore : public PLAI::IReceiveDataCB {
public:
    explicit CUserSettingsStore(std::uint16_t objectId) { myStream.setObjectId(objectId); }

    CPropertyStream& stream() { return myStream; }
    PLAI::CAccessSynch& synch() { return mySynch; }

    // The handler must answer once per store, here or in `receiveResult`, since each of them gives
    // up the handler's hold. The answer is recorded before the drop, as the object may be gone
    // after it.
    void receiveData(std::uintptr_t value) override
    {
        mySynch.receiveData(value);
        drop();
    }
    void receiveResult(std::int32_t code) override
    {
        mySynch.receiveResult(code);
        drop();
    }
    void drop()
    {
        // `fetch_sub` returns the count before the subtraction: the first drop reads 2 and leaves
        // the object alone, the second reads 1 and deletes it, on whichever thread comes last.
        if (myHolders.fetch_sub(1) == 1) {
            delete this;
        }
    }

private:
    ~CUserSettingsStore() override = default;

    CPropertyStream myStream;
    PLAI::CAccessSynch mySynch;
    // The caller and the storage handler.
    std::atomic<int> myHolders{2};
};

}  // namespace

CSwcCombinationSupplierSingleMode::CSwcCombinationSupplierSingleMode(IStitchManager& stitchManager,
                                                                     CProcessor& processor, IElementTreeEditor& editor,
                                                                     CElementTreePacker& packer)
    : CSwcCombinationSupplier(stitchManager, processor, editor, packer)
{
}

// Defined here because the header only declares `CPropertyStream`: destroying the map's
// `unique_ptr` values needs the complete type.
CSwcCombinationSupplierSingleMode::~CSwcCombinationSupplierSingleMode() = default;

void CSwcCombinationSupplierSingleMode::holdInPacker(const CElementRef& combination)
{
    if (!VXK_CHECK(combination && combination->getLevel() == kLevelCombination,
                   kCSwcCombinationSupplierSingleModeSource, 40)) {
        return;
    }
    myPacker.setElementTree(static_cast<CCombination*>(combination.get()));
    myPacker.setObjectId(combination->getObjectId());
}

void CSwcCombinationSupplierSingleMode::clearParameterLayer(std::int32_t layer, bool /*actualPatternOnly*/,
                                                            std::int32_t x)
{
    // Cleared before anything is persisted: the store is written from the tree, and the other
    // order would save the values about to be dropped.
    myProcessor.clearParameterLayer(-1, -1, layer, x);
    if (layer == PARI::kLayerUser) {
        if (myActiveCombination) {
            holdInPacker(myActiveCombination);
            myActiveCombination = CElementRef(myPacker.getElementTree());
            // A combination without an object id (one read from outside) has no place in the store.
            if (myPacker.getObjectId() != 0) {
                persistUserSettings();
            }
        }
    } else if (layer == PARI::kLayerTemp) {
        if (myActiveCombination) {
            // Without this the next load of the same object id would bring the cleared TEMP values
            // back from memory.
            myStoredSettings.erase(myActiveCombination->getObjectId());
        }
    } else {
        TCSI::trace(
            TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
            "CSwcCombinationSupplierSingleMode::clearParameterLayer()  unknown layer = " + std::to_string(layer));
        VXK_CHECK(false, kCSwcCombinationSupplierSingleModeSource, 93);
    }
}

std::int32_t CSwcCombinationSupplierSingleMode::clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x)
{
    clearParameterLayer(layer, true, x);
    return 0;
}

void CSwcCombinationSupplierSingleMode::setCombination(const CElementRef& combination)
{
    myModeCombination = combination;
    // The outgoing combination's TEMP values are kept under its own id before the switch, so a
    // later load of that id gets them back.
    if (myActiveCombination) {
        holdInPacker(myActiveCombination);
        storeSettings();
    }
    holdInPacker(myModeCombination);
    myPacker.clear();
    myActiveCombination = myModeCombination;
}

// On either failure the result is null and the active combination stays, though the packer has
// been read into. With `makeActive` false the loaded combination is prepared and returned while
// the active one remains.
CElementRef CSwcCombinationSupplierSingleMode::loadCombination(SDDI::CDeviceCatalogReader& reader, bool makeActive)
{
    if (!reader.read(myPacker)) {
        raiseDataNotFound("Selected Stitch not found");
        return {};
    }
    // A stored packer may hold no combination: that file has no stitch to sew.
    if (myPacker.getElementTree() == nullptr) {
        raiseDataNotFound("Selected Stitch not found");
        return {};
    }
    // The reference is taken before the packer is lent to the outgoing combination below, which
    // replaces the packer's tree. The id goes onto the combination as well, because `holdInPacker`
    // reads it from there.
    myModeCombination = CElementRef(myPacker.getElementTree());
    const std::uint16_t objectId = myPacker.getObjectId();
    myModeCombination->setObjectId(objectId);
    // Storing comes before applying: when id 7 is loaded while id 7 is active, the TEMP values
    // just stored under 7 are the ones put on the new tree.
    if (myActiveCombination) {
        holdInPacker(myActiveCombination);
        storeSettings();
    }
    holdInPacker(myModeCombination);
    loadUserSettings();
    applyStoredSettings();
    myPacker.clear();
    if (makeActive) {
        myActiveCombination = myModeCombination;
    }
    return myModeCombination;
}

// No active combination answers false: empty means that a combination is there but has no child.
bool CSwcCombinationSupplierSingleMode::isEmpty()
{
    return myActiveCombination && myActiveCombination->getChildCount() == 0;
}

bool CSwcCombinationSupplierSingleMode::loadCombinationAndReplacePattern(
    SDDI::CDeviceCatalogReader& reader, std::int32_t /*patternIdx*/,
    USPI::IUniversalSewingProcessorUserCB* userCallback)
{
    if (userCallback == nullptr) {
        return false;
    }
    // The whole combination is replaced and the pattern index ignored. Selection and notification
    // also follow a failed load; the caller learns of the failure from the result.
    const CElementRef combination = loadCombination(reader, true);
    const bool selected = myStitchManager.selectCombination(combination, true);
    userCallback->forceNotification();
    return combination && selected;
}

void CSwcCombinationSupplierSingleMode::resetSettings(std::int32_t x)
{
    myProcessor.clearParameterLayer(-1, -1, PARI::kLayerUser, x);
    myProcessor.clearParameterLayer(-1, -1, PARI::kLayerTemp, x);
    myStoredSettings.clear();
}

void CSwcCombinationSupplierSingleMode::notifyRewind(std::int32_t /*p*/, std::int32_t /*s*/, std::int32_t /*a*/)
{
    if (USPI::IUniversalSewingProcessorUserCB* user = myStitchManager.getUserCallback(); user != nullptr) {
        user->restartPattern();
    }
}

void CSwcCombinationSupplierSingleMode::saveCombination(SDDI::CDeviceCatalogWriter* writer)
{
    if (writer == nullptr || !myActiveCombination) {
        return;
    }
    // The layers are changed on a copy, so the combination being sewn keeps its own. The copy is
    // given the id explicitly, because the packer takes it from there and the settings are stored
    // under it.
    const CElementRef copy = myActiveCombination->makeDeepCopy();
    if (!VXK_CHECK(copy, kCSwcCombinationSupplierSingleModeSource, 215)) {
        return;
    }
    copy->setObjectId(myActiveCombination->getObjectId());
    holdInPacker(copy);
    // The file keeps what the operator set as the pattern's own values: a
    // saved pattern opens again as it was sewn, whatever settings the
    // original keeps under the same object id.
    myPacker.commitEffectiveToDefault();
    // Only after the commit: cleared earlier, the operator's values would be missing from the
    // file.
    myPacker.clearLayer(PARI::kLayerTemp);
    myPacker.clearLayer(PARI::kLayerUser);
    if (!writer->write(myPacker)) {
        myPacker.clear();
        raiseDataNotFound("Combination save failed");
        return;
    }
    // The settings kept for the object id become those of the written file.
    storeSettings();
    // A combination without an object id has no place in the store.
    if (myPacker.getObjectId() != 0) {
        persistUserSettings();
    }
    myPacker.clear();
}

void CSwcCombinationSupplierSingleMode::saveSettings()
{
    if (!myActiveCombination || myActiveCombination->getObjectId() == 0) {
        return;
    }
    holdInPacker(myActiveCombination);
    persistUserSettings();
    myPacker.clear();
}

void CSwcCombinationSupplierSingleMode::storeSettings()
{
    const std::uint16_t objectId = myPacker.getObjectId();
    const CElementRef tree(myPacker.getElementTree());
    if (!tree) {
        return;
    }
    // `operator[]` adds a null entry for a new id, which is filled right away; a known id reuses
    // its stream, so there is one stream per id.
    std::unique_ptr<CPropertyStream>& stored = myStoredSettings[objectId];
    if (!stored) {
        stored = std::make_unique<CPropertyStream>();
        stored->setObjectId(objectId);
    }
    stored->fillFrom(tree, PARI::kLayerTemp);
}

void CSwcCombinationSupplierSingleMode::applyStoredSettings()
{
    const auto found = myStoredSettings.find(myPacker.getObjectId());
    if (found == myStoredSettings.end()) {
        return;
    }
    if (!VXK_CHECK(found->second != nullptr, kCSwcCombinationSupplierSingleModeSource, 260)) {
        return;
    }
    found->second->applyTo(CElementRef(myPacker.getElementTree()), PARI::kLayerTemp);
}

void CSwcCombinationSupplierSingleMode::loadUserSettings()
{
    // Without a persistence manager or a stored object the combination keeps the USER values it
    // was read with. Unlike a failed save, this raises nothing.
    PLAI::IPersistenceMGR* persistence = getPersistence();
    if (persistence == nullptr) {
        return;
    }
    CPropertyStream stream;
    stream.setObjectId(myPacker.getObjectId());
    if (persistence->loadObject(&stream)) {
        stream.applyTo(CElementRef(myPacker.getElementTree()), PARI::kLayerUser);
    }
}

bool CSwcCombinationSupplierSingleMode::persistUserSettings()
{
    const CElementRef tree(myPacker.getElementTree());
    const std::uint16_t objectId = myPacker.getObjectId();
    if (!VXK_CHECK(tree && objectId != 0, kCSwcCombinationSupplierSingleModeSource, 290)) {
        return false;
    }
    PLAI::IPersistenceMGR* persistence = getPersistence();
    if (persistence == nullptr) {
        raiseDataNotFound("User Settings could not be saved");
        return false;
    }
    auto* request = new CUserSettingsStore(objectId);
    request->stream().fillFrom(tree, PARI::kLayerUser);
    persistence->storeObject(&request->stream(), request);
    // Blocks the calling thread for up to 10000 ms. Both results are read before `drop`, which may
    // delete the request. A timeout counts as not stored, even if the handler finishes later.
    const bool answered = request->synch().waitFor(kStoreTimeoutMs);
    const bool stored = answered && request->synch().isSuccess();
    request->drop();
    if (!answered) {
        TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                    "CSwcCombinationSupplierSingleMode: the persistence store did not confirm the user settings of " +
                        std::to_string(objectId) + " within " + std::to_string(kStoreTimeoutMs) + " ms");
    }
    if (!stored) {
        raiseDataNotFound("User Settings could not be saved");
    }
    return stored;
}

}  // namespace USP
