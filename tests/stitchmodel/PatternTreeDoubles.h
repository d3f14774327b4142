// A small tree of real combinations and patterns over test segments and actions, for the tests of the two upper levels.
#pragma once

#include "ElementDoubles.h"

#include "USPModel/AAdvancedElement.h"
#include "USPModel/CCombination.h"
#include "USPModel/CPattern.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stitchmodeltest {

// Makes real combinations and patterns; segments and actions are the tests'.
class CTreeFactory : public CTestElementFactory {
public:
    SERI::IComplexType* create(const char* className) override;
};

// A segment with the geometry a test gives it: `computeExtents` advances the
// running X by `width` and answers `computes`.
class CTestSegment : public USP::AAdvancedElement {
public:
    explicit CTestSegment(USP::IElementFactory& factory, std::string title = {});

    const char* getClassName() const override { return "Segment"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    std::int32_t getLevel() const override { return USP::kLevelSegment; }
    bool isMirroredVertically() override { return false; }
    bool hasSidewayMotion() override { return false; }
    USP::CElementRef makeDeepCopy() override;
    bool isValid() override { return true; }
    bool linkAll() override { return true; }
    using USP::AElement::unlinkAll;
    bool unlinkAll() override { return true; }
    bool hasUserSettings() override { return false; }
    using USP::AElement::computeExtents;
    bool computeExtents(float& runningX) override;
    using USP::AElement::getFirstAbsoluteX;
    using USP::AElement::getLastAbsoluteX;
    double getFirstAbsoluteX() override { return firstX; }
    double getLastAbsoluteX() override { return lastX; }
    USP::CElementExtent getExtent() override { return getBoundingBox(); }
    double placeChildren(double x, bool /*notLast*/, bool /*third*/) override { return x + width; }

    // A new action appended, with the given sideways step.
    CTestElement& addAction(float ffx = 0.0F);

    // What the pattern asks of its segments while it rewinds and tapers.
    bool rewindCounters() override
    {
        ++countersRewound;
        return true;
    }
    void updateTaperingCenterLine(float position) override { centerLines.push_back(position); }
    void updateTaperingAngle(float angle) override { angles.push_back(angle); }
    void notifyRecordingFinished() override { ++recordingsFinished; }
    using USP::AAdvancedElement::getScaledExtendY;
    bool getScaledExtendY(double& extent) override
    {
        extent = scaledExtentY;
        return true;
    }

    float width{1.0F};
    bool computes{true};
    double firstX{0.0};
    double lastX{0.0};
    double scaledExtentY{0.0};
    std::int32_t countersRewound{0};
    std::vector<float> centerLines;
    std::vector<float> angles;
    std::int32_t recordingsFinished{0};
};

// A boolean, integer or text parameter with a DEFAULT value.
PARI::CParameterRef makeBoolParameter(std::int32_t id, bool value);
PARI::CParameterRef makeLongParameter(std::int32_t id, std::int32_t value, std::int32_t min, std::int32_t max);
PARI::CParameterRef makeTextParameter(std::int32_t id, const std::string& value);

// Adds the property to the element's own set (a copy) and answers the copy.
PARI::CParameterRef addOwn(USP::AElement& element, const PARI::CParameterRef& parameter);

// The reports of one code, in order.
std::vector<SReport> reportsOf(const CRecordingErrorManager& errors, bool error, std::int32_t code);

}  // namespace stitchmodeltest
