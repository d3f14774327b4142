/*
 * Keeps a newest-first list of patterns with their stitch settings, and stores it in a binary file
 * that is read on first need and rewritten when addEntry() records a pattern. The single read goes
 * through load(), which maximum(), addEntry() and findCurrent() call before they touch the list.
 * Choosing a row with setValue() clears m_restoreDone and asks the controller for the pattern; a
 * later restoreSettings() sends that item's stored parameters once. addEntry() works the other way
 * and takes the current parameters into the item, so a pending restore must run before it or the
 * stored settings are replaced. Filters only mark items and never remove them.
 */
#include "UICSew/CUICSewModelHistory.h"

#include "UICSew/CUICSewControl.h"

#include "FSAI/IAbstractFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameterArchiveValues.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace UICSew {

std::string patternNumberText(const PARI::CVariant& value, std::size_t maxLength)
{
    // snprintf cuts at 31 characters, so a huge float loses its tail instead of overrunning the
    // buffer. maxLength applies to the text case only. A float 4.5 gives "4.50", a long 12 gives
    // "12".
    char buffer[32];
    if (value.isFloat()) {
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value.getFloat()));
        return buffer;
    }
    if (value.isLong()) {
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value.getLong()));
        return buffer;
    }
    return value.isString() ? value.getString().substr(0, maxLength) : std::string();
}

namespace {

constexpr const char* kCUICSewModelHistorySource = "CUICSewModelHistory";

void traceLine(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UICSew, level, TCSI::kDefault, "CUICSewModelHistory: " + text);
}

// Treats a missing parameter and a parameter without a value alike, so callers can pass the result
// of find() or of a null reference's get() directly.
bool hasValue(const PARI::CParameter* parameter)
{
    return parameter != nullptr && !parameter->isNull();
}

// A list index from a value model's float; -1 for anything that is none.
std::int32_t indexOf(float value)
{
    // The range is tested before the cast because converting NaN or an out-of-range float to an
    // integer is undefined. Fractions are cut: 2.7 gives 2, while -0.5 gives -1.
    if (!std::isfinite(value) || value < 0.0f || value > static_cast<float>(std::numeric_limits<std::int16_t>::max())) {
        return -1;
    }
    return static_cast<std::int32_t>(value);
}

// The long an object id holds, false when it holds none.
bool objectIdOf(const PARI::CParameter* parameter, std::int32_t& id)
{
    // On every false return `id` is left untouched, so callers set their own default first.
    if (!hasValue(parameter)) {
        return false;
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (!value->isNumeric()) {
        return false;
    }
    id = value->getLong();
    return true;
}

}  // namespace

CUICSewModelHistory::CUICSewModelHistory(CUICSewControl* controller) : m_controller(controller)
{
    VXK_CHECK(controller != nullptr, kCUICSewModelHistorySource, kAssertNoController);
}

CUICSewModelHistory::~CUICSewModelHistory()
{
    releaseItems();
}

void CUICSewModelHistory::releaseItems()
{
    // The list owns one reference per item. An item that someone else has retained outlives the
    // list and is destroyed at its last release.
    for (CHistoryItem* item : m_items) {
        item->release();
    }
    m_items.clear();
}

float CUICSewModelHistory::maximum()
{
    // The first call may read the file and notify observers from within this query. An empty list
    // then gives -1, which is below minimum(), so there is no valid row.
    load();
    return static_cast<float>(m_items.size()) - 1.0f;
}

UIF::CUIFPresentationModel* CUICSewModelHistory::itemModel(float index)
{
    return getItem(indexOf(index));
}

CUICSewModelHistory::CHistoryItem* CUICSewModelHistory::getItem(std::int32_t index) const
{
    // The sign is tested first, since -1 cast to size_t would become a huge number. Callers rely
    // on the null for "no current item".
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) {
        return nullptr;
    }
    return m_items[static_cast<std::size_t>(index)];
}

void CUICSewModelHistory::setValue(float value)
{
    m_currentIndex = indexOf(value);
    if (CHistoryItem* const item = getItem(m_currentIndex)) {
        // Cleared before the controller is asked, so that a restoreSettings() call arriving during
        // findPatternCategory() already finds the restore pending.
        m_restoreDone = false;
        if (m_controller != nullptr) {
            // The controller is given a fresh parameter that carries only the object id, not the
            // item's own entry value.
            PARI::CParameterRef wanted(new PARI::CParameter(static_cast<std::uint16_t>(kPersistentObjectId)));
            wanted->setValue(new PARI::CVariant(item->getPersistentObjectId()));
            m_controller->findPatternCategory(wanted, true);
        }
        stopTimer();
    }
    notifyObservers();
}

void CUICSewModelHistory::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    stopTimer();
}

// Compares the parameter values themselves, unlike findCurrent(), which compares ids as longs.
// `objectId` is dereferenced, so it must not be null; addEntry() checks this beforehand.
std::int32_t CUICSewModelHistory::indexOfEntry(const PARI::CParameterRef& objectId) const
{
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const PARI::CParameter* const kept = m_items[index]->getEntryValues().find(kPersistentObjectId);
        if (kept != nullptr && kept->isEqualValue(*objectId)) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

void CUICSewModelHistory::addEntry(const PCC::CCatalogNodeRef& entry)
{
    // Loading has to come first: otherwise the new item would make the list non-empty, load()
    // would then skip the file, and save() would overwrite the stored history.
    load();
    if (entry.isNull() || m_maximumItems <= 0) {
        return;
    }
    const PARI::CParameterRef objectId = entry->getProperty(kPersistentObjectId);
    if (!hasValue(objectId.get())) {
        return;
    }
    const std::int32_t found = indexOfEntry(objectId);
    // The pattern is already at the front, so the order stays as it is; only its settings are
    // taken again and stored.
    if (found == 0) {
        m_items.front()->captureSettings();
        save();
        return;
    }
    CHistoryItem* item = nullptr;
    if (found > 0) {
        item = m_items[static_cast<std::size_t>(found)];
        // The pointer is taken out without a release because the same reference goes back into the
        // list below. With A, B, C and C added again, found is 2, the list becomes A, B and ends
        // as C, A, B.
        m_items.erase(m_items.begin() + found);
    } else {
        PARI::CReadParamSet properties;
        for (const std::int32_t id : kEntryValueIds) {
            const PARI::CParameterRef property = entry->getProperty(id);
            if (!property.isNull()) {
                properties.addParameter(property);
            }
        }
        item = new CHistoryItem(m_controller, properties, nullptr);
        // This is the list's own reference, given back when the item is trimmed below or in
        // releaseItems().
        item->retain();
        item->setEnabled(item->agreesWith(m_filters));
    }
    // The newest first: appended, then turned to the front.
    m_items.push_back(item);
    // Moves the last element to the front and shifts the others back by one, keeping their order.
    std::rotate(m_items.begin(), m_items.end() - 1, m_items.end());
    item->captureSettings();
    // The oldest items are at the back and go first. With a maximum of 3, adding D to A, B, C
    // gives D, A, B, C, and C is released.
    while (m_items.size() > static_cast<std::size_t>(m_maximumItems)) {
        m_items.back()->release();
        m_items.pop_back();
    }
    m_currentIndex = 0;
    notifyObservers();
    save();
}

void CUICSewModelHistory::findCurrent(const PCC::CCatalogNodeRef& entry)
{
    load();
    // Reset first, so a null entry, one without a numeric id and one not in the list all end with
    // no current item. Observers are told in each case.
    m_currentIndex = -1;
    std::int32_t wanted = 0;
    if (!entry.isNull() && objectIdOf(entry->getProperty(kPersistentObjectId).get(), wanted)) {
        for (std::size_t index = 0; index < m_items.size(); ++index) {
            if (m_items[index]->getPersistentObjectId() == wanted) {
                m_currentIndex = static_cast<std::int32_t>(index);
                break;
            }
        }
    }
    notifyObservers();
}

void CUICSewModelHistory::restoreSettings()
{
    if (m_restoreDone) {
        return;
    }
    // Set before anything is sent, so a call that comes back in during the change requests returns
    // at once and nothing is sent twice. It is also set when there is no current item.
    m_restoreDone = true;
    if (CHistoryItem* const item = getItem(m_currentIndex)) {
        for (const auto& [id, parameter] : item->getHistoryValues().getParameters()) {
            sendMsgPARChangeParameter(parameter);
        }
    }
}

bool CUICSewModelHistory::isHistoryParameter(std::int32_t id)
{
    // The binary search needs kHistoryParameterIds in ascending order; an id inserted out of order
    // could be reported as not belonging to the history.
    return std::binary_search(kHistoryParameterIds.begin(), kHistoryParameterIds.end(), id);
}

void CUICSewModelHistory::setFilter(const PARI::CParameterRef& filter)
{
    if (filter.isNull()) {
        m_filters.clear();
    } else {
        // The old filter goes in both cases. A parameter without a value therefore just ends the
        // filter, and m_filters only holds parameters that had a value when they were set.
        m_filters.remove(filter->getId());
        if (hasValue(filter.get())) {
            m_filters.insertParameter(filter);
        }
    }
    applyFilters();
    notifyObservers();
}

void CUICSewModelHistory::applyFilters()
{
    for (CHistoryItem* item : m_items) {
        // setEnabled() stores the flag that isAgreeing() reads. The item's own isEnabled() does
        // not report it, and the rows keep their indexes whatever the filter says.
        item->setEnabled(item->agreesWith(m_filters));
    }
}

void CUICSewModelHistory::setMaximumItems(std::int32_t maximum)
{
    m_maximumItems = std::max(0, maximum);
}

void CUICSewModelHistory::load()
{
    // With a maximum of 0 the method leaves before m_fileRead is set, so the file can still be
    // read once the maximum is raised.
    if (!m_items.empty() || m_maximumItems <= 0 || m_fileRead) {
        return;
    }
    // Set before reading and notifying, so an observer that asks for maximum() does not start a
    // second read. A failed read is not tried again either.
    m_fileRead = true;
    readFile();
    // Filters may have been set before the file was read, so the new items must be marked before
    // observers look at them.
    applyFilters();
    notifyObservers();
}

void CUICSewModelHistory::readFile()
{
    SERI::CTextFileInput input(kFileName, SERI::kFormatBinary);
    if (!input.isGood()) {
        // No history yet; a file that is there but gives nothing is damaged.
        FSAI::IAbstractFactory* const files = FSAI::getFileAccessFactory();
        if (files != nullptr && files->exists(kFileName)) {
            traceLine(TCSI::kError, std::string(kFileName) + " cannot be read; 0 items read");
        }
        return;
    }
    std::int32_t version = 0;
    SERI::CSimpleAttribute<std::int32_t> versionAttribute(kVersionName, version);
    input.streamSimpleAttribute(versionAttribute);
    // The version is judged only if it was read properly; a failed read goes on and is reported as
    // damage below.
    if (input.getState() == SERI::kStateGood && version != kFileVersion) {
        traceLine(TCSI::kWarning, std::string(kFileName) + " of version " + std::to_string(version) + " ignored");
        return;
    }
    std::int32_t count = 0;
    SERI::CSimpleAttribute<std::int32_t> countAttribute(kCountName, count);
    input.streamSimpleAttribute(countAttribute);
    // The file is in list order, newest first, so a smaller maximum keeps the newest: with 30
    // stored and a maximum of 20, the first 20 are read and the next save drops the rest.
    const std::int32_t wanted = std::min(count, m_maximumItems);
    bool damaged = input.getState() != SERI::kStateGood || count < 0;
    for (std::int32_t index = 0; !damaged && index < wanted; ++index) {
        // Both sets are made anew for each item, so no value of the previous one can carry over.
        PARI::CRwParamSet entryValues;
        PARI::CRwParamSet historyValues;
        PARI::CParameterArchiveValues entryStream(entryValues, kEntryValuesName);
        input.streamCollection(entryStream);
        PARI::CParameterArchiveValues historyStream(historyValues, kHistoryValuesName);
        input.streamCollection(historyStream);
        // Checked only after both collections, so an item is added whole or not at all.
        if (input.getState() != SERI::kStateGood) {
            damaged = true;
            break;
        }
        auto* item = new CHistoryItem(m_controller, entryValues, &historyValues);
        item->retain();
        m_items.push_back(item);
    }
    if (damaged) {
        traceLine(TCSI::kError, std::string(kFileName) + " is damaged; " + std::to_string(m_items.size()) +
                                    " items read, the file is written anew at the next change");
    }
    // The id text is built only when the Info level is on.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICSew, TCSI::kInfo)) {
        std::string ids;
        for (const CHistoryItem* item : m_items) {
            ids += " " + std::to_string(item->getPersistentObjectId());
        }
        traceLine(TCSI::kInfo,
                  std::to_string(m_items.size()) + " items read from " + kFileName + ", object ids:" + ids);
    }
}

// Writes the list as it stands, so load() must have run before; an unread list would replace the
// stored history with an empty one. The order of version, count and item collections must match
// readFile().
void CUICSewModelHistory::save()
{
    if (m_maximumItems <= 0) {
        return;
    }
    SERI::CTextFileOutput output(kFileName, SERI::kFormatBinary);
    if (!output.isGood()) {
        traceLine(TCSI::kError, std::string(kFileName) + " cannot be written");
        return;
    }
    // The attribute works on a variable, the same way readFile() has its value filled in, so the
    // constant is copied first.
    std::int32_t version = kFileVersion;
    SERI::CSimpleAttribute<std::int32_t> versionAttribute(kVersionName, version);
    output.streamSimpleAttribute(versionAttribute);
    auto count = static_cast<std::int32_t>(m_items.size());
    SERI::CSimpleAttribute<std::int32_t> countAttribute(kCountName, count);
    output.streamSimpleAttribute(countAttribute);
    for (CHistoryItem* item : m_items) {
        PARI::CParameterArchiveValues entryStream(item->getEntryValues(), kEntryValuesName);
        output.streamCollection(entryStream);
        PARI::CParameterArchiveValues historyStream(item->getHistoryValues(), kHistoryValuesName);
        output.streamCollection(historyStream);
    }
    // A failure here is only traced; the items in memory stay and are written again by the next
    // save.
    if (!output.commit()) {
        traceLine(TCSI::kError, std::string(kFileName) + " was not stored");
    }
}

// The items.

CUICSewModelHistory::CHistoryItem::CHistoryItem(CUICSewControl* controller, const PARI::IParameterSet& properties,
                                                const PARI::IParameterSet* historyValues)
    : m_controller(controller)
{
    VXK_CHECK(controller != nullptr, kCUICSewModelHistorySource, kAssertNoController);
    // Picks only the known ids that have a value, whatever else the given set holds.
    for (const std::int32_t id : kEntryValueIds) {
        const PARI::CParameter* const property = properties.find(id);
        if (hasValue(property)) {
            m_entryValues.insertParameter(PARI::CParameterRef(const_cast<PARI::CParameter*>(property)));
        }
    }
    if (historyValues != nullptr) {
        for (const auto& [id, parameter] : historyValues->getParameters()) {
            m_historyValues.insertParameter(parameter);
        }
    }
    // Without a numeric id m_objectId keeps its 0.
    objectIdOf(m_entryValues.find(kPersistentObjectId), m_objectId);
}

CUICSewModelHistory::CHistoryItem::~CHistoryItem()
{
    if (m_text != nullptr) {
        m_text->release();
    }
    if (m_bitmap != nullptr) {
        m_bitmap->release();
    }
}

void CUICSewModelHistory::CHistoryItem::captureSettings()
{
    // Emptied first, so a setting that is no longer changed disappears from the item instead of
    // being restored later.
    m_historyValues.clear();
    for (const std::int32_t id : kHistoryParameterIds) {
        const PARI::CParameterRef current = PARI::getParameter(id);
        if (current.isNull()) {
            continue;
        }
        // The second argument of isNull() decides whether lower layers count: with it, 203 is kept
        // even when the temporary layer is empty; without it, the others need a value in that
        // layer itself.
        const bool changed =
            id == kFamilyIndexId ? !current->isNull(PARI::kLayerTemp, true) : !current->isNull(PARI::kLayerTemp, false);
        if (changed) {
            m_historyValues.insertParameter(current);
        }
    }
}

bool CUICSewModelHistory::CHistoryItem::agreesWith(const PARI::IParameterSet& filters) const
{
    for (const auto& [id, filter] : filters.getParameters()) {
        const PARI::CParameter* const own = m_entryValues.find(id);
        if (own == nullptr) {
            continue;
        }
        // Thumbnails are compared by presence alone, not by their bytes. One disagreeing filter is
        // enough to reject the item.
        const bool agrees = id == kThumbnailId ? hasValue(own) == hasValue(filter.get()) : own->isEqualValue(*filter);
        if (!agrees) {
            return false;
        }
    }
    return true;
}

UIF::IUIFTextProvider* CUICSewModelHistory::CHistoryItem::textProvider()
{
    // Made at the first request and kept until the destructor, so a later change of the entry
    // values would not show.
    if (m_text == nullptr) {
        std::string text;
        const PARI::CParameter* const number = m_entryValues.find(kNumberId);
        if (hasValue(number)) {
            text = patternNumberText(*number->getValue(), kMaxText);
        }
        m_text = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
        m_text->retain();
    }
    return m_text;
}

UIF::IUIFBitmapProvider* CUICSewModelHistory::CHistoryItem::bitmapProvider()
{
    // The flag, not the pointer, marks the attempt, since an item without a usable thumbnail
    // leaves m_bitmap null and would otherwise be examined at every call.
    if (!m_bitmapMade) {
        m_bitmapMade = true;
        const PARI::CParameter* const thumbnail = m_entryValues.find(kThumbnailId);
        if (hasValue(thumbnail) && thumbnail->getValue()->isByteArray()) {
            const BTI::CByteArray& bytes = thumbnail->getValue()->getByteArray();
            m_bitmap = new UIF::CUIFStreamedBitmapProvider;
            m_bitmap->retain();
            m_bitmap->setTransparentColorIndex(kThumbnailTransparent);
            m_bitmap->initFromStream(bytes.getData(), bytes.getSize());
        }
    }
    return m_bitmap;
}

// Replaces the base class's stored flag with the machine's state; that flag carries the filter
// result and stays readable through isAgreeing().
bool CUICSewModelHistory::CHistoryItem::isEnabled()
{
    return m_controller != nullptr && m_controller->isNotRunning();
}

}  // namespace UICSew
