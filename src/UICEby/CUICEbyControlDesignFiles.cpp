// What the embroidery controller asks of the storage-device catalog: the folders of the design choice and of the
// test designs, the loads of a chosen entry, the search by design number, the list settings per device, the entry
// previews, deleting entries, and saving the design under a new name or over an entry with the space checks.
#include "UICEby/CUICEbyControl.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/UICEbyEvents.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "MACI/CMsgMACLockSystemMode.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SDDI/ILogicDevice.h"
#include "oxf/OMProtected.h"
#include "oxf/OMThread.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace UICEby {

namespace {

// Passed to setSortOrder for folders that are listed without a sort property.
constexpr std::int32_t kNoSortProperty = -1;
constexpr std::int32_t kKeepEntryText = -1;
// Given to the catalog as its value to clear the selection, since valid entries count from 0.
constexpr float kNoSelection = -1.0F;
// The saved design's bytes per stitch, as the space checks count them.
constexpr double kBytesPerStitch = 2.0;

// Whether the catalog shows the device of that name.
bool showsDevice(const UICUtil::CUIStorageDeviceCatalog& catalog, const char* name)
{
    // The name can be null, and strcmp must not be given a null pointer, so that is tested first.
    const char* const current = catalog.getDeviceName();
    return current != nullptr && std::strcmp(current, name) == 0;
}

// Builds a parameter that holds a bool; it does not read the current value of the parameter with
// that id. The id is narrowed to 16 bits, so it must lie between 0 and 65535.
PARI::CParameterRef flagParameter(std::int32_t id, bool value)
{
    PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id)));
    parameter->setValue(new PARI::CVariant(value));
    return parameter;
}

PARI::CParameterRef numberParameter(std::int32_t id, std::int32_t value)
{
    PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id)));
    parameter->setValue(new PARI::CVariant(value));
    return parameter;
}

// The free space of the catalog's device (0 without one).
double freeSpaceOf(const UICUtil::CUIStorageDeviceCatalog* catalog)
{
    SDDI::ILogicDevice* const device = catalog != nullptr ? catalog->getDevice() : nullptr;
    // Zero for a missing device lets the callers' test for free space above zero refuse it just
    // like a full one.
    return device != nullptr ? device->getFreeUserSpace() : 0.0;
}

}  // namespace

// ---- choosing

void CUICEbyControl::openUserDesignFolder()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog == nullptr) {
        return;
    }
    // If the user designs or the card are already shown, the catalog is left as it is and the
    // device is not acquired again.
    if (!showsDevice(*catalog, kUserDesignsDevice) && !showsDevice(*catalog, kCardDevice)) {
        catalog->acquireDevice(kUserDesignsDevice, PARI::CParameterRef(), true, kKeepEntryText);
        // The free space comes from the device that designs are saved to, not from the one being
        // listed.
        catalog->setFreeSpaceDevice(kMyDesignDevice);
    }
}

void CUICEbyControl::openTestDesignFolder()
{
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->acquireDevice(kTestDesignsDevice, PARI::CParameterRef(), true, kKeepEntryText);
    }
}

// The qualified name calls the base class version directly; an unqualified call would come back
// here without end.
void CUICEbyControl::openCatalogEntry(const PCC::CCatalogNodeRef& node)
{
    ICatalogCB::openCatalogEntry(node);
}

// Loads the entry as a new design, with true as the last argument where addLoadedDesign passes
// false. A missing reader, a node that is not an entry (the cast gives null) and a failed load
// share one path: genNewDesign goes to the chart and the selection is cleared. The null tests must
// stay ahead of the load in the condition, because it dereferences both reader and entry.
void CUICEbyControl::loadDesign(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node)
{
    const auto* const entry = dynamic_cast<const PCC::CCatalogEntry*>(node.get());
    if (m_combinedDesign == nullptr || reader.isNull() || entry == nullptr ||
        m_combinedDesign->loadAndAddDesign(*reader, *entry, CUICEbyCombinedDesign::kPlaceEnd, true) == nullptr) {
        genNewDesign();
        if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
            catalog->setValue(kNoSelection);
        }
        return;
    }
    // A new design starts in colour, without resequencing or basting.
    sendMsgPARChangeParameter(kParamMonochrome, false);
    if (m_resequenceModel != nullptr) {
        m_resequenceModel->setValue(0.0F);
    }
    if (m_addBastingModel != nullptr) {
        m_addBastingModel->setValue(0.0F);
    }
    // A stored resume index belongs to the earlier stitch-out and has no meaning for the design
    // just loaded.
    clearResumeStitchIndex();
}

// Adds the entry to the designs already there. It fails in the same cases as loadDesign, but
// answers with genAddDesign. On success, colour, resequencing and basting keep their settings.
void CUICEbyControl::addLoadedDesign(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node)
{
    const auto* const entry = dynamic_cast<const PCC::CCatalogEntry*>(node.get());
    if (m_combinedDesign == nullptr || reader.isNull() || entry == nullptr ||
        m_combinedDesign->loadAndAddDesign(*reader, *entry, CUICEbyCombinedDesign::kPlaceEnd, false) == nullptr) {
        genAddDesign();
        if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
            catalog->setValue(kNoSelection);
        }
        clearResumeStitchIndex();
    }
}

// Looks up an entry by its node index. The catalog search also runs for a number that is not
// final, but the number text is touched only for a final one: it is emptied when the entry was
// found and shows the not-found text otherwise.
void CUICEbyControl::selectDesignByNumber(std::int32_t number, bool final)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog == nullptr) {
        return;
    }
    const PCC::CCatalogNodeRef found = catalog->selectEntryByParameter(numberParameter(kParamNodeIndex, number), final);
    if (!final || m_numberText == nullptr) {
        return;
    }
    if (!found.isNull()) {
        m_numberText->clearText();
        return;
    }
    m_numberText->setText(kNumberNotFound);
    // The next digit starts a new number.
    m_numberText->markResultShown();
    // Notified last, so the observers see the new text and the result mark together.
    m_numberText->notifyObservers();
}

// Sets the entry text and the sort order to suit the opened folder. The card is recognised by the
// device name and tested first, so a card folder that happens to bear the name of the design
// device is still listed by name.
void CUICEbyControl::onFolderOpened(const PCC::CCatalogNodeRef& folder)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (folder.isNull() || catalog == nullptr) {
        return;
    }
    // The card's files are listed by name; the machine's designs by their number.
    if (showsDevice(*catalog, kCardDevice)) {
        catalog->setEntryTextParameter(kParamNodeName);
        catalog->setSortOrder(kParamNodeName, true);
    } else if (folder->getNodeName() == kMyDesignDevice) {
        catalog->setEntryTextParameter(kParamNodeIndex);
        catalog->setSortOrder(kParamNodeIndex, false);
    } else {
        catalog->setEntryTextParameter(kParamNodeIndex);
        catalog->setSortOrder(kNoSortProperty, true);
    }
}

// Makes the preview of an entry for the browser's thumbnails. Each failure gives an empty
// reference, which leaves the placeholder in place: the call came on the controller's own thread,
// the device, folder or design is missing, or the entry could not be opened.
PARI::CParameterRef CUICEbyControl::getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                                 const PCC::CCatalogEntry& entry)
{
    // The application's browser has its thumbnails made by the thumbnail
    // generator; asked on the window thread all the same, the design would
    // be read while the screens wait: the entry keeps the placeholder.
    if (getThread() != nullptr && OMThread::getCurrentThread() == getThread()) {
        return {};
    }
    CUICEbyCombinedDesign* const design = m_combinedDesign;
    auto* const folderNode =
        folder.isNull() ? nullptr : dynamic_cast<PCC::CCatalogFolder*>(const_cast<PCC::CCatalogNode*>(folder.get()));
    if (device == nullptr || folderNode == nullptr || design == nullptr) {
        return {};
    }
    // Held until the function returns, so opening the file, reading it and drawing the preview
    // happen as one step for others that take the same lock.
    const OMResourceGuard guard(m_protected);
    // A separate synchronous catalog for this one folder, so the entry is read without going
    // through the browser's catalog or changing what it shows.
    SDDI::CSynchronousStorageDeviceCatalog catalog(device, PCC::CCatalogFolderRef(folderNode));
    const SDDI::CDeviceCatalogReaderRef reader =
        catalog.openReader(PCC::CCatalogEntryRef(const_cast<PCC::CCatalogEntry*>(&entry)));
    if (reader.isNull()) {
        return {};
    }
    PARI::CParameter* const preview = design->createPreviewImageOfFile(*reader, entry, 0, 0, true);
    // The holder must take its own reference before the release below; the other way round, the
    // last reference could go and leave a dangling pointer.
    PARI::CParameterRef result(preview);
    if (preview != nullptr) {
        // The reference `createPreviewImageOfFile` handed over is now the holder's.
        preview->release();
    }
    return result;
}

// ---- deleting

void CUICEbyControl::beginDeletingEntries(bool fromSave)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog == nullptr) {
        return;
    }
    // Cleared first, so no entry chosen earlier counts as the one to delete.
    catalog->setValue(kNoSelection);
    // When deleting is reached from saving, beginSaving has already given the catalog this same
    // parameter.
    if (!fromSave) {
        catalog->setParameter(flagParameter(kParamReadOnly, false));
    }
}

void CUICEbyControl::endDeletingEntries()
{
    // An empty reference takes back the read-only parameter that was set on entry.
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->setParameter(PARI::CParameterRef());
    }
}

// Asks with the entry's name and thumbnail, and deletes by name only after a confirmed answer. The
// selection is cleared whatever the answer, and for a null node too, so the same entry can be
// chosen again.
void CUICEbyControl::confirmAndDeleteEntry(const PCC::CCatalogNodeRef& node)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog == nullptr) {
        return;
    }
    if (!node.isNull()) {
        const PARI::CParameterRef thumbnail = node->getProperty(kParamThumbnail);
        // Starts as not confirmed, so only an explicit yes from the box can lead to a deletion.
        std::int32_t answer = UICUtil::IUIWinMsgBox::kNotConfirmed;
        {
            // The inner block limits the lock to the time the box is open: the object is destroyed
            // before the answer is acted on.
            const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
            answer =
                UICUtil::IUIWinMsgBox::show(kDeleteBoxKind, node->getNodeName().c_str(), thumbnail, nullptr, nullptr);
        }
        if (answer == UICUtil::IUIWinMsgBox::kConfirmed) {
            deleteCatalogEntry(node->getNodeName());
        }
    }
    catalog->setValue(kNoSelection);
}

// ---- saving

void CUICEbyControl::beginSaving()
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->selectDesign(-1);
        m_combinedDesign->setStopLayerMode(false);
    }
    // The device is settled before the parameter is set, so the parameter applies to the folder
    // that is then shown. If there is no browser, openSaveFolder sends genEscape and the step
    // below is skipped.
    openSaveFolder();
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->setParameter(flagParameter(kParamReadOnly, false));
    }
}

void CUICEbyControl::endSaving()
{
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->setParameter(PARI::CParameterRef());
    }
}

// Keeps the card or the design device if one of them is shown and switches to the design device
// otherwise. In contrast to the folders for choosing, a missing browser is reported with
// genEscape, because saving cannot go on without a catalog.
void CUICEbyControl::openSaveFolder()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (catalog == nullptr) {
        genEscape();
        return;
    }
    if (!showsDevice(*catalog, kMyDesignDevice) && !showsDevice(*catalog, kCardDevice)) {
        catalog->acquireDevice(kMyDesignDevice, PARI::CParameterRef(), true, kKeepEntryText);
    }
}

// Goes on to the entry name only if there is a device, the design fits with space to spare and the
// list has room. 10,000 stitches count as 20,000 bytes: with 20,000 bytes free nothing would
// remain and the save is refused, with 20,001 it goes ahead. A refusal shows the storage box and
// queues the error event.
void CUICEbyControl::checkStorageAndSave()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    const double stitches = m_combinedDesign != nullptr ? m_combinedDesign->getStitchCount() : 0.0;
    const double freeSpace = freeSpaceOf(catalog);
    const bool hasDevice = catalog != nullptr && catalog->getDevice() != nullptr;
    // The highest value of the list is the number of listed entries less one.
    const bool roomInList = catalog != nullptr && (!showsDevice(*catalog, kMyDesignDevice) ||
                                                   catalog->maximum() < static_cast<float>(kMyDesignEntries - 1));
    if (hasDevice && freeSpace > 0.0 && freeSpace - kBytesPerStitch * stitches > 0.0 && roomInList) {
        makeUniqueEntryName();
        return;
    }
    sendMsgUICMessageBoxShow(kStorageBoxKind, kStorageText);
    queue(new evUICEbyError);
}

// Replaces the entry after a space check and a question to the user. Too little space and an
// answer other than yes both queue evUICEbyError, but only the first shows the storage box. A null
// node ends the call with no event and no change. The number of listed entries is not checked, as
// overwriting adds none.
void CUICEbyControl::overwriteSelectedEntry(const PCC::CCatalogNodeRef& node)
{
    if (node.isNull()) {
        return;
    }
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    const double stitches = m_combinedDesign != nullptr ? m_combinedDesign->getStitchCount() : 0.0;
    const double freeSpace = freeSpaceOf(catalog);
    // The entry's own bytes are given back when it is overwritten.
    const double entrySize = node->getSize();
    // With 16,000 bytes free, an entry of 5,000 and 10,000 stitches, 21,000 - 20,000 leaves 1,000
    // and the overwrite is allowed, though a new entry would not fit. Free space must be above
    // zero by itself, whatever the entry's size, which also covers a missing device.
    if (!(freeSpace > 0.0 && entrySize + freeSpace - kBytesPerStitch * stitches > 0.0)) {
        sendMsgUICMessageBoxShow(kStorageBoxKind, kStorageText);
        queue(new evUICEbyError);
    } else {
        const PARI::CParameterRef thumbnail = node->getProperty(kParamThumbnail);
        std::int32_t answer = UICUtil::IUIWinMsgBox::kNotConfirmed;
        {
            const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
            answer = UICUtil::IUIWinMsgBox::show(kOverwriteBoxKind, node->getNodeName().c_str(), thumbnail, nullptr,
                                                 nullptr);
        }
        if (answer != UICUtil::IUIWinMsgBox::kConfirmed) {
            queue(new evUICEbyError);
        } else {
            overwriteCatalogEntry(node, buildEntryProperties());
        }
    }
    // A missing catalog does not end the method early, so it has to be tested again here.
    if (catalog != nullptr) {
        catalog->setValue(kNoSelection);
    }
}

void CUICEbyControl::createEntryWithName(const std::string& name)
{
    createCatalogEntry(name, buildEntryProperties());
}

// Collects what is stored with an entry, for new and overwritten ones alike: the preview, the
// design's own properties and a read-only flag set to false. Without a combined design the set
// holds just the flag. That flag has the same id and value as the parameter the catalog gets while
// saving and deleting.
SDDI::CCountedParamSetRef CUICEbyControl::buildEntryProperties()
{
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    if (m_combinedDesign != nullptr) {
        // The default size of a preview.
        PARI::CParameter* const preview = m_combinedDesign->createPreviewImage(0, 0, nullptr, true);
        // A preview that could not be made is left out, and the entry is saved without one.
        if (preview != nullptr) {
            properties->add(PARI::CParameterRef(preview));
            // The reference `createPreviewImage` handed over is now the set's.
            preview->release();
        }
        m_combinedDesign->getProperties(*properties);
    }
    properties->add(flagParameter(kParamReadOnly, false));
    return properties;
}

// The tests run from left to right, so the writer is dereferenced only when it exists. A missing
// writer, a missing design and a failed write all show the same storage message.
void CUICEbyControl::writeDesign(const SDDI::CDeviceCatalogWriterRef& writer)
{
    if (writer.isNull() || m_combinedDesign == nullptr || !m_combinedDesign->writeDesignTo(*writer)) {
        sendMsgUICMessageBoxShow(kStorageBoxKind, kStorageText);
    }
}

}  // namespace UICEby
