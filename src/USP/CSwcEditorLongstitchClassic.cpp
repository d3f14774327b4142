/*
 * Marks stitches for skipping in one walk over the segment's children, leaving their coordinates
 * and their number alone. The work sits in the second pass, while the first only reports success.
 * Neither pass changes the caller's X sum, since no move is altered here.
 */
#include "USP/CSwcEditorLongstitchClassic.h"

#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCSwcEditorLongstitchClassicSource = "CSwcEditorLongstitchClassic";

}  // namespace

bool CSwcEditorLongstitchClassic::firstPass(const CElementRef& /*segment*/, const PARI::CParameterRef& /*skipCount*/,
                                            double& /*sum*/)
{
    return true;
}

bool CSwcEditorLongstitchClassic::secondPass(const CElementRef& segment, const PARI::CParameterRef& skipCount,
                                             double& /*sum*/)
{
    if (!VXK_CHECK(segment, kCSwcEditorLongstitchClassicSource, 49)) {
        return false;
    }
    // An empty count becomes 0: nothing is marked then, but the loop still runs and clears the
    // step-stitch marks.
    const std::int32_t skip = PARI::isParameterValueSet(skipCount) ? skipCount->getValue()->getLong() : 0;
    std::int32_t left = skip;
    if (segment->getChildCount() <= 1) {
        return true;
    }
    for (std::int32_t i = 1; i < segment->getChildCount(); ++i) {
        AElement* child = segment->getChild(i);
        if (child == nullptr) {
            continue;
        }
        AElement* next = segment->getChild(i + 1);
        if (next != nullptr && next->hasOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC)) {
            next->removeOwnParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC);
        }
        // `left` counts down the current run; at 0 the child stays sewn and the count is reloaded.
        // With K = 2, children 1 and 2 are marked, 3 is sewn, 4 and 5 are marked.
        if (left < 1) {
            left = skip;
        } else {
            child->addOwnParameter(PARI::CParameterRef(
                new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_ACTION_SKIP), new PARI::CVariant(true))));
            --left;
        }
    }
    return true;
}

}  // namespace USP
