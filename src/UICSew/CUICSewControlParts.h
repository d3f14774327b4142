// The helper of the pattern sizes that the sewing controller holds besides its catalogs.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICSew {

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
