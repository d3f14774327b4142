/*
 * Reads, copies, checks and links one stitch action, the leaf of the element tree. Position, feed
 * value and own parameters are kept by AElement and reached through its slots and getters, while
 * questions about inherited mirroring and sideway motion go up to the owner. linkAll checks the
 * values before it sets any link, and unlinkAll removes links again.
 */
#include "USPModel/CAction.h"

#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/IElementFactory.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "MMU/CPagedPool.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <string>
#include <utility>

namespace USP {

void* CAction::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CAction::operator delete(void* block, std::size_t size) noexcept
{
    // The size chooses the pool, so it must be the one given to operator new, or the block would
    // go back to a different pool.
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CAction::CAction(IElementFactory& factory, float x, float y, std::int32_t kind) : AElement(factory, x, y), m_kind(kind)
{
}

SERI::IInputStreamer& CAction::read(SERI::IInputStreamer& in)
{
    // Has to come first, since the checks below look at the values just read, and do so only if
    // the stream is still good.
    AElement::read(in);
    if (in.getState() == SERI::kStateGood) {
        const std::pair<const char*, float> steps[] = {{"X", getX()}, {"Y", getY()}, {"FFX", getFfx()}};
        for (const auto& [name, value] : steps) {
            // The finite test is needed on its own, because NaN compares false with any limit.
            // 10000 and -10000 pass, 10000.5 is refused.
            if (!std::isfinite(value) || std::fabs(value) > kMaxStepMm) {
                TCSI::trace(TCSI::Channel::USP, TCSI::kError, TCSI::kDefault,
                            std::string("Action refused: ") + name + " " + std::to_string(value) +
                                " is not a number within +-" + std::to_string(static_cast<int>(kMaxStepMm)) + " mm");
                // Sets the format error on the stream and leaves before completeTypeProperties, so
                // a refused action is not completed.
                in.setFormatError("Action");
                return in;
            }
        }
    }
    completeTypeProperties();
    return in;
}

void CAction::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("X", xSlot()));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Y", ySlot()));
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FFX", ffxSlot(), false));
}

void CAction::collectActions(std::vector<CElementRef>& actions)
{
    actions.emplace_back(this);
}

bool CAction::isMirroredVertically(bool inherit)
{
    AElement* owner = getOwner();
    // False without asking the owner when inherit is false, and false for an action that has no
    // owner.
    return inherit && owner != nullptr && owner->isMirroredVertically();
}

bool CAction::hasUserSettings()
{
    return reportUserSettings(getOwnParameters());
}

bool CAction::hasSidewayMotion()
{
    AElement* owner = getOwner();
    return owner != nullptr && owner->hasSidewayMotion();
}

CElementRef CAction::makeDeepCopy()
{
    CAction* copy = getElementFactory().createAction();
    if (copy == nullptr) {
        return {};
    }
    // Holds the new action counted from here on, before anything is copied into it.
    CElementRef result(copy);
    if (getOwnParameters() != nullptr && !getOwnParameters()->getParameters().empty()) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    // Only own parameters, X, Y and FFX are carried over; title and kind stay as createAction made
    // them.
    copy->xSlot() = getX();
    copy->ySlot() = getY();
    copy->setFfx(getFfx());
    return result;
}

bool CAction::checkValueRanges()
{
    // Stored first instead of returned at once, so the property check below runs even if the base
    // check fails.
    const bool inRange = AElement::checkValueRanges();
    bool collaborates = true;
    if (hasOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING)) {
        collaborates = requireProperty(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING,
                                       Param::SEW_PATTERN_ORIENTATION_ANGLE, true);
    }
    return inRange && collaborates;
}

bool CAction::isValid()
{
    if (isConsistent()) {
        return true;
    }
    reportError(kErrorNotProcessed, " ElementName = Action,  " + describeForMessage());
    return false;
}

bool CAction::linkAll()
{
    // The chain stops at the first step that fails, leaving the later ones undone. The link id
    // sets are computed last, after the links have been set.
    return checkValueRanges() && linkBreakAtEnd() && linkBalanceFlags() && linkThreadTension() &&
           linkRemainingParameters() && linkSuppressTripleStitch() && computeAllLinkIdSets();
}

bool CAction::unlinkAll()
{
    bool ok = unlinkBreakAtEnd();
    // The call stands left of the && so that it runs even when ok is already false; one failure
    // does not keep the other links in place.
    ok = unlinkBalanceFlags() && ok;
    ok = clearLinkIdSets() && ok;
    ok = unlinkThreadTension() && ok;
    ok = unlinkSuppressTripleStitch() && ok;
    return ok;
}

bool CAction::linkBalanceFlags()
{
    // The result is always true, so balance flags cannot stop linkAll.
    linkParameter(findOwnParameter(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED), true);
    linkParameter(findOwnParameter(Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED), true);
    return true;
}

bool CAction::linkSuppressTripleStitch()
{
    linkParameter(findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH), true);
    return true;
}

bool CAction::unlinkBalanceFlags()
{
    removeSecondaryLink(Param::SEW_ACTION_HAS_TO_BE_X_BALANCED);
    removeSecondaryLink(Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED);
    return true;
}

bool CAction::unlinkSuppressTripleStitch()
{
    removeSecondaryLink(Param::SEW_SUPPRESS_TRIPLE_STITCH);
    return true;
}

}  // namespace USP
