// The built-in default properties of the combination, pattern, segment and action levels, with their limits.
#pragma once

#include "USPModel/CDefaultPropertyDescriptionTable.h"
#include "USPModel/IElementDefaultFactory.h"

#include <memory>

namespace USP {

// Construction builds the defaults. Each level keeps its own parameter
// objects, also for the ids that several levels share.
class CElementDefaultFactory : public IElementDefaultFactory {
public:
    CElementDefaultFactory();
    ~CElementDefaultFactory() override;
    CElementDefaultFactory(const CElementDefaultFactory&) = delete;
    CElementDefaultFactory& operator=(const CElementDefaultFactory&) = delete;

    const std::string& getDescription(std::int32_t paramId) const override;

    PARI::CParameterRef getDefaultActionProperty(std::int32_t paramId) const override;
    PARI::CParameterRef getDefaultCombinationProperty(std::int32_t paramId) const override;
    PARI::CParameterRef getDefaultPatternProperty(std::int32_t paramId) const override;
    PARI::CParameterRef getDefaultSegmentProperty(std::int32_t paramId) const override;
    PARI::CReadParamSet getDefaultActionProperties() const override { return m_actionDefaults; }
    PARI::CReadParamSet getDefaultCombinationProperties() const override { return m_combinationDefaults; }
    PARI::CReadParamSet getDefaultPatternProperties() const override { return m_patternDefaults; }
    PARI::CReadParamSet getDefaultSegmentProperties() const override { return m_segmentDefaults; }
    void setDefaultProperties(const PARI::IParameterSet& combination, const PARI::IParameterSet& segment,
                              const PARI::IParameterSet& pattern, const PARI::IParameterSet& action) override;
    void buildDefaultProperties() override;

private:
    void clear();

    PARI::CReadParamSet m_actionDefaults;
    PARI::CReadParamSet m_combinationDefaults;
    PARI::CReadParamSet m_patternDefaults;
    PARI::CReadParamSet m_segmentDefaults;
    std::unique_ptr<CDefaultPropertyDescriptionTable> m_descriptions;
};

}  // namespace USP
