// The default properties of the four element levels, and the documentation of every property.
#pragma once

#include "USPModel/IPropertyDescriptionTable.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"

#include <cstdint>

namespace USP {

// A default is answered as a fresh clone, null where the level has none;
// the sets are answered as copies that share the default objects.
class IElementDefaultFactory : public IPropertyDescriptionTable {
public:
    virtual PARI::CParameterRef getDefaultActionProperty(std::int32_t paramId) const = 0;
    virtual PARI::CParameterRef getDefaultCombinationProperty(std::int32_t paramId) const = 0;
    virtual PARI::CParameterRef getDefaultPatternProperty(std::int32_t paramId) const = 0;
    virtual PARI::CParameterRef getDefaultSegmentProperty(std::int32_t paramId) const = 0;
    virtual PARI::CReadParamSet getDefaultActionProperties() const = 0;
    virtual PARI::CReadParamSet getDefaultCombinationProperties() const = 0;
    virtual PARI::CReadParamSet getDefaultPatternProperties() const = 0;
    virtual PARI::CReadParamSet getDefaultSegmentProperties() const = 0;
    // Note the order: combination, segment, pattern, action.
    virtual void setDefaultProperties(const PARI::IParameterSet& combination, const PARI::IParameterSet& segment,
                                      const PARI::IParameterSet& pattern, const PARI::IParameterSet& action) = 0;
    // The built-in defaults, replacing whatever the sets hold.
    virtual void buildDefaultProperties() = 0;
};

}  // namespace USP
