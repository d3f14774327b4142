#include "USPModel/CSegment.h"

#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "MMU/CPagedPool.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"

#include <string>

namespace USP {

void* CSegment::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CSegment::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CSegment::CSegment(IElementFactory& factory) : AAdvancedElement(factory, 0.0F, 0.0F, {})
{
}

SERI::IInputStreamer& CSegment::read(SERI::IInputStreamer& in)
{
    childVector().clear();
    AAdvancedElement::read(in);
    childVector().finishRead(in);
    if (!childVector().isEmpty() && childVector().at(0)->getLevel() != kLevelAction) {
        traceElementError("Segment: the children read are not actions");
        in.setFormatError("Segment");
        childVector().clear();
    }
    acquireChildReferences();
    return in;
}

SERI::IOutputStreamer& CSegment::write(SERI::IOutputStreamer& out)
{
    childVector().beginWrite();
    AAdvancedElement::write(out);
    childVector().endWrite();
    return out;
}

void CSegment::describe(SERI::ISerContext& context)
{
    std::string title = getTitle();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Title", title));
    setTitle(title);
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
    childVector().describe(context);
}

bool CSegment::isMirroredVertically()
{
    AElement* owner = getOwner();
    return owner != nullptr && owner->isMirroredVertically();
}

bool CSegment::hasSidewayMotion()
{
    AElement* owner = getOwner();
    return owner != nullptr && owner->hasSidewayMotion();
}

bool CSegment::hasUserSettings()
{
    bool any = reportUserSettings(getOwnParameters());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* action = getChild(i);
        if (action != nullptr && action->hasUserSettings()) {
            any = true;
        }
    }
    return any;
}

CElementRef CSegment::makeDeepCopy()
{
    CSegment* copy = getElementFactory().createSegment();
    if (copy == nullptr) {
        return {};
    }
    CElementRef result(copy);
    if (getOwnParameters() != nullptr) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    copy->setTitle(getTitle());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* action = getChild(i);
        if (action != nullptr) {
            copy->addChild(action->makeDeepCopy());
        }
    }
    return result;
}

bool CSegment::isValid()
{
    if (isConsistent()) {
        return true;
    }
    reportError(kErrorNotProcessed, " ElementName = Segment,  " + describeForMessage());
    return false;
}

bool CSegment::linkAll()
{
    return checkValueRanges() && computeAllLinkIdSets();
}

bool CSegment::unlinkAll()
{
    return clearLinkIdSets();
}

}  // namespace USP
