/*
 * Shortens a segment by replacing its children with fewer, longer moves, all in the first pass.
 * That pass copies the children aside, empties the segment and adds back one copy per group, with
 * the X and Y of left-out stitches held in two running sums until then. The caller's sum grows by
 * the X moves put back.
 */
#include "USP/CSwcEditorLongstitchSmart.h"

#include "USPModel/AElement.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CElementVector.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <cstdint>

namespace USP {

namespace {

constexpr const char* kCSwcEditorLongstitchSmartSource = "CSwcEditorLongstitchSmart";

bool isMarkedTrue(const AElement& action)
{
    const PARI::CParameterRef mark = action.findOwnParameter(Param::SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT);
    return PARI::isParameterValueSet(mark) && mark->getValue()->getBool();
}

}  // namespace

bool CSwcEditorLongstitchSmart::firstPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum)
{
    if (!VXK_CHECK(segment, kCSwcEditorLongstitchSmartSource, 37)) {
        return false;
    }
    bool result = true;
    if (!PARI::isParameterValueSet(skipCount)) {
        return true;
    }
    const std::int32_t skip = skipCount->getValue()->getLong();
    // Zero ends the pass before anything is touched, so marks on the stitches count only together
    // with a non-zero count. In marked mode its size plays no further part.
    if (skip == 0) {
        return true;
    }
    const std::int32_t count = segment->getChildCount();
    bool marked = false;
    if (count >= 2) {
        for (std::int32_t i = 0; i <= count - 2 && !marked; ++i) {
            const AElement* child = segment->getChild(i);
            // A mark holding false switches the mode too, since only the presence of a value is
            // tested here; `isMarkedTrue` decides later, stitch by stitch.
            marked = child != nullptr &&
                     PARI::isParameterValueSet(child->findOwnParameter(Param::SEW_ACTION_CONSIDER_SKIP_STITCHES_COUNT));
        }
    }

    CElementVector work(getElementFactory());
    for (std::int32_t i = 0; i < count; ++i) {
        AElement* child = segment->getChild(i);
        work.append(child != nullptr ? child->makeDeepCopy() : CElementRef());
    }
    segment->clearChildren();

    double sumX = 0.0;
    double sumY = 0.0;
    std::uint32_t groupIndex = 0;
    AElement* lastEmitted = nullptr;
    for (std::int32_t i = 0; i < work.size(); ++i) {
        AElement* entry = work.at(i);
        if (entry == nullptr) {
            // The stitches emitted before the missing child stay in the segment, although the pass
            // answers false.
            result = false;
            break;
        }
        sumX += entry->getX();
        sumY += entry->getY();
        bool emit = false;
        if (marked) {
            emit = !isMarkedTrue(*entry);
        } else {
            // The last stitch is emitted even in mid-group, so that its moves are kept. With K = 2
            // and six stitches, 0, 3 and 5 are emitted: 3 carries the moves of 1 to 3, and 5 those
            // of 4 and 5.
            emit = groupIndex == 0 || i == work.size() - 1;
            groupIndex = groupIndex < static_cast<std::uint32_t>(skip) ? groupIndex + 1 : 0;
        }
        if (emit) {
            CElementRef copy = entry->makeDeepCopy();
            copy->setX(static_cast<float>(sumX));
            copy->setY(static_cast<float>(sumY));
            segment->addChild(copy);
            lastEmitted = copy.get();
            sum += sumX;
            sumX = 0.0;
            sumY = 0.0;
        }
    }
    // Marked stitches at the end have nothing to merge into: their moves go
    // to the last stitch emitted, so that the segment keeps its X and Y sums.
    if (lastEmitted != nullptr && (sumX != 0.0 || sumY != 0.0)) {
        // With X moves 2, 1 and 3, the last two marked true, the first is emitted as 2, 4 is left
        // over, and it ends as 6.
        lastEmitted->setX(static_cast<float>(lastEmitted->getX() + sumX));
        lastEmitted->setY(static_cast<float>(lastEmitted->getY() + sumY));
        sum += sumX;
    }
    return segment->getChildCount() > 0 ? result : false;
}

bool CSwcEditorLongstitchSmart::secondPass(const CElementRef& /*segment*/, const PARI::CParameterRef& /*skipCount*/,
                                           double& /*sum*/)
{
    return true;
}

}  // namespace USP
