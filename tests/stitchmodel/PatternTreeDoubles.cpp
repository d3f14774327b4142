/*
 * Builds the pieces of a test tree: a factory that makes real combinations and patterns, and a
 * segment whose geometry is set by the test and whose actions are test elements. Further helpers
 * make parameters, store them in an element and filter the recorded reports.
 */
#include "PatternTreeDoubles.h"

#include "PARI/CVariant.h"

#include <cstring>

namespace stitchmodeltest {

// The name is compared with strcmp and must not be null. Other names, including those of segments
// and actions, give null.
SERI::IComplexType* CTreeFactory::create(const char* className)
{
    if (std::strcmp(className, "Combination") == 0) {
        return new USP::CCombination(*this);
    }
    if (std::strcmp(className, "Pattern") == 0) {
        return new USP::CPattern(*this);
    }
    return nullptr;
}

CTestSegment::CTestSegment(USP::IElementFactory& factory, std::string title)
    : USP::AAdvancedElement(factory, 0.0F, 0.0F, std::move(title))
{
}

USP::CElementRef CTestSegment::makeDeepCopy()
{
    auto* copy = new CTestSegment(getElementFactory(), getTitle());
    // Besides the title only the width is carried over. The children, the other geometry values
    // and the counters of the original are left behind.
    copy->width = width;
    return USP::CElementRef(copy);
}

bool CTestSegment::computeExtents(float& runningX)
{
    // X advances even when computes is false: from 2.0 with a width of 1.0 it becomes 3.0 in both
    // cases.
    runningX += width;
    return computes;
}

CTestElement& CTestSegment::addAction(float ffx)
{
    auto* action = new CTestElement(getElementFactory(), USP::kLevelAction);
    action->setFfx(ffx);
    // The temporary holds the only reference made here, so the answered action lives on only
    // through the one the segment keeps.
    addChild(USP::CElementRef(action));
    return *action;
}

PARI::CParameterRef makeBoolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

PARI::CParameterRef makeLongParameter(std::int32_t id, std::int32_t value, std::int32_t min, std::int32_t max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

PARI::CParameterRef makeTextParameter(std::int32_t id, const std::string& value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

PARI::CParameterRef addOwn(USP::AElement& element, const PARI::CParameterRef& parameter)
{
    element.addOwnParameter(parameter);
    // Looked up again by id so that a test can change the stored parameter afterwards.
    return element.findOwnParameter(parameter->getId());
}

std::vector<SReport> reportsOf(const CRecordingErrorManager& errors, bool error, std::int32_t code)
{
    std::vector<SReport> found;
    for (const SReport& report : errors.reports) {
        // Both must match, so a warning with the same number as an error is not counted.
        if (report.error == error && report.code == code) {
            found.push_back(report);
        }
    }
    return found;
}

}  // namespace stitchmodeltest
