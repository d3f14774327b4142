// What the sewing controller holds besides its catalogs and that later work fills: the sewing history and the
// helper of the pattern sizes. Each keeps the calls the controller makes and answers
// as if nothing had been sewn yet.
#pragma once

#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFValueModel.h"

#include "PCC/CatalogRefs.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICSew {

// The sewing history: the patterns sewn last. Empty; its filter is kept and
// the calls the controller makes are counted.
class CUICSewModelHistory : public UIF::CUIFDefaultValueModel {
public:
    void addEntry(const PCC::CCatalogNodeRef& /*entry*/) { ++m_added; }
    // Makes the entry's item current (by `VXK_PERSISTENT_OBJECT_ID`); its
    // index, -1 while the history is empty.
    std::int32_t findCurrent(const PCC::CCatalogNodeRef& /*entry*/)
    {
        ++m_found;
        return -1;
    }
    void restoreSettings() { ++m_restored; }
    void setFilter(const PARI::CParameterRef& filter) { m_filter = filter; }
    const PARI::CParameterRef& filter() const { return m_filter; }
    // Whether a change of `id` makes the current pattern worth remembering.
    static bool isHistoryParameter(std::int32_t /*id*/) { return false; }

    std::int32_t addedCount() const { return m_added; }
    std::int32_t foundCount() const { return m_found; }
    std::int32_t restoredCount() const { return m_restored; }

private:
    PARI::CParameterRef m_filter;
    std::int32_t m_added{0};
    std::int32_t m_found{0};
    std::int32_t m_restored{0};
};

// Keeps the size variant (sibling index) of a pattern: choosing the same
// pattern again requests the index it had before.
class CPatternSizeHelper : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    void setName(const std::string& name);
    // From the broadcasts of `SEW_PATTERN_SIBLING_INDEX`.
    void onSiblingIndex(const PARI::CParameterRef& value);
    const PARI::CParameterRef& siblingIndex() const { return m_siblingIndex; }
    bool isSamePattern() const { return m_samePattern; }

private:
    std::string m_name;
    bool m_samePattern{false};
    PARI::CParameterRef m_siblingIndex;
};

}  // namespace UICSew
