/*
 * Loads, saves and deletes designs in a storage device's catalogue. Actions or the mode model set
 * the current mode, and the catalogue's visit to an entry is then carried out by that mode. A save
 * is a chain of callbacks: a unique name or a confirmed overwrite leads to a first writer,
 * onWriterReceived fills that file and requests the one with the other ending, and the second
 * writer ends the save. m_companion tells the two writers apart and must be false when a save
 * begins. Loads and saves finish by running the stored follow-up action once.
 */
#include "UICSew/CUICSewUSBStickDevice.h"

#include "UICSew/CUICSewUSBStickDeviceExpLoader.h"
#include "UICSew/StitchPictures.h"
#include "UICSew/SewParamIds.h"

#include "MACI/CMsgMACLockSystemMode.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CatalogServices.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICUtil/CCatalogEntryList.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFValueModel.h"

#include "OSSI/Assert.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace UICSew {

namespace {

constexpr const char* kSewingEnding = ".usd";
constexpr const char* kStitchEnding = ".exp";
// The ending's letters that a companion name swaps.
constexpr std::size_t kEndingLetters = 3;

std::string nameOf(const PCC::CCatalogNodeRef& node)
{
    return node.isNull() ? std::string() : node->getNodeName();
}

// A new counted property set with `VXK_CATALOG_IS_READ_ONLY` = false.
SDDI::CCountedParamSetRef writableProperties()
{
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    properties->add(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(param::VXK_CATALOG_IS_READ_ONLY), new PARI::CVariant(false))));
    return properties;
}

// The question of `kind` about `node` (its name and thumbnail), asked while
// the system mode is locked; true on the answer 0.
bool confirmed(std::int32_t kind, const PCC::CCatalogNodeRef& node)
{
    const PARI::CParameterRef stored = node->getProperty(param::VXK_THUMBNAIL);
    // The box gets a clone, so it does not share the parameter held by the node; a node without a
    // set thumbnail gives a null picture.
    const PARI::CParameterRef shown(PARI::isParameterValueSet(stored) ? stored->clone() : nullptr);
    const std::string name = node->getNodeName();
    // This must stay a named local: it lives until the box has been answered, whereas a temporary
    // would end before the box is shown.
    const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
    return UICUtil::IUIWinMsgBox::show(kind, name.c_str(), shown, nullptr, "") == UICUtil::IUIWinMsgBox::kConfirmed;
}

}  // namespace

// ---- CAction --------------------------------------------------------------

CUICSewUSBStickDevice::CAction::CAction(CUICSewUSBStickDevice* device, std::int32_t code, UIF::IUIFActionCB* action)
    : m_device(device), m_code(code)
{
    // Reports a missing device when the action is made; execute tests the pointer again before
    // using it.
    VXK_CHECK(device != nullptr, kSource, kAssertNoDevice);
    UIF::replaceHeld(m_action, action);
}

CUICSewUSBStickDevice::CAction::~CAction()
{
    UIF::replaceHeld(m_action, static_cast<UIF::IUIFActionCB*>(nullptr));
}

void CUICSewUSBStickDevice::CAction::execute(UIF::CUIFWidget* /*widget*/)
{
    if (m_device != nullptr) {
        // The held action is only handed on here, not run; runAction makes use of it for kWhenDone
        // alone.
        m_device->runAction(m_code, m_action);
    }
}

// ---- the device -----------------------------------------------------------

CUICSewUSBStickDevice::CUICSewUSBStickDevice(UICUtil::CUIStorageDeviceCatalog* catalog,
                                             CUICSewStitchSnapshotCombination* combination, CUIStitchEditor* editor)
    : m_catalog(catalog), m_combination(combination), m_editor(editor)
{
    VXK_CHECK(catalog != nullptr, kSource, kAssertNoCatalog);
    if (m_catalog != nullptr) {
        m_catalog->setCatalogCB(this);
        // The entries are listed by their names, unsorted.
        m_catalog->setEntryTextParameter(kEntryPropertyId);
        m_catalog->setSortOrder(kNoSortProperty, true);
    }
    m_modeModel = new UIF::CUIFDefaultValueModel;
    m_modeModel->retain();
    // Writing the mode model is a second way to change the mode, next to the actions: modelChanged
    // passes its value to setMode.
    m_modeModel->addObserver(this);
    m_converter = std::make_unique<CExpLoader>(editor);
}

CUICSewUSBStickDevice::~CUICSewUSBStickDevice()
{
    // Unregisters only while this object is still the registered callback, so that a successor
    // which has already taken the catalogue over is not cut off.
    if (m_catalog != nullptr && m_catalog->getCatalogCB() == this) {
        m_catalog->setCatalogCB(nullptr);
    }
    // The model is counted and may outlive this object through other holders, so the observer has
    // to go before the reference is released.
    m_modeModel->removeObserver(this);
    m_modeModel->release();
    // A follow-up that is still waiting is dropped without being run.
    UIF::replaceHeld(m_followUp, static_cast<UIF::IUIFActionCB*>(nullptr));
    m_converter.reset();
}

CUICSewUSBStickDevice::CAction* CUICSewUSBStickDevice::createAction(CUICSewUSBStickDevice* device, std::int32_t code,
                                                                    UIF::IUIFActionCB* action)
{
    return new CAction(device, code, action);
}

void CUICSewUSBStickDevice::runAction(std::int32_t code, UIF::IUIFActionCB* action)
{
    switch (code) {
    case kLoad:
        m_mode = EMode::kLoading;
        if (m_catalog != nullptr) {
            // Only saving offers the placeholder of a new file, so loading and deleting take it
            // out of the list.
            m_catalog->setOption(kPlaceholderFlag, false);
        }
        break;
    case kSave:
        // Saving needs the preparation done in setMode, not just the changed mode.
        setMode(static_cast<std::int32_t>(EMode::kSaving));
        break;
    case kDelete:
        m_mode = EMode::kDeleting;
        if (m_catalog != nullptr) {
            m_catalog->setOption(kPlaceholderFlag, false);
        }
        break;
    case kWrite:
        // Starts a new file without a visit to an entry; the save goes on in onUniqueEntryName
        // once the name is there.
        if (hasFreeSpace()) {
            makeUniqueEntryName();
        } else {
            askForNoSpaceBox();
        }
        break;
    case kWhenDone:
        // A null action leaves an earlier follow-up in place; a new one replaces it.
        if (action != nullptr) {
            UIF::replaceHeld(m_followUp, action);
        }
        break;
    default:
        break;
    }
}

void CUICSewUSBStickDevice::setMode(std::int32_t mode)
{
    // A number that none of the cases handles is stored as well; it then has no effect here or in
    // visitEntry.
    m_mode = static_cast<EMode>(mode);
    if (m_catalog == nullptr) {
        return;
    }
    switch (m_mode) {
    case EMode::kLoading:
    case EMode::kDeleting:
        m_catalog->setOption(kPlaceholderFlag, false);
        break;
    case EMode::kSaving:
        // The order matters: the old selection goes first, then the design is prepared, whose
        // preview and colours onUniqueEntryName fetches from the converter. The placeholder is
        // chosen last, as switching the option starts the list again.
        m_catalog->setValue(-1.0f);
        m_converter->prepareDesign();
        // The list starts again with the placeholder of a new file, chosen.
        m_catalog->setOption(kPlaceholderFlag, true);
        selectQuietly(0);
        break;
    default:
        break;
    }
}

void CUICSewUSBStickDevice::runFollowUp()
{
    // Taken out of the member before it runs, so it runs only once, and a follow-up that the
    // action itself stores is not lost. The reference moves to the local pointer and is released
    // after the call.
    UIF::IUIFActionCB* const action = std::exchange(m_followUp, nullptr);
    if (action == nullptr) {
        return;
    }
    action->execute(nullptr);
    action->release();
}

void CUICSewUSBStickDevice::visitEntry(const CEntryRef& entry)
{
    // The catalogue's calls take references to non-const nodes, hence the cast; an empty entry
    // gives a null node.
    const PCC::CCatalogNodeRef node(const_cast<PCC::CCatalogEntry*>(entry.get()));
    switch (m_mode) {
    case EMode::kLoading:
        openCatalogEntry(node);
        break;
    case EMode::kSaving:
        if (node.isNull()) {
            break;
        }
        // Space is checked before either way of saving, so an overwrite is also turned down when
        // the device is full.
        if (!hasFreeSpace()) {
            askForNoSpaceBox();
        } else if (isPlaceholder(*node)) {
            // Choosing the placeholder means a new file and needs no question; a real entry is
            // replaced only after one.
            makeUniqueEntryName();
        } else {
            overwriteAfterQuestion(node);
        }
        break;
    case EMode::kDeleting:
        if (!node.isNull()) {
            deleteAfterQuestion(node);
        }
        break;
    default:
        break;
    }
}

void CUICSewUSBStickDevice::visitFolder(const CFolderRef& folder)
{
    if (m_catalog != nullptr) {
        m_catalog->openFolder(PCC::CCatalogNodeRef(const_cast<PCC::CCatalogFolder*>(folder.get())));
    }
}

void CUICSewUSBStickDevice::onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader,
                                             const PCC::CCatalogNodeRef& node)
{
    // The name is taken before the reader is tested, so the trace for a failed opening can give it
    // too.
    const std::string name = nameOf(node);
    if (reader.isNull()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CUICSewUSBStickDevice: " + name + " could not be opened");
    } else if (SDDI::endsWithNoCase(name, kSewingEnding)) {
        sendMsgSWCLoadNewCombination(reader);
    } else {
        m_converter->loadIntoEditor(reader, node);
    }
    // Also reached when the reader is missing, so whatever waits for the end of the load is still
    // run.
    runFollowUp();
}

void CUICSewUSBStickDevice::onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer,
                                             const PCC::CCatalogNodeRef& node)
{
    const std::string name = nameOf(node);
    // The ending decides both the content written now and the ending of the companion.
    const bool stitchFile = SDDI::endsWithNoCase(name, kStitchEnding);
    if (writer.isNull()) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CUICSewUSBStickDevice: " + name + " could not be written");
    } else if (stitchFile) {
        m_converter->storeDesign(writer);
    } else {
        sendMsgSWCSaveCombination(writer);
    }
    // Still false for the first writer of a save, true for the second.
    if (m_companion) {
        // The second file of the pair: the save is done.
        m_companion = false;
        runFollowUp();
        return;
    }
    // The first file of the pair: the other ending follows, of the same base name.
    m_companion = true;
    // The flag is set before the request below, so the second writer finds it even if it arrives
    // during that call. The name loses three letters but keeps its dot: "rose.exp" becomes "rose."
    // and then "rose.usd", and "rose.usd" becomes "rose.exp". A name of fewer than three letters
    // leaves an empty base.
    const std::string companion =
        name.substr(0, name.size() >= kEndingLetters ? name.size() - kEndingLetters : 0) + (stitchFile ? "usd" : "exp");
    const PCC::CCatalogEntryRef existing = findCompanion(companion);
    // A companion that is already there is written over instead of created a second time, which
    // keeps one pair for each base name.
    if (!existing.isNull()) {
        overwriteCatalogEntry(PCC::CCatalogNodeRef(existing.get()), writableProperties());
    } else {
        createCatalogEntry(companion, writableProperties());
    }
}

void CUICSewUSBStickDevice::onFolderOpened(const PCC::CCatalogNodeRef& /*folder*/)
{
    // Another folder brings another list, so position 0 is chosen again for saving.
    if (m_mode == EMode::kSaving) {
        selectQuietly(0);
    }
}

PARI::CParameterRef CUICSewUSBStickDevice::getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                                        const PCC::CCatalogEntry& entry)
{
    // A sewing file's picture is drawn from its stitches (the thumbnail generator asks off the window thread).
    if (SDDI::endsWithNoCase(entry.getNodeName(), kSewingEnding)) {
        return stitchPictureOfFile(device, folder, entry);
    }
    return m_converter->getPreview(device, folder, entry);
}

void CUICSewUSBStickDevice::onUniqueEntryName(const std::string& name)
{
    std::string file = name;
    // The chain starts with the stitch file, so a proposed "rose.usd" is created as "rose.exp";
    // the ".usd" file follows from onWriterReceived. A name with another ending is used as it is.
    if (SDDI::endsWithNoCase(file, kSewingEnding)) {
        file.replace(file.size() - kEndingLetters, kEndingLetters, "exp");
    }
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    properties->add(m_converter->getDesignPreview());
    properties->add(m_converter->getColourInformation());
    properties->add(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(param::VXK_CATALOG_IS_READ_ONLY), new PARI::CVariant(false))));
    // Cleared for each new save, so that an earlier one which never got its second writer cannot
    // make the first writer look like the last.
    m_companion = false;
    createCatalogEntry(file, properties);
}

void CUICSewUSBStickDevice::modelChanged()
{
    const float value = m_modeModel->value();
    // NaN counts as mode 0. The clamp keeps the conversion to an integer in range, and fractions
    // are cut off, so 2.9 gives mode 2.
    setMode(value == value ? static_cast<std::int32_t>(std::clamp(value, -1.0e6f, 1.0e6f)) : 0);
}

bool CUICSewUSBStickDevice::isPlaceholder(const PCC::CCatalogNode& node)
{
    // Both signs are needed: an empty name alone could belong to another node, and the flag alone
    // does not say that the entry has no name.
    return node.getNodeName().empty() && node.hasFlags(UICUtil::CCatalogEntryList::kMadeForListFlag);
}

// ---- helpers --------------------------------------------------------------

bool CUICSewUSBStickDevice::hasFreeSpace() const
{
    // Without a catalogue, a device or a space model the answer is no, so nothing is written when
    // the free space is unknown.
    if (m_catalog == nullptr || m_catalog->getDevice() == nullptr) {
        return false;
    }
    UIF::CUIFValueModel* const space = m_catalog->getModelDeviceFreeSpacePercentage("");
    return space != nullptr && space->value() > 0.0f;
}

void CUICSewUSBStickDevice::askForNoSpaceBox()
{
    sendMsgUICMessageBoxShow(kNoSpaceBoxKind, kNoSpaceText);
}

void CUICSewUSBStickDevice::selectQuietly(std::int32_t index)
{
    // Choosing an entry can lead to visitEntry. During the call the mode is kNone, so such a visit
    // does nothing; in saving mode, choosing the placeholder would at once start a new file. The
    // catalogue must not be null here.
    const EMode mode = std::exchange(m_mode, EMode::kNone);
    m_catalog->setValue(static_cast<float>(index));
    m_mode = mode;
}

PCC::CCatalogEntryRef CUICSewUSBStickDevice::findCompanion(const std::string& name) const
{
    // The cast below is unchecked, so the root must first be known to be a folder and not an
    // entry.
    if (m_catalog == nullptr || m_catalog->getRootFolder().isNull() || m_catalog->getRootFolder()->isEntry()) {
        return {};
    }
    const auto* const root = static_cast<const PCC::CCatalogFolder*>(m_catalog->getRootFolder().get());
    const PCC::CCatalogNodeRef child = root->findChild(name);
    // A folder of the same name is no companion; the empty result makes the caller create the
    // file.
    if (child.isNull() || !child->isEntry()) {
        return {};
    }
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(child.get()));
}

void CUICSewUSBStickDevice::overwriteAfterQuestion(const PCC::CCatalogNodeRef& node)
{
    if (confirmed(kOverwriteBoxKind, node)) {
        // The next writer must count as the first of the pair, so that the companion is written
        // too. A refusal leaves the flag and the file as they were.
        m_companion = false;
        overwriteCatalogEntry(node, writableProperties());
    }
}

void CUICSewUSBStickDevice::deleteAfterQuestion(const PCC::CCatalogNodeRef& node)
{
    if (confirmed(kDeleteBoxKind, node)) {
        deleteCatalogEntry(node->getNodeName());
    }
    // The selection is reset after either answer, not only after a deletion.
    if (m_catalog != nullptr) {
        m_catalog->setValue(-1.0f);
    }
}

}  // namespace UICSew
