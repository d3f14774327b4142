/*
 * Builds text rows from the observables by acting as the writer they are written to. refresh()
 * lets the registry visit this object twice, and m_field follows the resulting stream of calls. In
 * the first pass a record is an id, a name, a tag byte and a value; in the second, for state
 * machines, the tag is absent. m_pending keeps the name until addValue() joins it with its value.
 * The first setAuxiliaryState() starts all this, and a timer repeats it.
 */
#include "UICUtil/CUIModelObservables.h"

#include "TCSI/CObservablesAdmin.h"
#include "UIF/IUIFTextProvider.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace UICUtil {

namespace {

bool startsWith(const std::string& text, const char* prefix)
{
    // A text shorter than the prefix is no match: compare() limits the count to the text's length.
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A script's name without the archive it comes from.
std::string withoutScriptArchive(const std::string& line)
{
    const std::size_t prefix = std::strlen(CUIModelObservables::kScriptPrefix);
    return startsWith(line, CUIModelObservables::kScriptPrefix) ? line.substr(prefix) : line;
}

}  // namespace

CUIModelObservables::CObservable::~CObservable()
{
    if (m_text != nullptr) {
        m_text->release();
    }
}

UIF::IUIFTextProvider* CUIModelObservables::CObservable::textProvider()
{
    if (m_text == nullptr) {
        m_text = new UIF::CUIFSimpleTextProvider(m_line.c_str(), false);
        m_text->retain();
    }
    return m_text;
}

CUIModelObservables::CUIModelObservables(const char* nameFilter)
    : m_filter(nameFilter != nullptr ? nameFilter : ""), m_missingLine(m_filter + ": -")
{
}

CUIModelObservables::~CUIModelObservables()
{
    stopTimer();
    releaseEntries();
    if (m_missing != nullptr) {
        m_missing->release();
    }
}

void CUIModelObservables::setAuxiliaryState(UIF::CUIFWidget* /*widget*/)
{
    // Later calls, such as those for further widgets, must not start the timer again.
    if (m_started) {
        return;
    }
    m_started = true;
    refresh();
    notifyObservers();
    startTimerPeriodic(kRefreshMs);
}

void CUIModelObservables::onTimer(const MSGI::CMsgTimer& /*timer*/)
{
    refresh();
    notifyObservers();
}

// Replaces all rows, so a pointer got from itemModel() outlasts a refresh only if its holder has
// retained it.
void CUIModelObservables::refresh()
{
    releaseEntries();
    TCSI::CObservablesAdmin& registry = TCSI::CObservablesAdmin::getInstance();
    m_readingStateMachines = false;
    m_field = EField::kId;
    m_pending.clear();
    registry.visitObservables(*this);
    // Closes the last record of the pass, as no further id follows to do it.
    endRecord();
    m_readingStateMachines = true;
    registry.visitReactiveObservables(*this);
    endRecord();
}

void CUIModelObservables::releaseEntries()
{
    // Taken out first: a released entry may be the last reference a row
    // holds, and its going must not find it listed here.
    std::vector<CObservable*> old;
    old.swap(m_entries);
    for (CObservable* entry : old) {
        entry->release();
    }
}

void CUIModelObservables::addEntry(const std::string& line)
{
    auto* entry = new CObservable(line);
    entry->retain();
    m_entries.push_back(entry);
    // An empty m_pending marks the record as done, so endRecord() adds no second row for it.
    m_pending.clear();
}

UIF::CUIFPresentationModel* CUIModelObservables::itemModel(float index)
{
    // Checked before the cast: -0.5 would become 0 and pick the first row, and -1 has no defined
    // result.
    if (index < 0.0f) {
        return nullptr;
    }
    const auto position = static_cast<std::size_t>(index);
    return position < m_entries.size() ? m_entries[position] : nullptr;
}

UIF::IUIFTextProvider* CUIModelObservables::textProvider()
{
    // Only a filtered model has a text of its own, that of its first row.
    if (m_filter.empty()) {
        return nullptr;
    }
    if (m_entries.empty()) {
        // The machine has no such part: its reading shows as missing.
        if (m_missing == nullptr) {
            m_missing = new UIF::CUIFSimpleTextProvider(m_missingLine.c_str(), false);
            m_missing->retain();
        }
        return m_missing;
    }
    return m_entries.front()->textProvider();
}

void CUIModelObservables::beginRecord()
{
    endRecord();
    m_field = EField::kName;
    m_tag = kNoTag;
}

void CUIModelObservables::endRecord()
{
    // A name still waiting got no value, for instance because it was a byte array, which this
    // writer skips; its row shows "-".
    if (!m_pending.empty()) {
        addValue("-");
    }
    m_field = EField::kId;
}

void CUIModelObservables::addValue(const std::string& value)
{
    if (m_pending.empty()) {
        return;
    }
    if (startsWith(m_pending, kClassPrefix)) {
        // A class name stands for itself.
        constexpr std::size_t kClassWord = 6;
        // "class Abc" gives the row "Abc"; a value without that word is kept whole.
        addEntry(startsWith(value, "class ") ? value.substr(kClassWord) : value);
    } else {
        addEntry(withoutScriptArchive(m_pending) + ": " + value);
    }
}

BTI::ITypedWriter& CUIModelObservables::writeString(const std::string& value)
{
    switch (m_field) {
    case EField::kName:
        // Another name than the filter's leaves the record out.
        m_pending = m_filter.empty() || value == m_filter ? value : std::string();
        // Moves on even for a name left out, so that its tag and value are still consumed in step;
        // addValue() then drops the value because m_pending is empty.
        m_field = m_readingStateMachines ? EField::kValue : EField::kTag;
        break;
    case EField::kValue:
        addValue(value.empty() ? std::string("-") : value);
        m_field = EField::kId;
        break;
    default:
        break;
    }
    return *this;
}

BTI::ITypedWriter& CUIModelObservables::writeInteger(long long value)
{
    if (m_field == EField::kValue) {
        addValue(std::to_string(value));
        m_field = EField::kId;
    }
    return *this;
}

BTI::ITypedWriter& CUIModelObservables::writeUnsigned(unsigned long long value)
{
    if (m_field == EField::kValue) {
        addValue(std::to_string(value));
        m_field = EField::kId;
    }
    return *this;
}

BTI::ITypedWriter& CUIModelObservables::writeReal(double value)
{
    if (m_field == EField::kValue) {
        char number[64];
        // Prints six decimals, so 2.5 shows as "2.500000"; infinity and NaN become "-" below.
        std::snprintf(number, sizeof number, "%f", value);
        addValue(std::isfinite(value) ? std::string(number) : std::string("-"));
        m_field = EField::kId;
    }
    return *this;
}

BTI::ITypedWriter& CUIModelObservables::writeUChar(std::uint8_t value)
{
    // The byte after a name is the type tag in the first pass; a byte arriving when a value is due
    // is a reading.
    if (m_field == EField::kTag) {
        m_tag = value;
        m_field = EField::kValue;
        return *this;
    }
    return writeUnsigned(value);
}

BTI::ITypedWriter& CUIModelObservables::writeChar(char value)
{
    // Shown as a number, not a letter; the cast gives -1 for the byte 0xFF even where plain char
    // is unsigned.
    return writeInteger(static_cast<signed char>(value));
}

BTI::ITypedWriter& CUIModelObservables::writeUShort(std::uint16_t value)
{
    return writeUnsigned(value);
}

BTI::ITypedWriter& CUIModelObservables::writeShort(std::int16_t value)
{
    return writeInteger(value);
}

BTI::ITypedWriter& CUIModelObservables::writeULong(std::uint32_t value)
{
    // Ids and readings of this type arrive through the same call, and only the tag tells them
    // apart. Without the tag test, the id after a skipped byte array would be taken as that
    // record's value.
    if (m_field == EField::kValue && m_tag == BTI::kTagULong) {
        return writeUnsigned(value);
    }
    // The id that begins a record (and ends one still waiting for its value).
    beginRecord();
    return *this;
}

BTI::ITypedWriter& CUIModelObservables::writeLong(std::int32_t value)
{
    return writeInteger(value);
}

BTI::ITypedWriter& CUIModelObservables::writeFloat(float value)
{
    return writeReal(value);
}

BTI::ITypedWriter& CUIModelObservables::writeDouble(double value)
{
    return writeReal(value);
}

BTI::ITypedWriter& CUIModelObservables::writeByteArray(const BTI::CByteArray& /*value*/)
{
    return *this;
}

std::int32_t CUIModelObservables::writeRaw(const void* /*bytes*/, std::int32_t /*count*/)
{
    return 0;
}

}  // namespace UICUtil
