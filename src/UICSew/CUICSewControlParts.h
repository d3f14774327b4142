// What the sewing controller holds besides its catalogs and that later work fills: the sewing history, the
// combination view, the helper of the pattern sizes. Each keeps the calls the controller makes and answers
// as if nothing had been sewn yet.
#pragma once

#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFValueModel.h"

#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"

#include <cstdint>

namespace UICSew {

// The sewing history: the patterns sewn last. Empty; its filter is kept.
class CUICSewModelHistory : public UIF::CUIFDefaultValueModel {
public:
    void addEntry(const PCC::CCatalogNodeRef& /*entry*/) {}
    // The item of the current pattern; -1 while the history is empty.
    std::int32_t findCurrent() const { return -1; }
    void restoreSettings() {}
    void setFilter(const PARI::CParameterRef& filter) { m_filter = filter; }
    const PARI::CParameterRef& filter() const { return m_filter; }
    // Whether a change of `id` makes the current pattern worth remembering.
    static bool isHistoryParameter(std::int32_t /*id*/) { return false; }

private:
    PARI::CParameterRef m_filter;
};

// The combination as the sewing window shows it: no pattern yet.
class CUICSewStitchSnapshotCombination : public UICUtil::CUIModelValue {
public:
    std::int32_t getPatternCount() const { return 0; }
    std::int32_t getSelectedIndex() const { return -1; }
    bool isWholeCombinationSelected() const { return getSelectedIndex() < 0; }
    void removePattern(std::int32_t /*index*/) {}
    void setKeepRecentBalancedSegments(bool keep) { m_keepRecentBalanced = keep; }
    bool keepsRecentBalancedSegments() const { return m_keepRecentBalanced; }

private:
    bool m_keepRecentBalanced{false};
};

// Follows the sibling index of the loaded pattern for the size widgets.
class CPatternSizeHelper {
public:
    void setSiblingIndex(const PARI::CParameterRef& index) { m_siblingIndex = index; }
    const PARI::CParameterRef& siblingIndex() const { return m_siblingIndex; }

private:
    PARI::CParameterRef m_siblingIndex;
};

}  // namespace UICSew
