// The sewing controller's storage flows: the user's patterns saved to, overwritten in and deleted from the personal
// folder, and the user's combinations in the combination folder. Every write asks the attached browser for a writer
// with the entry's property set; the state that receives the writer hands it to the sewing controller.
#include "UICSew/CUICSewControl.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEvents.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UICSew {

namespace {

PARI::CParameterRef parameterWithoutValue(std::int32_t id)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id)));
}

// Holds a parameter that came with one reference for the caller.
PARI::CParameterRef adopt(PARI::CParameter* parameter)
{
    PARI::CParameterRef held(parameter);
    if (parameter != nullptr) {
        parameter->release();
    }
    return held;
}

// The browser's selected node, null without one.
PCC::CCatalogNodeRef selectedNodeOf(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    if (catalog == nullptr || catalog->getSelectedIndex() < 0) {
        return {};
    }
    return catalog->getNodeAt(catalog->getSelectedIndex());
}

std::string nameOf(const PCC::CCatalogNodeRef& node)
{
    return node.isNull() ? std::string() : node->getNodeName();
}

}  // namespace

namespace {

// A stored entry's read-only property; a value that is no flag counts as
// read only, so that nothing is written over an entry of unknown state.
bool isReadOnly(const PCC::CCatalogNodeRef& entry)
{
    const PARI::CParameterRef readOnly = entry->getProperty(param::VXK_CATALOG_IS_READ_ONLY);
    if (!PARI::isParameterValueSet(readOnly)) {
        return false;
    }
    const PARI::CVariant* const value = readOnly->getValue();
    return !(value->isBool() || value->isNumeric()) || value->getBool();
}

}  // namespace

void CUICSewControl::setHistoryMaximum(std::int32_t maximum)
{
    m_historyMaximum = maximum;
    if (m_history != nullptr) {
        m_history->setMaximumItems(maximum);
    }
}

bool CUICSewControl::refuseLowSpace(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    if (catalog == nullptr) {
        return false;
    }
    UIF::CUIFValueModel* const freeSpace = catalog->getModelDeviceFreeSpacePercentage(nullptr);
    if (freeSpace == nullptr || !freeSpace->isPressed()) {
        return false;
    }
    sendMsgUICMessageBoxShow(kLowSpaceBoxKind, kLowSpaceText);
    return true;
}

bool CUICSewControl::confirmThumbnail(std::int32_t kind, const PCC::CCatalogNodeRef& entry)
{
    if (entry.isNull()) {
        return false;
    }
    const PARI::CParameterRef thumbnail = entry->getProperty(param::VXK_THUMBNAIL);
    if (!PARI::isParameterValueSet(thumbnail)) {
        return true;
    }
    // The box shows its own copy.
    const PARI::CParameterRef shown(thumbnail->clone());
    const std::string name = entry->getNodeName();
    return UICUtil::IUIWinMsgBox::show(kind, name.c_str(), shown, nullptr, "") == UICUtil::IUIWinMsgBox::kConfirmed;
}

SDDI::CCountedParamSetRef CUICSewControl::combinationProperties()
{
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    PARI::CParameterRef thumbnail;
    if (m_combinationView != nullptr && m_combinationView->maximum() >= 0.0f) {
        thumbnail = adopt(m_combinationView->createThumbnail(combinationThumbnailWidth, combinationThumbnailHeight,
                                                             true, false, true));
    }
    // No picture (no pattern, or none could be drawn): the property without a value.
    properties->add(thumbnail.isNull() ? parameterWithoutValue(param::VXK_THUMBNAIL) : thumbnail);
    return properties;
}

namespace {

// The selected pattern's picture with its value texts at the pattern size,
// or the whole combination's when no pattern is at the selected index; null
// when the sizes are not set or nothing could be drawn.
PARI::CParameterRef patternThumbnail(CUICSewStitchSnapshotCombination* view, std::int32_t width, std::int32_t height)
{
    if (view == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    const std::int32_t selected = view->getSelectedIndex();
    CUICSewStitchSnapshot* snapshot = view;
    if (selected >= 0 && selected < view->getPatternCount()) {
        snapshot = view->patterns()[static_cast<std::size_t>(selected)];
    }
    return adopt(snapshot->createHistoryThumbnail(width, height));
}

}  // namespace

SDDI::CCountedParamSetRef CUICSewControl::personalPatternProperties(bool single)
{
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    if (!m_rememberedEntry.isNull() && m_rememberedEntry->getPropertySet() != nullptr) {
        properties->assign(m_rememberedEntry->getProperties());
    }
    properties->add(patternThumbnail(m_combinationView, patternThumbnailWidth, patternThumbnailHeight));
    PARI::CParameterRef allowed = parameterWithoutValue(param::SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE);
    allowed->setBool(!PARI::isParameterValueSet(PARI::getParameter(param::SEW_LENGTH_CONTROL_MODE)));
    properties->add(allowed);
    // A stitch of the user's own keeps no number of the pattern it was drawn
    // over: the number goes after the copy so that it is not copied back.
    if (single && m_userStitchEdited) {
        properties->add(parameterWithoutValue(param::SEW_COMBINATION_NUMBER));
    }
    return properties;
}

SDDI::CCountedParamSetRef CUICSewControl::overwrittenPatternProperties(const PCC::CCatalogNodeRef& entry)
{
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
    if (!entry.isNull() && entry->getPropertySet() != nullptr) {
        properties->assign(entry->getProperties());
    }
    properties->add(patternThumbnail(m_combinationView, patternThumbnailWidth, patternThumbnailHeight));
    return properties;
}

void CUICSewControl::beginSavePattern()
{
    moveCatalogCB(getBrowser(), m_personalCatalog);
    if (m_rememberedEntry.isNull()) {
        queue(new evUICSewError);
        return;
    }
    // The personal folder's device keeps an entry budget below the 100
    // entries: it is asked first, so that no write starts on a full device.
    if (refuseLowSpace(m_personalCatalog)) {
        queue(new evUICSewError);
        return;
    }
    if (m_personalCatalog != nullptr && m_personalCatalog->maximum() >= static_cast<float>(kLastPersonalIndex)) {
        sendMsgUICMessageBoxShow(kLowSpaceBoxKind, kFolderFullText);
        queue(new evUICSewError);
        return;
    }
    makeUniqueEntryName();
}

void CUICSewControl::createPersonalEntry(const std::string& name)
{
    if (m_rememberedEntry.isNull()) {
        queue(new evUICSewError);
        return;
    }
    createCatalogEntry(name, personalPatternProperties(false));
}

void CUICSewControl::createSingleEntry(const std::string& name)
{
    if (m_rememberedEntry.isNull()) {
        queue(new evUICSewError);
        return;
    }
    createCatalogEntry(name, personalPatternProperties(true));
}

void CUICSewControl::createCombinationEntry(const std::string& name)
{
    createCatalogEntry(name, combinationProperties());
}

void CUICSewControl::checkSpaceAndMakeName()
{
    if (!refuseLowSpace(getBrowser())) {
        makeUniqueEntryName();
    }
}

void CUICSewControl::saveSingleSelected()
{
    if (refuseLowSpace(m_personalCatalog)) {
        return;
    }
    const PCC::CCatalogNodeRef node = selectedNodeOf(m_personalCatalog);
    if (node.isNull() || node->hasFlags(kNewEntryFlag)) {
        m_saveProgress->setValue(1.0f);
        makeUniqueEntryName();
        return;
    }
    if (!node->isEntry()) {
        return;
    }
    if (confirmThumbnail(kSaveOverwriteBoxKind, node)) {
        m_saveProgress->setValue(1.0f);
        overwriteCatalogEntry(node, overwrittenPatternProperties(node));
    }
    clearSelection(m_personalCatalog);
}

void CUICSewControl::saveCombinationSelected()
{
    if (refuseLowSpace(m_combinationCatalog)) {
        return;
    }
    const PCC::CCatalogNodeRef node = selectedNodeOf(m_combinationCatalog);
    if (node.isNull() || node->hasFlags(kNewEntryFlag)) {
        if (!node.isNull() && m_combinationCatalog != nullptr) {
            m_combinationCatalog->setOption(kNewEntryFlag, false);
        }
        m_saveProgress->setValue(1.0f);
        makeUniqueEntryName();
        return;
    }
    if (!node->isEntry()) {
        return;
    }
    if (confirmThumbnail(kSaveOverwriteBoxKind, node)) {
        m_saveProgress->setValue(1.0f);
        overwriteCatalogEntry(node, combinationProperties());
    }
    clearSelection(m_combinationCatalog);
    if (m_combinationCatalog != nullptr) {
        m_combinationCatalog->setOption(kNewEntryFlag, false);
    }
}

void CUICSewControl::overwriteSelected()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser();
    if (refuseLowSpace(catalog)) {
        return;
    }
    const PCC::CCatalogNodeRef node = selectedNodeOf(catalog);
    if (!node.isNull() && node->isEntry() && confirmThumbnail(kOverwriteBoxKind, node)) {
        overwriteCatalogEntry(node, combinationProperties());
        return;
    }
    // Not overwritten: saved under a new name instead.
    makeUniqueEntryName();
}

void CUICSewControl::overwriteEntry(const PCC::CCatalogNodeRef& entry)
{
    if (entry.isNull()) {
        queue(new evUICSewEscape);
        return;
    }
    // Low space never starts a write, whether or not the entry tells its
    // read-only state.
    if (refuseLowSpace(getBrowser())) {
        queue(new evUICSewEscape);
        return;
    }
    if (isReadOnly(entry)) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault, kReadOnlyTrace);
        UICUtil::IUIWinMsgBox::show(kReadOnlyBoxKind, kReadOnlyText, {}, nullptr, "");
        queue(new evUICSewEscape);
        return;
    }
    if (!confirmThumbnail(kOverwriteBoxKind, entry)) {
        queue(new evUICSewEscape);
        return;
    }
    overwriteCatalogEntry(entry, combinationProperties());
}

void CUICSewControl::deleteSelectedEntry(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    const PCC::CCatalogNodeRef node = selectedNodeOf(catalog);
    if (node.isNull()) {
        return;
    }
    if (confirmThumbnail(kDeleteBoxKind, node)) {
        deleteCatalogEntry(node->getNodeName());
        clearSelection(catalog);
    }
}

void CUICSewControl::deleteCombinationEntry(const PCC::CCatalogNodeRef& entry)
{
    if (confirmThumbnail(kDeleteBoxKind, entry)) {
        deleteCatalogEntry(nameOf(entry));
    }
    clearSelection(getBrowser());
}

void CUICSewControl::deleteAfterConfirm(const PCC::CCatalogNodeRef& entry)
{
    if (confirmThumbnail(kDeleteBoxKind, entry)) {
        SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet);
        properties->add(parameterWithoutValue(param::VXK_THUMBNAIL));
        changeCatalogEntry(entry, properties, true);
    }
    clearSelection(getBrowser());
}

void CUICSewControl::deletePersonalEntry()
{
    PCC::CCatalogNodeRef node = selectedNodeOf(m_personalCatalog);
    if (node.isNull() || !node->isEntry()) {
        node = m_rememberedEntry;
    }
    if (node.isNull()) {
        return;
    }
    UICUtil::CUIStorageDeviceCatalog* const previous = getBrowser();
    moveCatalogCB(previous, m_personalCatalog);
    deleteCatalogEntry(node->getNodeName());
    moveCatalogCB(m_personalCatalog, m_mainCatalog);
}

}  // namespace UICSew
