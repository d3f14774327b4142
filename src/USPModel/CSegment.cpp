/*
 * Implements a segment of a stitch pattern: it owns the actions, stores and loads them, and during
 * processing builds the links and operands through which scale, offset, counters and repeats act
 * at run time. Properties hold what was set, control links hold what the machine changes, and
 * secondary links show the state; `linkAll` and `postProcess` build them and `unlinkAll` takes
 * them down. Reference properties let a segment use the links of another element in place of its
 * own. While sewing, `onControlLinkChanged` carries changes back into properties and published
 * state, and the restart and rewind methods prepare the next run.
 */
#include "USPModel/CSegment.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegmentChecks.h"
#include "USPModel/CSegmentExtents.h"
#include "USPModel/CSegmentRepeatControl.h"
#include "USPModel/IRepeatCondition.h"
#include "USPModel/IParameterNotifier.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IOperandFactory.h"
#include "USPModel/OperationKinds.h"
#include "MMU/CPagedPool.h"
#include "PARI/CParamInfo.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace USP {

namespace {

constexpr const char* kCSegmentSource = "CSegment";

// The title every action after the first gets when a segment is read.
constexpr const char* kReadActionTitle = "ActionIndex  ";

// The reference properties whose links the segment takes over as a whole:
// (segment property, machine link) of the X scale, X offset and Y scale.
constexpr std::int32_t kReferencedScalePairs[][2] = {{Param::SEW_SEGMENT_SCALE_X, Param::SEW_SCALE_X},
                                                     {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_OFFSET_X},
                                                     {Param::SEW_SEGMENT_SCALE_Y, Param::SEW_SCALE_Y}};

COperandRef makeConstantSegment(double value)
{
    return COperandRef(new CConstantOperation(value));
}

COperandRef makeProduct(const COperandRef& first, const COperandRef& second)
{
    return COperandRef(new CProductOperation(first, second));
}

// -1 while the link's value is set, else 1.
COperandRef makeMirrorFactor(const COperandRef& link)
{
    // The link is wrapped in an operand and not read here, so the factor can follow the link while
    // sewing.
    return COperandRef(new CConditionalOperation(COperandRef(new CLinkingOperation(link)), makeConstantSegment(-1.0),
                                                 makeConstantSegment(1.0)));
}

// To the nearest multiple of `step`, halves away from zero.
double roundToStepSegment(double value, double step)
{
    // The half step carries the sign of the value, which makes truncation round both sides alike:
    // -1.25 with step 0.5 gives (-1.25 - 0.25) / 0.5 = -3, hence -1.5. The step must not be 0.
    return std::trunc((value + std::copysign(step / 2.0, value)) / step) * step;
}

// The three variants made here are handed over to the parameter. The id is narrowed to 16 bits.
PARI::CParameterRef makeFloatParameter(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

bool hasValueSegment(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

double limitOfSegment(const PARI::CVariant* limit, double fallback)
{
    // A limit that is absent and one that is present but null are treated alike.
    return limit != nullptr && !limit->isNull() ? limit->getDouble() : fallback;
}

// A link read through a linking operand; an empty link yields nothing.
COperandRef linkingOf(const COperandRef& link)
{
    return COperandRef(new CLinkingOperation(link));
}

}  // namespace

// Segments come from the pool that serves their block size. A derived class that is larger gets
// its blocks from the pool for its own size.
void* CSegment::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CSegment::operator delete(void* block, std::size_t size) noexcept
{
    // The block must go back to the pool it came from, which is found again by `size`. The size
    // passed in is that of the real object because the destructor is virtual.
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CSegment::CSegment(IElementFactory& factory)
    : AAdvancedElement(factory, 0.0F, 0.0F, "(segment)"), m_workingActions(&factory)
{
}

CSegment::~CSegment()
{
    // The links of ancestors may outlive the segment.
    for (const COperandRef& link : m_observedInherited) {
        // An observer left on a link would be called after the segment is gone.
        link->removeControlLinkObserver(this);
    }
    m_observedInherited.clear();
    // The map is held by a plain pointer and owned here; null means that the segment has no
    // reference properties.
    delete m_refPropertyMap;
    m_refPropertyMap = nullptr;
    m_workingActions.clear();
}

SERI::IInputStreamer& CSegment::read(SERI::IInputStreamer& in)
{
    // Reading replaces the content, so the old actions go before new ones arrive.
    childVector().clear();
    // The staging slots never own: reading must not destroy the operands held.
    m_serialRefOffX = nullptr;
    m_serialRefExtX = nullptr;
    m_serialRefExtY = nullptr;
    // The map read takes the place of the one held: the attribute makes a new one.
    delete m_refPropertyMap;
    m_refPropertyMap = nullptr;
    AAdvancedElement::read(in);
    childVector().finishRead(in);
    // Only the first child's level is looked at. A wrong level empties the children and marks the
    // input, and the steps below then work on an empty list.
    if (!childVector().isEmpty() && childVector().at(0)->getLevel() != kLevelAction) {
        traceElementError("Segment: the children read are not actions");
        in.setFormatError("Segment");
        childVector().clear();
    }
    fixUpAbsoluteX();
    acquireChildReferences();
    // The staged pointers are adopted only after reading is through; up to here the segment still
    // holds its former operands.
    adoptStagedReferences();
    return in;
}

// Rebuilds the running X position of the actions from their steps, which are relative: steps 0, 3
// and -1 give positions 0, 3 and 2. Segments with fewer than two actions are left as read.
void CSegment::fixUpAbsoluteX()
{
    const std::int32_t count = childVector().size();
    if (count < 2) {
        return;
    }
    double sum = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
        AElement* action = childVector().at(i);
        sum += action->getX();
        action->setNpx(sum);
        if (i > 0) {
            if (auto* typed = dynamic_cast<CAction*>(action)) {
                typed->setTitle(kReadActionTitle);
            }
        }
    }
}

void CSegment::adoptStagedReferences()
{
    // The counted references take over the operands the read has staged, and with the assignment
    // let go of those held before. A slot the input did not fill empties its reference.
    m_refOffX = COperandRef(m_serialRefOffX);
    m_refExtX = COperandRef(m_serialRefExtX);
    m_refExtY = COperandRef(m_serialRefExtY);
    // The reference properties exist only while they have entries.
    if (m_refPropertyMap != nullptr && m_refPropertyMap->count() == 0) {
        delete m_refPropertyMap;
        m_refPropertyMap = nullptr;
    }
}

// The staging slots only lend the operands to `describe`, while the segment's own references keep
// them alive. Writing therefore needs no adoption afterwards.
SERI::IOutputStreamer& CSegment::write(SERI::IOutputStreamer& out)
{
    m_serialRefOffX = m_refOffX.get();
    m_serialRefExtX = m_refExtX.get();
    m_serialRefExtY = m_refExtY.get();
    // Until processing has built the working copies the actions themselves
    // are stored, so that a tree saved before processing keeps its stitches.
    m_writing = !m_workingActions.isEmpty();
    CElementVector& stored = m_writing ? m_workingActions : childVector();
    // Opening and closing must enclose the very vector that `describe` will stream, which is why
    // the choice is made once and kept in `m_writing`.
    stored.beginWrite();
    AAdvancedElement::write(out);
    stored.endWrite();
    // `describe` also serves reading, which has to fill the real actions and not the working
    // copies, so the flag must not stay set.
    m_writing = false;
    return out;
}

// One description serves both directions. The names here are the names in stored data, so changing
// one changes what can be read back.
void CSegment::describe(SERI::ISerContext& context)
{
    std::string title = getTitle();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Title", title));
    // Written only when a read changed it: a store must not write to an
    // element that other threads may be reading meanwhile.
    if (title != getTitle()) {
        setTitle(title);
    }
    // Operands are created by a factory while reading, because the field's type alone does not say
    // which kind was stored.
    IOperandFactory* operands = getElementFactory().getOperandFactory();
    context.streamComplexAttribute(SERI::CComplexAttribute("RefOffX", m_serialRefOffX, operands));
    context.streamComplexAttribute(SERI::CComplexAttribute("RefExtX", m_serialRefExtX, operands));
    context.streamComplexAttribute(SERI::CComplexAttribute("RefExtY", m_serialRefExtY, operands));
    context.streamComplexAttribute(SERI::CComplexAttribute("RefProperty", m_refPropertyMap, &getElementFactory()));
    context.streamComplexAttribute(SERI::CComplexAttribute("Property", ownParameterSlot(), &getElementFactory()));
    if (m_writing) {
        m_workingActions.describe(context);
    } else {
        childVector().describe(context);
    }
}

COperandRef CSegment::getRefProperty(std::int32_t id)
{
    // Map keys are unsigned, so a negative id is refused before the conversion would turn -1 into
    // 4294967295.
    if (m_refPropertyMap == nullptr || id < 0) {
        return {};
    }
    return m_refPropertyMap->find(static_cast<std::uint32_t>(id));
}

std::int32_t CSegment::getRefPropertyCount()
{
    return m_refPropertyMap == nullptr ? 0 : static_cast<std::int32_t>(m_refPropertyMap->count());
}

// Makes the map on first use, with the factory it needs for reading operands. Callers are expected
// to insert something, since an empty map is not kept.
COperandMap& CSegment::ensureRefPropertyMap()
{
    if (m_refPropertyMap == nullptr) {
        m_refPropertyMap = new COperandMap();
        m_refPropertyMap->setOperandFactory(getElementFactory().getOperandFactory());
    }
    return *m_refPropertyMap;
}

bool CSegment::setRefProperty(std::int32_t id, COperandRef operand)
{
    // Accepts only a property operand that already leads to a parameter, so that
    // `getPropertyOrReference` has something to return.
    if (id < 0 || !operand || operand->getOperationKind() != kOpProperty || !operand->getParameter()) {
        return false;
    }
    return ensureRefPropertyMap().insert(static_cast<std::uint32_t>(id), std::move(operand));
}

// Copies the entries of `map` into the segment's own map, so the caller keeps its map. The answer
// is the segment's map, or null for a null or empty argument, in which case the present entries
// stay untouched.
COperandMap* CSegment::setRefPropertyMap(COperandMap* map)
{
    if (map == nullptr || map->count() == 0) {
        return nullptr;
    }
    // Passing the segment's own map is allowed and skips the copy onto itself.
    if (map != m_refPropertyMap) {
        ensureRefPropertyMap().assign(*map);
        // The factory is set again after the copy, so that the map works with this segment's
        // factory and not with one from the source.
        m_refPropertyMap->setOperandFactory(getElementFactory().getOperandFactory());
    }
    return m_refPropertyMap;
}

bool CSegment::removeRefProperty(std::int32_t id)
{
    if (!hasRefProperty(id)) {
        return false;
    }
    const bool removed = m_refPropertyMap->remove(static_cast<std::uint32_t>(id));
    // Removing the last entry removes the map as well, which keeps null as the one sign for no
    // references.
    if (m_refPropertyMap->count() == 0) {
        delete m_refPropertyMap;
        m_refPropertyMap = nullptr;
    }
    return removed;
}

void CSegment::acquireRefProperties(PARI::CParamIdKeySet& keys)
{
    keys.clear();
    if (m_refPropertyMap != nullptr) {
        m_refPropertyMap->collectKeys(keys);
    }
}

// Gives a copy, so changes to it do not reach the segment's own property.
PARI::CParameterRef CSegment::getPropertyClone(std::int32_t id) const
{
    const PARI::CParameterRef own = findOwnParameter(id);
    if (!own) {
        return {};
    }
    return PARI::CParameterRef(own->clone());
}

// The segment's own property wins over a referenced one. The parameter returned is the real one
// and not a copy: writing to a referenced parameter changes it for its owner too.
PARI::CParameterRef CSegment::getPropertyOrReference(std::int32_t id)
{
    PARI::CParameterRef own = findOwnParameter(id);
    if (own) {
        return own;
    }
    const COperandRef reference = getRefProperty(id);
    return reference ? reference->getParameter() : PARI::CParameterRef{};
}

double CSegment::getFirstAbsoluteX()
{
    const AElement* first = childVector().at(0);
    return first == nullptr ? 0.0 : first->getX();
}

double CSegment::getLastAbsoluteX()
{
    const AElement* last = childVector().at(childVector().size() - 1);
    return last == nullptr ? 0.0 : last->getX();
}

// Takes the second action, unlike the X counterpart, which takes the first. With fewer than two
// actions the answer is 0.
double CSegment::getFirstAbsoluteY()
{
    const AElement* second = childVector().at(1);
    return second == nullptr ? 0.0 : second->getY();
}

double CSegment::getLastAbsoluteY()
{
    const AElement* last = childVector().at(childVector().size() - 1);
    return last == nullptr ? 0.0 : last->getY();
}

// Shifts the first action by `offsetX`, optionally closes the segment, and rebuilds the working
// copies from the result. The actions themselves are changed, so a second call adds the offset
// once more. Returns the X end position before closing, or 0 when `close` is false or there is
// only one action.
double CSegment::applyOffsetX(double offsetX, bool close)
{
    m_workingActions.clear();
    double sum = 0.0;
    double result = 0.0;
    const std::int32_t last = getChildCount() - 1;
    for (std::int32_t i = 0; i <= last; ++i) {
        AElement* action = getChild(i);
        if (action == nullptr) {
            continue;
        }
        if (i == 0) {
            action->setX(static_cast<float>(action->getX() + offsetX));
        } else if (i == last && close) {
            // The last step is turned into the way back to 0. With offset 2 and steps 0, 3 and 4
            // the first two become 2 and 3, the end would be 9, and the last step becomes 4 - 9 =
            // -5, so that 2 + 3 - 5 = 0.
            sum += action->getX();
            result = sum;
            action->setX(static_cast<float>(action->getX() - sum));
        }
        sum += action->getX();
        m_workingActions.append(action->makeDeepCopy());
    }
    return result;
}

// Rebuilds the working copies without changing the actions. From then on `write` stores the copies
// and not the actions, provided there is at least one.
void CSegment::makeActionCopies()
{
    m_workingActions.clear();
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* action = getChild(i);
        if (action != nullptr) {
            m_workingActions.append(action->makeDeepCopy());
        }
    }
}

bool CSegment::isMirroredVertically()
{
    return getVerticalMirror(true);
}

bool CSegment::hasSidewayMotion()
{
    AElement* owner = getOwner();
    return owner != nullptr && owner->hasSidewayMotion();
}

bool CSegment::hasUserSettings()
{
    // The loop goes on after the first hit, since the question also reports settings and the
    // remaining actions must get their turn.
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
    // The new segment is put under a counted reference at once. Operands may refer to it for a
    // moment, and a segment held by nobody would be destroyed when such a reference ends.
    CElementRef result(copy);
    if (getOwnParameters() != nullptr) {
        copy->mergeOwnParameters(*getOwnParameters());
    }
    copy->setRefExtX(m_refExtX);
    copy->setRefExtY(m_refExtY);
    copy->setRefOffX(m_refOffX);
    if (getRefPropertyCount() > 0) {
        // The map is copied entry by entry into a map of the new segment, so the two segments can
        // add and remove references independently.
        copy->setRefPropertyMap(m_refPropertyMap);
    }
    copy->setTitle(getTitle());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* action = getChild(i);
        if (action != nullptr) {
            copy->addChild(action->makeDeepCopy());
        }
    }
    // Working copies are carried over too, so that the copy is stored in the same form as the
    // original.
    for (std::int32_t i = 0; i < m_workingActions.size(); ++i) {
        copy->m_workingActions.append(m_workingActions.at(i)->makeDeepCopy());
    }
    copy->setResizeX(m_resizeX);
    copy->setResizeY(m_resizeY);
    return result;
}

void CSegment::addLink(std::int32_t id, COperandRef operand)
{
    // The first link under an id wins. Whoever wants to replace one has to call `removeLink`
    // first, as `processReferenceProperties` does.
    if (findLink(id)) {
        return;
    }
    AAdvancedElement::addLink(id, std::move(operand));
}

// --- Extents and coordinate extrema ---

bool CSegment::computeExtents(float& runningX)
{
    return CSegmentExtents(*this).calculate(runningX);
}

void CSegment::findCoordinateExtremaX(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t /*first*/, std::int32_t group)
{
    const SCoordinateExtrema extrema = CSegmentExtents(*this).findExtremaX(group);
    nearNegative = extrema.nearNegative;
    nearPositive = extrema.nearPositive;
    farNegative = extrema.farNegative;
    farPositive = extrema.farPositive;
}

void CSegment::findCoordinateExtremaY(double& nearNegative, double& nearPositive, double& farNegative,
                                      double& farPositive, std::int32_t /*first*/, std::int32_t group)
{
    const SCoordinateExtrema extrema = CSegmentExtents(*this).findExtremaY(group);
    nearNegative = extrema.nearNegative;
    nearPositive = extrema.nearPositive;
    farNegative = extrema.farNegative;
    farPositive = extrema.farPositive;
}

bool CSegment::preProcess()
{
    // Extrema cached by an earlier pass may no longer fit the actions, so a new pass starts
    // without them.
    m_extremaCachedX = false;
    m_extremaCachedY = false;
    return true;
}

bool CSegment::getCurrentWidth(double& width)
{
    const COperandRef scaler = getScalerX();
    if (!scaler) {
        return false;
    }
    double factor = 0.0;
    scaler->getValue(factor);
    // Mirroring makes the factor negative; a width is wanted without sign.
    width = std::fabs(factor * getBoundingBox().getWidth());
    return true;
}

void CSegment::getXBounds(double& left, double& right, double& minX, double& maxX)
{
    const auto* pattern = dynamic_cast<const AAdvancedElement*>(getOwner());
    // A segment with a geometric reference in X, or one without a pattern, is measured by itself.
    // Otherwise the bounds are those of the whole pattern.
    const AAdvancedElement& measured =
        hasGeometricReferenceX() || pattern == nullptr ? static_cast<const AAdvancedElement&>(*this) : *pattern;
    const CElementExtent box = measured.getBoundingBox();
    left = box.getLeft();
    right = box.getRight();
    minX = measured.getMinX();
    maxX = measured.getMaxX();
}

// Tries three sources in order: the Y reference, then the measured length, then the extent operand
// made while processing. Once the segment is unlinked the last one is gone and the answer may be
// false.
bool CSegment::getHeight(double& height)
{
    if (m_refExtY) {
        return m_refExtY->getValue(height);
    }
    const COperandRef measured = findLink(Param::SEW_LMS_CURRENT_LENGTH);
    if (!hasOwnParameter(Param::SEW_SEGMENT_CHANGE) && measured) {
        const PARI::CParameterRef length = measured->getParameter();
        // A temporary value is a length really measured, so it is taken as it is. Without one the
        // height is estimated from the action steps: steps 2 and 3 at a scale of 0.5 give 2.5.
        if (length && !length->isNull(PARI::kLayerTemp, false)) {
            height = length->getValue()->getDouble();
            return true;
        }
        double sum = 0.0;
        sumActionY(sum);
        double factor = 1.0;
        const COperandRef scaler = getScalerY();
        height = scaler && scaler->getValue(factor) ? sum * factor : sum;
        return true;
    }
    return m_extentY && m_extentY->getValue(height);
}

bool CSegment::getWidth(double& width)
{
    if (!m_extentX) {
        return false;
    }
    // The operand works on a local value, so `width` keeps its old content when the operand yields
    // nothing.
    double value = getBoundingBox().getWidth();
    if (!m_extentX->getValue(value)) {
        return false;
    }
    width = value;
    return true;
}

// The extent is written even when the answer is false; it is then unscaled.
// `createLengthMeasurementLinks` counts on this.
bool CSegment::getScaledExtendY(double& extent)
{
    extent = static_cast<double>(getMovement().y - getAuxiliaryValue());
    COperandRef scaler = getScalerY();
    // A segment that has no scaler of its own uses the one of its pattern.
    if (!scaler && getOwner() != nullptr) {
        scaler = getOwner()->getScalerY();
    }
    if (!scaler) {
        return false;
    }
    double factor = 1.0;
    if (!scaler->getValue(factor)) {
        return false;
    }
    extent *= factor;
    return true;
}

bool CSegment::getScaledExtendY(double& extent, double step)
{
    const bool scaled = getScaledExtendY(extent);
    // Rounding also applies to an unscaled extent; a step of 0 or below switches it off.
    if (step > 0.0) {
        extent = roundToStepSegment(extent, step);
    }
    return scaled;
}

// Adds to what `sum` already holds, so the caller has to start it at 0.
void CSegment::sumActionY(double& sum) const
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* action = getChild(i);
        if (VXK_CHECK(action != nullptr, kCSegmentSource, 6000)) {
            sum += action->getY();
        }
    }
}

// --- References ---

void CSegment::initializeElement()
{
    // The operands take counted references to the segment for a moment: one
    // not held by anybody would be destroyed by them.
    if (!VXK_CHECK(getRefCount() > 0, kCSegmentSource, 3000)) {
        return;
    }
    const CElementRef self(this);
    // The references get the segment as their way into the tree.
    // `CReferencingOperation::setElement` takes only the root from it, so the segment need not be
    // the element referred to.
    for (const COperandRef* reference : {&m_refExtX, &m_refExtY, &m_refOffX}) {
        if (*reference) {
            (*reference)->setElement(self);
        }
    }
    if (m_refPropertyMap != nullptr) {
        m_refPropertyMap->setOwnerElement(self);
    }
}

// Builds the segment's address from its numbers. With `rooted` it also gets the element above the
// pattern as root; a segment that is not hung in that deep gets numbers without a root.
CElementPointer CSegment::makeOwnPointer(bool rooted)
{
    CElementPointer own;
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    getElementNumbers(pattern, segment, action);
    own.setNumbers(pattern, segment, action);
    AElement* owner = getOwner();
    if (rooted && owner != nullptr && owner->getOwner() != nullptr) {
        own.setRoot(owner->getOwner());
    }
    return own;
}

bool CSegment::findReferenceDependency(const CElementPointer& pointer, bool /*flag*/)
{
    // No root is needed because `translateReference` compares numbers only.
    const CElementPointer own = makeOwnPointer(false);
    bool depends = false;
    const auto ask = [&](const COperandRef& operand) {
        CElementPointer relocated;
        // The call stands before the `||`, so each operand is asked even after one has said yes.
        // The translated position is not used; only the answer counts.
        depends = operand->translateReference(pointer, own, relocated) || depends;
    };
    for (const COperandRef* reference : {&m_refOffX, &m_refExtX, &m_refExtY}) {
        if (*reference) {
            ask(*reference);
        }
    }
    if (m_refPropertyMap != nullptr) {
        const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
        for (const auto& [id, operand] : entries) {
            if (operand) {
                ask(operand);
            }
        }
    }
    return depends;
}

// Re-resolves the references after an edit at `pointer`. The two flags reach the operands as
// patterns moved and segments mirrored. One failure does not stop the rest: failures are traced
// and counted, and the result is true only when there were none.
bool CSegment::updateReverseReferences(const CElementPointer& pointer, bool first, bool second)
{
    const CElementPointer own = makeOwnPointer(true);
    std::int32_t failures = 0;
    const struct {
        const char* name;
        const COperandRef& operand;
    } references[] = {{"RefOffX", m_refOffX}, {"RefExtX", m_refExtX}, {"RefExtY", m_refExtY}};
    for (const auto& reference : references) {
        if (reference.operand && !reference.operand->resolveReferenceInformation(own, pointer, first, second)) {
            traceElementWarning(std::string("CSegment::updateReverseReferences: ") + reference.name + " not resolved" +
                                describeForMessage());
            ++failures;
        }
    }
    if (m_refPropertyMap != nullptr) {
        // The loop runs over a copy of the entries, so it does not depend on the map staying
        // unchanged while operands resolve.
        const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
        for (const auto& [id, operand] : entries) {
            // Mirrored segments matter only inside the tree that was edited; a reference into
            // another tree would otherwise be turned round wrongly.
            if (!operand || (second && operand->getElementPointer().getRoot() != pointer.getRoot())) {
                continue;
            }
            if (!operand->resolveReferenceInformation(own, pointer, first, second)) {
                traceElementInfo("CSegment::updateReverseReferences: reference property " + std::to_string(id) +
                                 " not resolved" + describeForMessage());
                ++failures;
            }
        }
    }
    return failures == 0;
}

// The opposite of `updateReverseReferences`: the operands rewrite their addresses from the
// elements they resolved earlier, so this has to follow a successful resolution.
bool CSegment::resolveReverseReferences()
{
    std::int32_t failures = 0;
    const auto resolve = [&](const COperandRef& operand, const std::string& name) {
        if (operand && !operand->resolveReverseReferenceInformation()) {
            traceElementWarning("CSegment::resolveReverseReferences: " + name + " not resolved" + describeForMessage());
            ++failures;
        }
    };
    resolve(m_refOffX, "RefOffX");
    resolve(m_refExtX, "RefExtX");
    resolve(m_refExtY, "RefExtY");
    if (m_refPropertyMap != nullptr) {
        const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
        for (const auto& [id, operand] : entries) {
            resolve(operand, "reference property " + std::to_string(id));
        }
    }
    return failures == 0;
}

bool CSegment::processExtentOperands()
{
    if (isCombinationMode()) {
        return true;
    }
    // With a geometric reference the width is that of the referenced element and is not computed
    // here.
    if (hasGeometricReferenceX()) {
        m_extentX = m_refExtX;
    } else {
        const float width = getMaxX() - getMinX();
        m_extentX = makeProduct(getScalerX(), makeConstantSegment(width));
    }
    const COperandRef measured = findLink(Param::SEW_LMS_CURRENT_LENGTH);
    // A measured length is used directly, because it already is a real length and needs no
    // scaling.
    if (measured) {
        m_extentY = measured;
    } else {
        m_extentY = makeProduct(getScalerY(), makeConstantSegment(getBoundingBox().getHeight()));
    }
    // The scaler must exist by now: `linkGeometry` makes it, or `linkScalerY` for a dynamic feed
    // range.
    if (getScalerY()) {
        m_scaledLengthY = makeProduct(getScalerY(), makeConstantSegment(getMovement().y));
    } else {
        traceElementError("CSegment::processExtentOperands: no Y scaler" + describeForMessage());
        assertionFailed(kCSegmentSource, 3341);
    }
    return true;
}

// Puts links of the referenced elements in place of the segment's own, so that a change there acts
// here too. Most ids need one control link; X scale, X offset and Y scale need a state link and a
// machine link and are handled in the second loop. The first link that cannot be found is reported
// and ends the work with false.
bool CSegment::processReferenceProperties()
{
    if (m_refPropertyMap == nullptr) {
        return true;
    }
    // The entries are stored under the ids of the properties they replace.
    const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
    for (const auto& [key, operand] : entries) {
        const auto id = static_cast<std::int32_t>(key);
        if (id == Param::SEW_SEGMENT_SCALE_X || id == Param::SEW_SEGMENT_SCALE_Y || id == Param::SEW_SEGMENT_OFFSET_X) {
            continue;
        }
        const COperandRef link = getRefControlLink(id);
        if (!link) {
            reportError(kErrorReferencedLinkMissing, id, std::string());
            return false;
        }
        // The old link has to go first, because `addLink` ignores an id that is already linked.
        removeLink(id);
        addLink(id, link);
    }
    if (isCombinationMode()) {
        return true;
    }
    // Each pair takes the secondary link under the property id and the control link under the
    // machine id from the same element, so that state and machine value belong together.
    for (const auto& [property, machineLink] : kReferencedScalePairs) {
        const COperandRef reference = getRefProperty(property);
        if (!reference) {
            continue;
        }
        // A reference read from a file may name an element that is not there.
        const CElementRef referenced = reference->getElement();
        if (!referenced) {
            reportError(kErrorReferencedLinkMissing, property, std::string());
            return false;
        }
        removeSecondaryLink(property);
        const COperandRef state = referenced->findSecondaryLink(property);
        if (!state) {
            reportError(kErrorReferencedLinkMissing, property, std::string());
            return false;
        }
        addSecondaryLink(property, state);
        removeLink(machineLink);
        const COperandRef control = referenced->findLink(machineLink);
        if (!control) {
            reportError(kErrorReferencedLinkMissing, machineLink, std::string());
            return false;
        }
        addLink(machineLink, control);
    }
    return true;
}

bool CSegment::releaseExtentOperands()
{
    m_extentY.reset();
    m_extentX.reset();
    return true;
}

bool CSegment::releaseReferenceProperties()
{
    // Only the segment's entries are removed; the referenced element keeps its links. The three
    // machine ids are named separately because the map knows them under their property ids.
    if (m_refPropertyMap != nullptr) {
        const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
        for (const auto& entry : entries) {
            removeLink(static_cast<std::int32_t>(entry.first));
        }
        for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X}) {
            removeLink(id);
        }
    }
    return true;
}

// `state` chooses the referenced element's secondary link in place of its control link. A segment
// without such a reference gets an empty link silently; a reference that leads to no element is
// reported.
COperandRef CSegment::findRefLink(std::int32_t id, bool state)
{
    const COperandRef reference = getRefProperty(id);
    if (!reference) {
        return {};
    }
    const CElementRef referenced = reference->getElement();
    if (!referenced) {
        reportError(kErrorReferencedOwnerMissing, id, std::string());
        return {};
    }
    return state ? referenced->findSecondaryLink(id) : referenced->findLink(id);
}

COperandRef CSegment::getRefControlLink(std::int32_t id)
{
    return findRefLink(id, false);
}

COperandRef CSegment::getRefStateLink(std::int32_t id)
{
    return findRefLink(id, true);
}

// --- Run-time links and scalers ---

void CSegment::observeInherited(const COperandRef& link)
{
    // An absent link is accepted, so that callers can pass on the result of a lookup unchecked.
    if (!link) {
        return;
    }
    link->addControlLinkObserver(this);
    for (const COperandRef& observed : m_observedInherited) {
        if (observed == link) {
            return;
        }
    }
    // The link is remembered so that the destructor can take the observer off again; the list
    // holds a link only once.
    m_observedInherited.push_back(link);
}

// Makes a parameter and a link to it in one step. `secondary` puts it among the state links, and
// `followed` makes the segment observe it, so that its changes can arrive in
// `onControlLinkChanged`.
void CSegment::linkNewParameter(std::int32_t id, float value, float min, float max, bool secondary, bool followed)
{
    const PARI::CParameterRef parameter = makeFloatParameter(id, value, min, max);
    const COperandRef link(new CControlLink(parameter));
    if (followed) {
        link->addControlLinkObserver(this);
    }
    if (secondary) {
        addSecondaryLink(id, link);
    } else {
        addLink(id, link);
    }
}

// Links the counter that limits the segment. A stitch amount, own or referenced, takes precedence,
// and the millimetre amount is then not linked; the millimetre amount must be the segment's own
// property.
void CSegment::createCounterControlLinks()
{
    const COperandRef mode = findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    const PARI::CParameterRef stitches = getPropertyOrReference(Param::SEW_STITCH_COUNTER_AMOUNT);
    if (stitches) {
        // A stitch count below 1 makes no sense as an amount, so the lower limit is set whatever
        // the property brought along.
        stitches->setMin(new PARI::CVariant(std::int32_t{1}));
        addLink(Param::SEW_STITCH_COUNTER_AMOUNT, COperandRef(new CControlLink(stitches)));
        // The link is looked up again because `addLink` keeps an earlier link under this id. The
        // observer has to sit on the one that is really in use.
        if (const COperandRef stored = findLink(Param::SEW_STITCH_COUNTER_AMOUNT)) {
            stored->addControlLinkObserver(this);
        }
        observeInherited(mode);
        return;
    }
    const PARI::CParameterRef millimetres = findOwnParameter(Param::SEW_MM_COUNTER_AMOUNT);
    if (millimetres) {
        addLink(Param::SEW_MM_COUNTER_AMOUNT, COperandRef(new CControlLink(millimetres)));
        observeInherited(mode);
        observeInherited(findInheritedLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH));
    }
}

// Makes the running counterpart of the counter: the stitch count starts at 1 and may go up to
// 9999, the millimetre count starts at 0.
void CSegment::createCounterStateLinks()
{
    if (getPropertyOrReference(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        const PARI::CParameterRef count(new PARI::CParameter(
            static_cast<std::uint16_t>(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP), new PARI::CVariant(std::int32_t{1}),
            new PARI::CVariant(std::int32_t{1}), new PARI::CVariant(std::int32_t{9999})));
        addSecondaryLink(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP, COperandRef(new CControlLink(count)));
        return;
    }
    if (hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT)) {
        linkNewParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP, 0.0F, -10000.0F, 10000.0F, true, false);
        observeInherited(findInheritedLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH));
    }
}

void CSegment::addDefaultProperty(std::int32_t id, float value, float min, float max)
{
    addOwnParameter(makeFloatParameter(id, value, min, max));
    reportWarning(kWarningDefaultPropertyAdded, id, describeForMessage());
}

void CSegment::createDefaultScaleProperties()
{
    const PARI::CParameterRef offset = getPropertyOrReference(Param::SEW_SEGMENT_OFFSET_X);
    const PARI::CParameterRef scaleX = getPropertyOrReference(Param::SEW_SEGMENT_SCALE_X);
    const PARI::CParameterRef scaleY = getPropertyOrReference(Param::SEW_SEGMENT_SCALE_Y);
    // Distortion links are wanted in combination mode as well, so they are made before that case
    // returns.
    for (const std::int32_t id : {Param::SEW_DISTORTION_X, Param::SEW_DISTORTION_Y}) {
        if (const PARI::CParameterRef distortion = findOwnParameter(id)) {
            addLink(id, COperandRef(new CControlLink(distortion)));
        }
    }
    if (isCombinationMode()) {
        return;
    }
    if (!hasGeometricReferenceX()) {
        // A missing offset starts where the pattern sits in the machine's range, or at 0 without a
        // pattern. The property must exist, because `createGeometryStateLinks` links only what it
        // finds and the X translator reads that link.
        if (!offset) {
            auto* pattern = dynamic_cast<CPattern*>(getOwner());
            const double position = pattern != nullptr ? pattern->getRelativePositionInMachineRange() : 0.0;
            addDefaultProperty(Param::SEW_SEGMENT_OFFSET_X, static_cast<float>(position), -1.0F, 1.0F);
        }
        if (!scaleX) {
            addDefaultProperty(Param::SEW_SEGMENT_SCALE_X, 1.0F, 0.0F, 100.0F);
        }
    }
    // Missing scales start at 1. The Y scale is left out when a dynamic feed range determines it.
    if (!hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE) && !scaleY) {
        addDefaultProperty(Param::SEW_SEGMENT_SCALE_Y, 1.0F, 0.0F, 100.0F);
    }
}

// Makes the links the machine side changes. The scales here run from 0 to 1 and are shares of a
// reference: the property value is the share times `m_scaleReferenceX` or `m_scaleReferenceY`. The
// accumulated length is needed in combination mode too and therefore comes first.
void CSegment::createGeometryControlLinks()
{
    linkNewParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 0.0F, -10000.0F, 10000.0F, false, false);
    if (isCombinationMode()) {
        return;
    }
    if (!hasGeometricReferenceX()) {
        linkNewParameter(Param::SEW_OFFSET_X, 0.0F, -1.0F, 1.0F, false, true);
        linkNewParameter(Param::SEW_SCALE_X, 1.0F, 0.0F, 1.0F, false, true);
    }
    // A dynamic feed range sets the Y scale itself.
    if (hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        linkNewParameter(Param::SEW_SCALE_Y, 0.5F, 0.5F, 0.5F, false, false);
    } else {
        linkNewParameter(Param::SEW_SCALE_Y, 1.0F, 0.0F, 1.0F, false, true);
    }
}

void CSegment::createGeometryStateLinks()
{
    if (isCombinationMode()) {
        return;
    }
    const PARI::CParameterRef scaleX = getPropertyOrReference(Param::SEW_SEGMENT_SCALE_X);
    const PARI::CParameterRef scaleY = getPropertyOrReference(Param::SEW_SEGMENT_SCALE_Y);
    const PARI::CParameterRef offset = getPropertyOrReference(Param::SEW_SEGMENT_OFFSET_X);
    if (!hasGeometricReferenceX()) {
        if (offset) {
            addSecondaryLink(Param::SEW_SEGMENT_OFFSET_X, COperandRef(new CControlLink(offset)));
        }
        if (scaleX) {
            // The X scale state works on a copy of the property. A change on the machine side
            // therefore has to reach the state and the property separately, which
            // `onScaleXChanged` does.
            addSecondaryLink(Param::SEW_SEGMENT_SCALE_X,
                             COperandRef(new CControlLink(PARI::CParameterRef(scaleX->clone()))));
        }
    }
    if (!hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE) && scaleY) {
        addSecondaryLink(Param::SEW_SEGMENT_SCALE_Y, COperandRef(new CControlLink(scaleY)));
    }
    for (const std::int32_t id : {Param::SEW_SCALE_X_RESTRICTION, Param::SEW_SCALE_Y_RESTRICTION}) {
        if (const PARI::CParameterRef restriction = findOwnParameter(id)) {
            addSecondaryLink(id, COperandRef(new CControlLink(restriction)));
        }
    }
}

void CSegment::createLengthMeasurementLinks()
{
    const PARI::CParameterRef length = findOwnParameter(Param::SEW_LMS_CURRENT_LENGTH);
    if (hasValueSegment(length)) {
        // A length that has a value is started with the extent expected from the geometry, over a
        // default of 0. `linkGeometry` must have run before, since the Y scaler takes part in
        // this; without a scaler the unscaled extent is used.
        length->setDefault(new PARI::CVariant(0.0F));
        double extent = 0.0;
        getScaledExtendY(extent);
        length->setFloat(static_cast<float>(extent));
    }
    if (length) {
        linkNewParameter(Param::SEW_LMS_CORRECTION, 0.0F, -1000.0F, 1000.0F, false, false);
        const COperandRef link(new CControlLink(length));
        link->addControlLinkObserver(this);
        addLink(Param::SEW_LMS_CURRENT_LENGTH, link);
    }
    if (const PARI::CParameterRef range = findOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        addLink(Param::SEW_DYNAMIC_FEED_RANGE, COperandRef(new CControlLink(range)));
        // A new length-control mode moves the range's step (`onLengthControlModeChanged`).
        observeInherited(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE));
    }
}

// Multiplies the segment's X scale by -1 for each mirror that is on, and by the pattern's zoom.
// Two mirrors cancel out: 0.8 with segment and pattern mirrored is 0.8 * -1 * -1 = 0.8. Only links
// present at this moment are built in, so it has to run after the links exist.
void CSegment::createScalerX()
{
    COperandRef scaler(new CLinkingOperation(findSecondaryLink(Param::SEW_SEGMENT_SCALE_X)));
    const COperandRef mirrors[] = {findLink(Param::SEW_SEGMENT_MIRROR_HORIZONTAL),
                                   findInheritedLink(Param::SEW_PATTERN_MIRROR_HORIZONTAL),
                                   findInheritedLink(Param::SEW_COMBINATION_MIRROR_HORIZONTAL)};
    for (const COperandRef& mirror : mirrors) {
        if (mirror) {
            scaler = makeProduct(scaler, makeMirrorFactor(mirror));
        }
    }
    if (getOwner() != nullptr) {
        if (const COperandRef zoom = getOwner()->findLink(Param::SEW_ZOOM_X)) {
            scaler = makeProduct(scaler, zoom);
        }
    }
    setScalerX(scaler);
}

void CSegment::createScalerY()
{
    const COperandRef scale = findSecondaryLink(Param::SEW_SEGMENT_SCALE_Y);
    // Without a scale link the segment is sewn at its natural length, so that reversing still has
    // a factor to work on.
    COperandRef scaler = scale ? COperandRef(new CLinkingOperation(scale)) : makeConstantSegment(1.0);
    const COperandRef temporary = findInheritedLink(Param::SEW_TEMPORARY_REVERSE_Y);
    // A reverse link is built in only if this segment permits it; otherwise the link may change
    // without effect here.
    if (temporary && isReverseYAllowed(Param::SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED)) {
        scaler = makeProduct(scaler, makeMirrorFactor(temporary));
    }
    const COperandRef permanent = findInheritedLink(Param::SEW_PERMANENT_REVERSE_Y);
    if (permanent && isReverseYAllowed(Param::SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED)) {
        scaler = makeProduct(scaler, makeMirrorFactor(permanent));
    }
    setScalerY(scaler);
}

void CSegment::createTranslatorX()
{
    setTranslatorX(COperandRef(new CLinkingOperation(findSecondaryLink(Param::SEW_SEGMENT_OFFSET_X))));
}

// Counts down the programming sequences still to be done and tells whether this was the last one:
// 2 becomes 1 and answers false, 1 becomes 0 and answers true. A missing value counts as 0; a
// missing link answers false and changes nothing.
bool CSegment::decrementProgrammingSequences()
{
    const COperandRef link = findInheritedLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    const PARI::CParameterRef sequences = link ? link->getParameter() : PARI::CParameterRef();
    if (!sequences) {
        return false;
    }
    const std::int32_t count = sequences->hasNumericValue() ? sequences->getValue()->getLong() : 0;
    sequences->setLong(count - 1);
    // The value was set on the parameter directly, so the link has to be told to inform its
    // observers.
    link->notify();
    return count < 2;
}

void CSegment::checkProgrammingSequences()
{
    const COperandRef link = findInheritedLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    const PARI::CParameterRef sequences = link ? link->getParameter() : PARI::CParameterRef();
    if (sequences && sequences->hasNumericValue() && sequences->getValue()->getLong() <= 0) {
        notifyRecordingFinished();
    }
}

// --- Checks ---

bool CSegment::checkValueRanges()
{
    // The later checks stand before `&& valid`, so they still run and report when an earlier one
    // has failed. Only too few actions end the check at once, as the rest relies on real geometry.
    bool valid = AAdvancedElement::checkValueRanges();
    if (getChildCount() < 2) {
        reportError(kErrorSegmentActionCount, describeForMessage());
        return false;
    }
    if (hasOwnParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING)) {
        valid = requireProperty(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING,
                                Param::SEW_PATTERN_ORIENTATION_ANGLE, true) &&
                valid;
    }
    const PARI::CParameterRef style = findOwnParameter(Param::SEW_ELONGATION_STYLE);
    if (hasValueSegment(style) && style->getValue()->getLong() == 1) {
        valid = checkSatinCharacteristic() && valid;
    }
    return valid;
}

// More than a question: on a consistent segment it also pushes the current scales and the offset
// to the control links.
bool CSegment::isValid()
{
    if (isConsistent()) {
        return pushScalesToLinks() && pushOffsetToLink();
    }
    reportError(kErrorNotProcessed, " ElementName = Segment,  " + describeForMessage());
    return false;
}

bool CSegment::checkSatinCharacteristic()
{
    return CSegmentChecks(*this).checkSatinCharacteristic();
}

bool CSegment::getDirectionAngle(double x, double y, double& angle)
{
    return CSegmentChecks::getDirectionAngle(x, y, angle);
}

bool CSegment::checkScaleLimitsX()
{
    return CSegmentChecks(*this).checkScaleLimitsX();
}

bool CSegment::checkScaleLimitsY()
{
    return CSegmentChecks(*this).checkScaleLimitsY();
}

bool CSegment::checkScaleTargets()
{
    return CSegmentChecks(*this).checkScaleTargets();
}

// --- Repeat control ---

void CSegment::createRepeatCondition()
{
    CRepeatConditionRef condition;
    // If no condition is found, the one set before stays in place.
    if (CSegmentRepeatControl(*this).findRepeatCondition(condition)) {
        setRepeatCondition(condition);
    }
}

std::uint32_t CSegment::getRepeatCountSnapshot(double& ratio)
{
    return CSegmentRepeatControl(*this).getRepeatCountSnapshot(ratio);
}

std::int32_t CSegment::getRepeatCountSnapshot()
{
    double ratio = 0.0;
    return static_cast<std::int32_t>(getRepeatCountSnapshot(ratio));
}

std::uint32_t CSegment::getLmsRepeatCountSnapshot(double& ratio)
{
    return CSegmentRepeatControl(*this).getLmsRepeatCountSnapshot(ratio);
}

// --- Processing ---

bool CSegment::linkAll()
{
    // The check comes first because the steps below rely on at least two actions.
    if (!checkValueRanges()) {
        return false;
    }
    // The pattern measured its segments along its layout already; a segment
    // processed on its own measures itself from 0.
    float runningX = 0.0F;
    if (!computeExtents(runningX)) {
        return false;
    }
    // Its answer does not count: a missing property is added with a warning.
    createDefaultScaleProperties();
    // The chain stops at the first failure, and its order matters. `linkGeometry` makes the Y
    // scaler that the length measurement reads; `linkLengthMeasurement` makes the feed range link
    // that `linkScalerY` looks for; the extent operands need the finished scaler. The link id sets
    // are computed last, so that they cover the links made before.
    return linkGeometry() && linkElongation() && linkLengthMeasurement() && linkCounters() && linkScalerY() &&
           linkTapering() && linkRepeatControl() && linkBreakAtEnd() && linkMaxSpeed() && linkBalance() &&
           linkThreadTension() && processExtentOperands() && linkSelectiveBalance() && linkTemporaryReverseLock() &&
           linkPresserFootPressure() && linkUpperBalance() && linkRemainingParameters() && linkTripleStitch() &&
           computeAllLinkIdSets();
}

// Takes down what linking built. The call stands before `&& all` in each line, so one step that
// fails does not keep the others from running.
bool CSegment::unlinkAll()
{
    bool all = unlinkElongation();
    all = unlinkGeometry() && all;
    all = unlinkRepeatControl() && all;
    all = unlinkCounters() && all;
    all = unlinkLengthMeasurement() && all;
    all = unlinkBreakAtEnd() && all;
    all = unlinkMaxSpeed() && all;
    all = unlinkBalance() && all;
    all = unlinkThreadTension() && all;
    all = releaseExtentOperands() && all;
    all = unlinkSelectiveBalance() && all;
    all = releaseReferenceProperties() && all;
    all = unlinkTemporaryReverseLock() && all;
    all = unlinkTapering() && all;
    all = unlinkDedicatedPresserFootPressure() && all;
    all = unlinkUpperBalance() && all;
    all = unlinkTripleStitch() && all;
    // The own properties linked last go with their registrations, so that
    // the next processing registers them once.
    all = unlinkRemainingParameters() && all;
    all = clearLinkIdSets() && all;
    return all;
}

bool CSegment::postProcess()
{
    // References go first: they exchange the secondary scale link, and `createScalerX` builds that
    // link into its operand.
    if (!processReferenceProperties()) {
        return false;
    }
    if (isCombinationMode()) {
        return true;
    }
    createScalerX();
    observeInherited(findInheritedSecondaryLink(Param::SEW_RANGE_SEWABLE));
    return true;
}

bool CSegment::linkGeometry()
{
    // With a geometric reference in X the segment's own mirrors are not linked.
    if (!hasGeometricReferenceX()) {
        for (const std::int32_t id : {Param::SEW_SEGMENT_MIRROR_HORIZONTAL, Param::SEW_SEGMENT_MIRROR_VERTICAL}) {
            linkParameter(findOwnParameter(id), false);
        }
    }
    createGeometryStateLinks();
    createGeometryControlLinks();
    if (isCombinationMode()) {
        return true;
    }
    // Suppressing the local scale replaces the scalers and the translator by constants, so later
    // changes of scale or offset do not move this segment.
    if (hasOwnParameter(Param::SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y)) {
        setScalerX(makeConstantSegment(1.0));
        setScalerY(makeConstantSegment(1.0));
        setTranslatorX(makeConstantSegment(0.0));
        return true;
    }
    if (!checkScaleTargets()) {
        return false;
    }
    observeInherited(findInheritedSecondaryLink(Param::SEW_RANGE_SEWABLE));
    // Limits are checked before the values are copied, so values of a segment that fails do not
    // reach the machine links.
    if (!checkScaleLimitsX() || !checkScaleLimitsY()) {
        return false;
    }
    copyScalesToLinks();
    if (!hasGeometricReferenceX()) {
        copyOffsetToLink();
        createTranslatorX();
    } else if (!hasFullReferenceX()) {
        return false;
    }
    // With a dynamic feed range the Y scaler is left to `linkScalerY`, which runs later in
    // `linkAll`.
    if (!hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        createScalerY();
    }
    return true;
}

bool CSegment::linkLengthMeasurement()
{
    createLengthMeasurementLinks();
    return true;
}

bool CSegment::linkCounters()
{
    createCounterControlLinks();
    createCounterStateLinks();
    return true;
}

bool CSegment::linkScalerY()
{
    if (!hasLmsParameter() && !hasMmCounterParameter() && hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        reportWarning(kWarningInvalidPropertyIgnored, Param::SEW_DYNAMIC_FEED_RANGE,
                      "\r\n --> this property needs " +
                          std::string(PARI::CParamInfo::getName(Param::SEW_LMS_IS_ACTIVE)) + "\r\n" +
                          describeForMessage());
    }
    const COperandRef range = findLink(Param::SEW_DYNAMIC_FEED_RANGE);
    if (!range) {
        return true;
    }
    const double movementY = getMovement().y;
    // The limits are divided by this length below, so a segment with practically no movement in Y
    // is refused.
    if (std::fabs(movementY) < 0.00001) {
        reportError(kErrorSegmentGeometryY, Param::SEW_DYNAMIC_FEED_RANGE, describeForMessage());
        return false;
    }
    const PARI::CParameterRef parameter = range->getParameter();
    const double length = std::fabs(movementY);
    // The range is given as lengths and turned into factors: for a movement of 20 a range of 10 to
    // 30 becomes 0.5 to 1.5. The length is taken without sign, so the factors do not reverse the
    // direction.
    const double smallest = parameter ? limitOfSegment(parameter->getMin(), 0.0) / length : 0.0;
    const double largest = parameter ? limitOfSegment(parameter->getMax(), 0.0) / length : 0.0;
    // The largest step while the length is sewn live in length-control
    // mode 1, the smallest in snapshot mode and every other mode.
    const COperandRef live(new CProductOperation(
        COperandRef(new CEqualOperation(linkingOf(findInheritedSecondaryLink(Param::SEW_SNAPSHOT_MODE)),
                                        makeConstantSegment(0.0))),
        COperandRef(new CEqualOperation(linkingOf(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE)),
                                        makeConstantSegment(1.0)))));
    setScalerY(
        COperandRef(new CConditionalOperation(live, makeConstantSegment(largest), makeConstantSegment(smallest))));
    return true;
}

// Applies only when the pattern has the tapering property. Missing angle and center line get
// defaults here, so that `updateTaperingAngle` and `updateTaperingCenterLine` find a link to write
// to.
bool CSegment::linkTapering()
{
    const AElement* pattern = getOwner();
    if (pattern == nullptr || !pattern->hasOwnParameter(Param::SEW_TAPERING_IS_ACTIVE)) {
        return true;
    }
    linkParameter(findOwnParameter(Param::SEW_SEGMENT_LENGTH), false);
    PARI::CParameterRef angle = findOwnParameter(Param::SEW_SEGMENT_TAPERING_ANGLE);
    if (!angle) {
        // The third segment of a tapered pattern runs back.
        const float start = indexInOwner() == 2 ? -45.0F : 45.0F;
        angle = makeFloatParameter(Param::SEW_SEGMENT_TAPERING_ANGLE, start, -90.0F, 90.0F);
    }
    linkParameter(angle, false);
    PARI::CParameterRef centerLine = findOwnParameter(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION);
    if (!centerLine) {
        centerLine = makeFloatParameter(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION, 0.0F, -1.0F, 1.0F);
    }
    linkParameter(centerLine, false);
    return true;
}

// Starts the remainder one below the count, since one repetition is the one being sewn: a count of
// 5 gives 4, and 0 stays 0. The upper limit is that of the count.
void CSegment::linkRepeatRemainder(const PARI::CParameterRef& count)
{
    const PARI::CVariant* value = count->getValue();
    const std::int32_t repeats = value != nullptr && !value->isNull() ? value->getLong() : 0;
    const std::int32_t remainder = repeats > 0 ? repeats - 1 : repeats;
    const PARI::CVariant* max = count->getMax();
    const PARI::CParameterRef parameter(new PARI::CParameter(
        static_cast<std::uint16_t>(Param::SEW_SEGMENT_REPEAT_REMAINDER), new PARI::CVariant(remainder),
        new PARI::CVariant(std::int32_t{0}), max != nullptr ? max->clone() : nullptr));
    addSecondaryLink(Param::SEW_SEGMENT_REPEAT_REMAINDER, COperandRef(new CControlLink(parameter)));
    // The copy keeps the count as it is now; `onRepeatCountChanged` needs it to tell by how much
    // the count has moved.
    m_repeatCountCopy = PARI::CParameterRef(count->clone());
}

// Distinguishes three cases: change and count together, change alone, and count alone. A count
// alone is ignored under manual length control, and a change alone gets no remainder.
bool CSegment::linkRepeatControl()
{
    const PARI::CParameterRef change = findOwnParameter(Param::SEW_SEGMENT_CHANGE);
    const PARI::CParameterRef count = findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    if (change) {
        linkParameter(change, false, true);
    }
    if (change && count) {
        linkParameter(count, false, true);
        linkRepeatRemainder(count);
    } else if (change) {
        if (hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH)) {
            const COperandRef lengthMeasured(new CEqualOperation(
                linkingOf(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE)), makeConstantSegment(5.0)));
            // Nonzero only when the length is followed live: it is 0 in snapshot mode, otherwise
            // it tells whether the length-control mode is 5. `needsFillGapYForLms` and
            // `onLmsLengthChanged` read it with a threshold of 0.1.
            m_lmsLengthLink =
                COperandRef(new CConditionalOperation(linkingOf(findInheritedSecondaryLink(Param::SEW_SNAPSHOT_MODE)),
                                                      makeConstantSegment(0.0), lengthMeasured));
        }
    } else if (count && !isManualLengthControl()) {
        linkParameter(count, false, true);
        linkRepeatRemainder(count);
    }
    // The condition is made after the links above. The same condition then also serves as the
    // remainder condition.
    createRepeatCondition();
    setRemainderRepeatCondition(CRepeatConditionRef(getMyRepeatCondition()));
    return true;
}

// Links the selective balance property and warns when it can have no effect. Both warnings only
// inform; processing goes on.
void CSegment::checkSelectiveBalance(std::int32_t selectiveId, std::int32_t balanceId, std::int32_t actionId,
                                     const char* balanceName)
{
    const PARI::CParameterRef selective = findOwnParameter(selectiveId);
    if (!selective) {
        return;
    }
    linkParameter(selective, true);
    AElement* pattern = getOwner();
    // The balance value may sit on the segment, on a reference or on the pattern; one of them is
    // enough.
    if (!hasPropertyOrRefProperty(balanceId) && (pattern == nullptr || !pattern->hasOwnParameter(balanceId))) {
        reportWarning(kWarningNeedsCollaborationProperty, selectiveId,
                      describeForMessage() +
                          "\r\nReason: Segment has selective balance but there is no balance property (" + balanceName +
                          ") to adjust the balance value.\r\n");
    }
    if (pattern != nullptr) {
        // Searches the pattern for something that can take up the balance. Either a segment
        // without selective balance or a single action marked for it settles the matter, and no
        // warning is given.
        for (std::int32_t i = 0; i < pattern->getChildCount(); ++i) {
            const AElement* segment = pattern->getChild(i);
            if (!segment->hasOwnParameter(selectiveId)) {
                // A segment without selective balance balances the others.
                return;
            }
            for (std::int32_t k = 0; k < segment->getChildCount(); ++k) {
                if (segment->getChild(k)->hasOwnParameter(actionId)) {
                    return;
                }
            }
        }
    }
    reportWarning(kWarningNeedsCollaborationProperty, selectiveId,
                  describeForMessage() +
                      "\r\nReason: Segment has selective balance and needs at least one action in this or in an "
                      "other segment which can be balanced.\r\n");
}

bool CSegment::linkSelectiveBalance()
{
    checkSelectiveBalance(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_X, Param::SEW_BALANCE_X,
                          Param::SEW_ACTION_HAS_TO_BE_X_BALANCED, "SEW_BALANCE_X");
    checkSelectiveBalance(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y, Param::SEW_BALANCE_Y,
                          Param::SEW_ACTION_HAS_TO_BE_Y_BALANCED, "SEW_BALANCE_Y");
    return true;
}

bool CSegment::linkTripleStitch()
{
    linkParameter(findOwnParameter(Param::SEW_SUPPRESS_TRIPLE_STITCH), true);
    return true;
}

// Looks the link up again by id, from the segment's present place in the tree, and also strikes it
// from the list so that the destructor does not touch it again.
void CSegment::stopObservingInherited(std::int32_t id)
{
    const COperandRef link = findInheritedLink(id);
    if (!link) {
        return;
    }
    link->removeControlLinkObserver(this);
    std::erase(m_observedInherited, link);
}

bool CSegment::unlinkGeometry()
{
    for (const std::int32_t id :
         {Param::SEW_SEGMENT_ACCUMULATED_LENGTH, Param::SEW_SCALE_X, Param::SEW_SCALE_Y, Param::SEW_OFFSET_X}) {
        removeLink(id);
    }
    for (const std::int32_t id :
         {Param::SEW_SEGMENT_SCALE_X, Param::SEW_SCALE_X_RESTRICTION, Param::SEW_SEGMENT_SCALE_Y,
          Param::SEW_SCALE_Y_RESTRICTION, Param::SEW_SEGMENT_OFFSET_X}) {
        removeSecondaryLink(id);
    }
    removeLink(Param::SEW_SEGMENT_MIRROR_HORIZONTAL);
    removeLink(Param::SEW_SEGMENT_MIRROR_VERTICAL);
    for (const std::int32_t id :
         {Param::SEW_MACHINE_RANGE_X, Param::SEW_RESTRICTED_RANGE_X, Param::SEW_MACHINE_RANGE_Y}) {
        stopObservingInherited(id);
    }
    return true;
}

bool CSegment::unlinkRepeatControl()
{
    removeLink(Param::SEW_SEGMENT_CHANGE);
    removeLink(Param::SEW_SEGMENT_REPEAT_COUNT);
    removeSecondaryLink(Param::SEW_SEGMENT_REPEAT_REMAINDER);
    setRepeatCondition({});
    setRemainderRepeatCondition({});
    return true;
}

bool CSegment::unlinkCounters()
{
    removeLink(Param::SEW_STITCH_COUNTER_AMOUNT);
    removeSecondaryLink(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
    return true;
}

bool CSegment::unlinkLengthMeasurement()
{
    removeLink(Param::SEW_LMS_CURRENT_LENGTH);
    removeLink(Param::SEW_LMS_CORRECTION);
    removeLink(Param::SEW_DYNAMIC_FEED_RANGE);
    stopObservingInherited(Param::SEW_LENGTH_CONTROL_MODE);
    // This operand is made in `linkRepeatControl`, but it belongs to the length measurement and
    // goes with it.
    m_lmsLengthLink.reset();
    return true;
}

bool CSegment::unlinkSelectiveBalance()
{
    removeSecondaryLink(Param::SEW_SEGMENT_HAS_SELECTIVE_BALANCE_Y);
    return true;
}

bool CSegment::unlinkTapering()
{
    for (const std::int32_t id : {Param::SEW_SEGMENT_LENGTH, Param::SEW_SEGMENT_TAPERING_ANGLE,
                                  Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION}) {
        removeLink(id);
    }
    return true;
}

bool CSegment::unlinkTripleStitch()
{
    removeSecondaryLink(Param::SEW_SUPPRESS_TRIPLE_STITCH);
    return true;
}

// --- Scales and offset on the machine's links ---

void CSegment::copyScalesToLinks()
{
    if (isCombinationMode()) {
        return;
    }
    // Each layer the property holds, divided by the reference, into the same layer.
    const auto copyLayers = [](const PARI::CParameter& source, PARI::CParameter& target, double reference,
                               std::initializer_list<PARI::EParamLayer> layers) {
        for (const PARI::EParamLayer layer : layers) {
            const PARI::CVariant* value = source.getValue(layer, false);
            if (value == nullptr || value->isNull()) {
                continue;
            }
            auto* scaled = new PARI::CVariant(static_cast<float>(value->getDouble() / reference));
            if (layer == PARI::kLayerTemp) {
                target.setValue(scaled);
            } else if (layer == PARI::kLayerUser) {
                target.setUserValue(scaled);
            } else {
                target.setDefault(scaled);
            }
        }
    };
    if (!hasGeometricReferenceX()) {
        const PARI::CParameterRef scale = getPropertyOrReference(Param::SEW_SEGMENT_SCALE_X);
        const PARI::CParameterRef target = findLinkParameter(Param::SEW_SCALE_X);
        // A reference of 0 would mean a division by zero, so the link then keeps its initial
        // value.
        if (scale && target && m_scaleReferenceX != 0.0) {
            copyLayers(*scale, *target, m_scaleReferenceX, {PARI::kLayerTemp, PARI::kLayerUser, PARI::kLayerDefault});
        }
    }
    // Not for a dynamic feed range, which sets the scale itself, nor for a referenced Y scale,
    // whose link belongs to another element.
    if (!hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE) && !hasRefProperty(Param::SEW_SEGMENT_SCALE_Y)) {
        const PARI::CParameterRef scale = findOwnParameter(Param::SEW_SEGMENT_SCALE_Y);
        const PARI::CParameterRef target = findLinkParameter(Param::SEW_SCALE_Y);
        if (scale && target && m_scaleReferenceY != 0.0) {
            copyLayers(*scale, *target, m_scaleReferenceY, {PARI::kLayerDefault, PARI::kLayerUser, PARI::kLayerTemp});
        }
    }
}

// Copies the offset to the machine link layer by layer. Unlike the scales it needs no reference,
// since property and link use the same range.
void CSegment::copyOffsetToLink()
{
    if (isCombinationMode() || hasGeometricReferenceX()) {
        return;
    }
    const PARI::CParameterRef source = getPropertyOrReference(Param::SEW_SEGMENT_OFFSET_X);
    if (!source) {
        assertionFailed(kCSegmentSource, 6766);
        return;
    }
    const PARI::CParameterRef target = findLinkParameter(Param::SEW_OFFSET_X);
    if (!target) {
        assertionFailed(kCSegmentSource, 6769);
        return;
    }
    for (const PARI::EParamLayer layer : {PARI::kLayerTemp, PARI::kLayerUser, PARI::kLayerDefault}) {
        const PARI::CVariant* value = source->getValue(layer, false);
        if (value == nullptr || value->isNull()) {
            continue;
        }
        if (layer == PARI::kLayerTemp) {
            // The target gets its own variant, so later changes of one parameter do not reach the
            // other.
            target->setValue(value->clone());
        } else if (layer == PARI::kLayerUser) {
            target->setUserValue(value->clone());
        } else {
            target->setDefault(value->clone());
        }
    }
}

// Writes the effective scales of the state links, divided by their references, to the machine
// links. In contrast to `copyScalesToLinks` it does not copy the layers but only the value in
// force.
bool CSegment::pushScalesToLinks()
{
    if (isCombinationMode()) {
        return true;
    }
    double value = 0.0;
    const COperandRef stateY = findSecondaryLink(Param::SEW_SEGMENT_SCALE_Y);
    const PARI::CParameterRef targetY = findLinkParameter(Param::SEW_SCALE_Y);
    if (!hasRefProperty(Param::SEW_SEGMENT_SCALE_Y) && stateY && targetY && stateY->getValue(value) &&
        m_scaleReferenceY != 0.0) {
        // Divides by the reference, the inverse of `onScaleYChanged`, which multiplies by it.
        targetY->setFloat(static_cast<float>(value / m_scaleReferenceY));
    }
    const COperandRef stateX = findSecondaryLink(Param::SEW_SEGMENT_SCALE_X);
    const PARI::CParameterRef targetX = findLinkParameter(Param::SEW_SCALE_X);
    if (!hasGeometricReferenceX() && stateX && targetX && stateX->getValue(value) && m_scaleReferenceX != 0.0) {
        const double scaled = value / m_scaleReferenceX;
        // A value the link already has is not made a temporary one.
        const bool same = !targetX->hasLayer(PARI::kLayerTemp) && hasValueSegment(targetX) &&
                          std::fabs(targetX->getValue()->getDouble() - scaled) < 0.001;
        if (!same) {
            targetX->setFloat(static_cast<float>(scaled));
        }
    }
    return true;
}

bool CSegment::pushOffsetToLink()
{
    if (isCombinationMode() || hasGeometricReferenceX()) {
        return true;
    }
    const PARI::CParameterRef source = getPropertyOrReference(Param::SEW_SEGMENT_OFFSET_X);
    const PARI::CParameterRef target = findLinkParameter(Param::SEW_OFFSET_X);
    // An offset without a value leaves the link as it is.
    if (hasValueSegment(source) && target) {
        target->setFloat(source->getValue()->getFloat());
    }
    return true;
}

// --- Questions while sewing ---

bool CSegment::needsFillGapY(double& gap, bool flag)
{
    // A millimetre counter decides by counted length, anything else by the distance to the
    // reference length.
    return hasMmCounterParameter() ? needsFillGapYForMmCounter(gap, flag) : needsFillGapYForLms(gap, flag);
}

bool CSegment::needsFillGapYForLms(double& gap, bool flag)
{
    if (flag) {
        return false;
    }
    double live = 0.0;
    if (m_lmsLengthLink && !m_lmsLengthLink->getValue(live)) {
        return false;
    }
    // While the length is followed live no gap is filled; the threshold of 0.1 only separates 0
    // from 1.
    if (!hasLmsParameter() || live > 0.1) {
        return false;
    }
    const PARI::CParameterRef current = findOwnParameter(Param::SEW_LMS_CURRENT_LENGTH);
    const double measured = hasValueSegment(current) ? current->getValue()->getDouble() : 0.0;
    double target = 0.0;
    // Without a Y reference there is no length to reach and so no gap.
    if (m_refExtY && m_refExtY->getValue(target)) {
        return needsFillGapYForLmsReference(gap, false, target, measured);
    }
    return false;
}

// Shortens the next step `gap` so that the segment ends just past `target`. `gap` is both input,
// the planned step, and output; true means that this method replaced it. Target, measured length
// and gap carry the sign of the sewing direction.
bool CSegment::needsFillGapYForLmsReference(double& gap, bool flag, double target, double measured)
{
    if (flag) {
        return false;
    }
    // Only a processed measured segment has a Y scaler and a correction link.
    double factor = 0.0;
    const COperandRef scaler = getScalerY();
    const COperandRef correctionLink = findLink(Param::SEW_LMS_CORRECTION);
    if (!scaler || !correctionLink || !scaler->getValue(factor)) {
        return false;
    }
    const double direction = factor * getMovement().y;
    double step = 0.2;
    double margin = 0.1;
    // For backward sewing step and margin change sign, so the same sums work with the comparisons
    // turned round.
    if (direction < 0.0) {
        step = -step;
        margin = -margin;
    }
    double correction = 0.0;
    if (!correctionLink->getValue(correction)) {
        correction = 0.0;
    }
    // A target of practically 0 means that there is nothing to reach.
    if (std::fabs(target) < 1e-13) {
        return false;
    }
    // The margin makes the position count as slightly short of where it is, so that the target is
    // really passed.
    const double reached = measured + correction - margin;
    bool changed = false;
    if (direction >= 0.0) {
        if (reached > target) {
            gap = step;
            changed = true;
        } else if (gap > target - reached) {
            // With target 10, measured 9 and no correction, `reached` is 8.9 and 1.1 is left. A
            // planned step of 2.5 is too long and becomes 1.1 + 0.2 = 1.3; a step of 1 would stay.
            // Had 10.5 been measured, the target would be behind and the branch above would give
            // 0.2.
            gap = target - reached + step;
            changed = true;
        }
    } else {
        if (reached < target) {
            gap = step;
            changed = true;
        } else if (gap < target - reached) {
            gap = target - reached + step;
            changed = true;
        }
    }
    const PARI::CParameterRef range = findLinkParameter(Param::SEW_DYNAMIC_FEED_RANGE);
    // The step must also be possible for the feed, so it is brought into the range: with a
    // smallest step of 0.5 a gap of 0.2 becomes 0.5. Without an upper limit the gap itself serves
    // as limit.
    if (hasValueSegment(range)) {
        const double sign = gap < 0.0 ? -1.0 : 1.0;
        const double minimum = limitOfSegment(range->getMin(), 0.0);
        const double maximum = limitOfSegment(range->getMax(), std::fabs(gap));
        if (std::fabs(minimum) > std::fabs(gap)) {
            gap = sign * minimum;
        }
        if (std::fabs(gap) > std::fabs(maximum)) {
            gap = sign * maximum;
        }
    }
    return changed;
}

bool CSegment::needsFillGapYForMmCounter(double& gap, bool /*flag*/)
{
    const AElement* pattern = getOwner();
    const COperandRef active = pattern != nullptr ? pattern->findLink(Param::SEW_MM_COUNTER_IS_ACTIVE) : COperandRef();
    double isActive = 0.0;
    // Only while the pattern's counter link says it is not counting itself.
    if (!active || !active->getValue(isActive) || isActive != 0.0) {
        return false;
    }
    double amount = 0.0;
    if (const COperandRef link = findLink(Param::SEW_MM_COUNTER_AMOUNT)) {
        link->getValue(amount);
    }
    double accumulated = 0.0;
    if (const COperandRef link = findLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH)) {
        link->getValue(accumulated);
    }
    // The planned step would overshoot the amount. With amount 100, 98.5 counted and a step of 3
    // the gap becomes 1.51; the extra 0.01 takes the count just past the amount, so that rounding
    // cannot leave it short.
    if (gap > amount - accumulated) {
        gap = amount - accumulated + 0.01;
        return true;
    }
    return false;
}

float CSegment::safeMeasuredLength()
{
    const PARI::CParameterRef measured = findLinkParameter(Param::SEW_LMS_CURRENT_LENGTH);
    // Only a temporary value counts as measured. Without one, and without a reference or a cutting
    // space below, the answer is 0 and nothing is written.
    if (!measured || !measured->hasLayer(PARI::kLayerTemp)) {
        return 0.0F;
    }
    const float current = measured->getValue(PARI::kLayerTemp, false)->getFloat();
    const COperandRef spaceLink = findInheritedLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH);
    const PARI::CParameterRef space = spaceLink ? spaceLink->getParameter() : PARI::CParameterRef();
    if (!m_refExtY || !hasValueSegment(space)) {
        return 0.0F;
    }
    double reference = 0.0;
    if (!m_refExtY->getValue(reference)) {
        reference = 0.0;
    }
    double offset = space->getValue()->getDouble() - reference;
    if (!isCurrentSegment()) {
        offset = m_measuredOffsetY;
    }
    m_measuredOffsetY = offset;
    const float result = static_cast<float>(offset + current);
    traceElementInfo("CSegment::safeMeasuredLength: current " + std::to_string(current) + ", reference " +
                     std::to_string(reference) + ", offset " + std::to_string(offset) + ", result " +
                     std::to_string(result));
    space->setFloat(result);
    // The parameter belongs to an ancestor and was set directly, so the change is also published.
    if (IParameterNotifier* notifier = getParameterNotifier()) {
        notifier->publishParameter(*space, true, true, -1, -1, -1, 2, 1);
    }
    return result;
}

// False only when the segment has no length property. True therefore does not mean that a shift
// took place, which also needs mode 5 and a cutting space with a value.
bool CSegment::shiftCuttingSpaceLength()
{
    if (!hasOwnParameter(Param::SEW_LMS_CURRENT_LENGTH)) {
        return false;
    }
    const COperandRef mode = findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    double modeValue = 0.0;
    const COperandRef spaceLink = findInheritedLink(Param::SEW_PATTERN_CUTTING_SPACE_LENGTH);
    const PARI::CParameterRef space = spaceLink ? spaceLink->getParameter() : PARI::CParameterRef();
    if (mode && mode->getValue(modeValue) && static_cast<std::int32_t>(modeValue) == 5 && hasValueSegment(space)) {
        float length = space->getValue()->getFloat();
        // Moves the length by 0.3 towards the middle: 1.0 becomes 0.7 and -0.5 becomes -0.2.
        // Lengths between about -0.2 and 0.8 are kept.
        if (length > 0.8F) {
            length -= 0.3F;
        } else if (length < -0.19999998807907104F) {
            length += 0.3F;
        }
        space->setFloat(length);
        if (IParameterNotifier* notifier = getParameterNotifier()) {
            notifier->publishParameter(*space, true, true, -1, -1, -1, 2, 0);
        }
        if (hasLmsParameter()) {
            notifyRecordingFinished();
        } else if (hasMmCounterParameter()) {
            rewindCounters();
        }
    }
    return true;
}

float CSegment::getMmCounterAmountTemp()
{
    const PARI::CParameterRef counted = findSecondaryLinkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
    return hasValueSegment(counted) ? counted->getValue()->getFloat() : 0.0F;
}

// --- Following the machine while sewing ---

bool CSegment::linkFloat(const COperandRef& link, double& value)
{
    return link && link->getValue(value);
}

// State changes are handed to the notifier. Callers pass a changed copy, so the linked parameter
// itself is not written here; without a notifier the change is dropped.
void CSegment::publishState(PARI::CParameter& parameter, bool informObservers)
{
    if (IParameterNotifier* notifier = getParameterNotifier()) {
        notifier->publishParameter(parameter, informObservers, true, -1, -1, -1);
    }
}

void CSegment::publishControlLinkValue(PARI::CParameter& parameter, bool force)
{
    if (IParameterNotifier* notifier = getParameterNotifier()) {
        notifier->publishParameter(parameter, true, true, -1, -1, -1, 2, force ? 1 : 0);
    }
}

void CSegment::noticeState(std::int32_t id)
{
    if (IParameterNotifier* notifier = getParameterNotifier()) {
        notifier->noticeId(id);
    }
}

namespace {

// A value the parameter already has is not made a temporary one: true when
// it has no TEMP value and its effective value is within 0.001 of `value`.
bool holdsAlready(const PARI::CParameter& parameter, double value)
{
    // A parameter with a temporary value is already overridden, so writing to it does no harm and
    // it does not count as holding the value.
    if (parameter.hasLayer(PARI::kLayerTemp) || parameter.isNull()) {
        return false;
    }
    return std::fabs(parameter.getValue()->getDouble() - value) < 0.001;
}

bool linkHoldsTrue(const COperandRef& link)
{
    double value = 0.0;
    return link && link->getValue(value) && value != 0.0;
}

// The length-control mode found upwards, when it has a value.
bool lengthControlMode(AElement& element, std::int32_t& mode)
{
    // `mode` is left alone when the answer is false, so callers set a starting value.
    double value = 0.0;
    const COperandRef link = element.findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    if (!link || !link->getValue(value)) {
        return false;
    }
    mode = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

void CSegment::publishScaleState(std::int32_t id, double value, bool keepClose)
{
    const PARI::CParameterRef state = findSecondaryLinkParameter(id);
    if (!state) {
        return;
    }
    const PARI::CParameterRef copy(state->clone());
    // With `keepClose` a value that differs by less than 0.001 is not published, so that rounding
    // in the conversion does not turn a default into an override.
    if (keepClose && holdsAlready(*copy, value)) {
        return;
    }
    copy->setFloat(static_cast<float>(value));
    publishState(*copy, false);
}

void CSegment::onControlLinkChanged(std::uint16_t parameterId)
{
    // A change arrives with the id of its parameter only, so the handlers read the new value from
    // the link themselves. Ids without a case are ignored.
    switch (parameterId) {
    case Param::SEW_SEGMENT_CHANGE:
        onSegmentChangeRequested();
        updateOnSegmentChange();
        break;
    case Param::SEW_SEGMENT_REPEAT_COUNT:
        onRepeatCountChanged();
        break;
    case Param::SEW_LENGTH_CONTROL_MODE:
        onLengthControlModeChanged();
        break;
    case Param::SEW_LMS_CURRENT_LENGTH:
        onLmsLengthChanged();
        break;
    case Param::SEW_OFFSET_X:
        onOffsetXChanged();
        break;
    case Param::SEW_SCALE_X:
        onScaleXChanged();
        // The tapering length depends on the sewn width, so it is computed anew after the scale
        // has been carried over. The same holds when the sewable range changes.
        updatePatternTapering();
        break;
    case Param::SEW_SCALE_Y:
        onScaleYChanged();
        updatePatternTapering();
        break;
    case Param::SEW_RANGE_SEWABLE:
        checkScaleLimitsX();
        updatePatternTapering();
        break;
    case Param::SEW_SEGMENT_ACCUMULATED_LENGTH:
        onAccumulatedLengthChanged();
        break;
    default:
        break;
    }
}

void CSegment::onScaleXChanged()
{
    double scale = 0.0;
    if (!linkFloat(findLink(Param::SEW_SCALE_X), scale)) {
        return;
    }
    // The link holds a share, the property the real scale: 0.5 with a reference of 1.6 gives 0.8.
    const double value = scale * m_scaleReferenceX;
    publishScaleState(Param::SEW_SEGMENT_SCALE_X, value, true);
    const COperandRef reference = getRefProperty(Param::SEW_SEGMENT_SCALE_X);
    // The property belongs to the referenced element if there is a reference. It is written
    // separately because the state link works on a copy.
    const PARI::CParameterRef property =
        reference ? reference->getParameter() : findOwnParameter(Param::SEW_SEGMENT_SCALE_X);
    if (property && !holdsAlready(*property, value)) {
        property->setFloat(static_cast<float>(value));
    }
}

void CSegment::onScaleYChanged()
{
    if (hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE)) {
        // The Y scale link of a dynamic feed range is fixed and not a user's choice, so there is
        // nothing to carry back.
        return;
    }
    double scale = 0.0;
    if (!linkFloat(findLink(Param::SEW_SCALE_Y), scale)) {
        return;
    }
    publishScaleState(Param::SEW_SEGMENT_SCALE_Y, scale * m_scaleReferenceY, false);
}

void CSegment::onOffsetXChanged()
{
    double offset = 0.0;
    // Only an own offset is written; a referenced one is left to its owner.
    const PARI::CParameterRef property = findOwnParameter(Param::SEW_SEGMENT_OFFSET_X);
    if (property && linkFloat(findLink(Param::SEW_OFFSET_X), offset)) {
        property->setFloat(static_cast<float>(offset));
    }
}

// Moves the remainder by as much as the count has moved, so that repetitions already sewn stay
// counted.
void CSegment::onRepeatCountChanged()
{
    const PARI::CParameterRef remainder = findSecondaryLinkParameter(Param::SEW_SEGMENT_REPEAT_REMAINDER);
    const PARI::CParameterRef count = findLinkParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    if (!remainder || !hasValueSegment(count)) {
        return;
    }
    const std::int32_t counted = count->getValue()->getLong();
    // Without an earlier count there is no difference, and the remainder is only brought within
    // its limits.
    const std::int32_t before = hasValueSegment(m_repeatCountCopy) ? m_repeatCountCopy->getValue()->getLong() : counted;
    const std::int32_t left = hasValueSegment(remainder) ? remainder->getValue()->getLong() : 0;
    std::int32_t moved = 0;
    if (counted != 0) {
        // Count raised from 5 to 8 with 3 left gives 3 + 3 = 6. Lowered from 5 to 2 it gives 0,
        // which is raised to 1 so that the repetition under way can end. A count of 0 leaves 0.
        moved = std::max(1, std::min(left + (counted - before), counted));
    }
    const PARI::CParameterRef copy(remainder->clone());
    copy->setLong(moved);
    publishState(*copy, true);
    noticeState(Param::SEW_SEGMENT_REPEAT_REMAINDER);
    // The new count becomes the base for the next change; without this the same difference would
    // be applied again.
    m_repeatCountCopy = PARI::CParameterRef(count->clone());
}

void CSegment::onLengthControlModeChanged()
{
    const PARI::CParameterRef range = findLinkParameter(Param::SEW_DYNAMIC_FEED_RANGE);
    if (!range) {
        return;
    }
    std::int32_t mode = 0;
    const bool measured = lengthControlMode(*this, mode) && mode == 5;
    // In mode 5 the feed starts from the smallest step, in any other mode, or without one, from
    // the largest.
    const PARI::CVariant* limit = measured ? range->getMin() : range->getMax();
    if (limit != nullptr && !limit->isNull()) {
        range->setValue(limit->clone());
    }
}

void CSegment::onLmsLengthChanged()
{
    double live = 0.0;
    if (m_lmsLengthLink && m_lmsLengthLink->getValue(live) && live > 0.1) {
        safeMeasuredLength();
    }
}

void CSegment::onAccumulatedLengthChanged()
{
    std::int32_t mode = 0;
    // In mode 4 the temporary counter is not driven by the accumulated length.
    if (lengthControlMode(*this, mode) && mode == 4) {
        return;
    }
    double accumulated = 0.0;
    const PARI::CParameterRef counted = findSecondaryLinkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
    if (!linkFloat(findLink(Param::SEW_SEGMENT_ACCUMULATED_LENGTH), accumulated) || !hasValueSegment(counted)) {
        return;
    }
    // Counter and accumulated length are separate parameters, so the value is copied and then
    // announced.
    counted->setFloat(static_cast<float>(accumulated));
    noticeState(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
}

// Passes a segment change on to the pattern's tapering, provided that the change is set, tapering
// is active and the mode is 6.
void CSegment::onSegmentChangeRequested()
{
    auto* pattern = dynamic_cast<CPattern*>(getOwner());
    std::int32_t mode = 0;
    if (pattern != nullptr && linkHoldsTrue(findLink(Param::SEW_SEGMENT_CHANGE)) &&
        linkHoldsTrue(pattern->findLink(Param::SEW_TAPERING_IS_ACTIVE)) && lengthControlMode(*this, mode) &&
        mode == 6) {
        pattern->updateTaperingFromSegments(false);
    }
}

// Reacts to a requested change while a pattern is being programmed, depending on how the length is
// controlled: mode 5 for a measured length, 2 for stitches, 6 for millimetres. What has to wait
// for the restart is noted in `m_updatePending`, which `prepareRestart` picks up.
void CSegment::updateOnSegmentChange()
{
    std::int32_t mode = 0;
    if (!findInheritedSecondaryLink(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED) ||
        !findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE) || !findLink(Param::SEW_SEGMENT_CHANGE)) {
        return;
    }
    lengthControlMode(*this, mode);
    const bool changed = linkHoldsTrue(findLink(Param::SEW_SEGMENT_CHANGE));
    if (findLink(Param::SEW_LMS_CURRENT_LENGTH)) {
        if (mode != 5) {
            return;
        }
        if (changed) {
            bool adjustable = false;
            // One action that may be adjusted in Y is enough to leave the update out, so the
            // search ends at the first one.
            for (std::int32_t i = 0; i < getChildCount() && !adjustable; ++i) {
                const AElement* action = getChild(i);
                adjustable = action != nullptr && action->hasOwnParameter(Param::SEW_ACTION_ALLOW_ADJUST_Y);
            }
            if (!adjustable) {
                m_updatePending = true;
            }
        }
    }
    if (hasOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        if (mode != 2 || !changed) {
            return;
        }
        // The count has to be taken over as the amount before it is set back to 0 below.
        stepStitchCounter();
        // After the last sequence the count is left standing and the rest is left to the restart;
        // otherwise the next sequence starts counting from 0.
        if (decrementProgrammingSequences()) {
            m_updatePending = true;
            return;
        }
        const PARI::CParameterRef count = findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
        if (count) {
            const PARI::CParameterRef copy(count->clone());
            copy->setLong(0);
            publishState(*copy, true);
            noticeState(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
        }
    } else if (hasOwnParameter(Param::SEW_MM_COUNTER_AMOUNT) && mode == 6 && changed) {
        decrementProgrammingSequences();
        m_updatePending = true;
    }
}

// Moves the running stitch count on by one and publishes the count before the step as the
// programmed amount: at 7 the count becomes 8 and the amount 7. Both changes are made on copies
// and go through the notifier.
void CSegment::stepStitchCounter()
{
    if (!isLengthControlCounterActive() || !hasStitchCounterParameter() ||
        !hasOwnParameter(Param::SEW_SEGMENT_CHANGE) || !hasOwnParameter(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        return;
    }
    const PARI::CParameterRef count = findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
    if (!hasValueSegment(count)) {
        return;
    }
    const std::int32_t counted = count->getValue()->getLong();
    const PARI::CParameterRef next(count->clone());
    next->setLong(counted + 1);
    publishState(*next, true);
    noticeState(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
    if (const PARI::CParameterRef amount = findLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT)) {
        const PARI::CParameterRef programmed(amount->clone());
        programmed->setLong(counted);
        publishControlLinkValue(*programmed, false);
    }
}

void CSegment::onRepeatConditionChanged()
{
    if (hasStitchCounterParameter() && isLengthControlCounterActive()) {
        stepStitchCounter();
    }
    // The remainder itself is not changed here; its observers are only told to look again.
    if (findSecondaryLink(Param::SEW_SEGMENT_REPEAT_REMAINDER)) {
        noticeState(Param::SEW_SEGMENT_REPEAT_REMAINDER);
    }
}

bool CSegment::rewindElement(bool /*keep*/)
{
    rewindStitchCounter();
    return true;
}

// Sets the running count back to its minimum, 1 for the links made here. The amount stays.
// Segments without a stitch amount or outside length control are left alone.
void CSegment::rewindStitchCounter()
{
    if (!getPropertyOrReference(Param::SEW_STITCH_COUNTER_AMOUNT) || !hasStitchCounterParameter() ||
        !findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE)) {
        return;
    }
    // Both links are made with the property while the segment is processed.
    const PARI::CParameterRef amount = findLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT);
    const PARI::CParameterRef count = findSecondaryLinkParameter(Param::SEW_STITCH_COUNTER_AMOUNT_TEMP);
    // Past the tests above both links and the notifier are expected, so their absence is reported
    // as a broken assumption.
    if (!VXK_CHECK(amount && count, kCSegmentSource, 7339) ||
        !VXK_CHECK(getParameterNotifier() != nullptr, kCSegmentSource, 7343)) {
        return;
    }
    const PARI::CVariant* min = count->getMin();
    if (hasValueSegment(amount) && hasValueSegment(count) && min != nullptr && !min->isNull()) {
        count->setLong(min->getLong());
    }
}

// --- Tapering ---

void CSegment::updateTaperingAngle(float angle)
{
    const PARI::CParameterRef link = findLinkParameter(Param::SEW_SEGMENT_TAPERING_ANGLE);
    // Angle and center line are written only to links that already have a value. The length
    // follows from both, so it is computed again at once.
    if (hasValueSegment(link)) {
        link->setFloat(angle);
        updateTaperingLength();
    }
}

void CSegment::updateTaperingCenterLine(float position)
{
    const PARI::CParameterRef link = findLinkParameter(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION);
    if (hasValueSegment(link)) {
        link->setFloat(position);
        updateTaperingLength();
    }
}

// Computes the segment's length from its width and its tapering. The segment's own angle and
// center line count first, then the pattern's; without an angle nothing changes.
void CSegment::updateTaperingLength()
{
    const AElement* pattern = getOwner();
    const auto ownOrPattern = [&](std::int32_t ownId, std::int32_t patternId, double& value) {
        return linkFloat(findLink(ownId), value) ||
               (pattern != nullptr && linkFloat(pattern->findLink(patternId), value));
    };
    double angle = 0.0;
    if (!ownOrPattern(Param::SEW_SEGMENT_TAPERING_ANGLE, Param::SEW_PATTERN_TAPERING_ANGLE, angle)) {
        return;
    }
    angle = std::fabs(angle);
    double width = 0.0;
    // An angle near 0 would make the tangent 0 and the length endless.
    if (angle < 0.001 || !getCurrentWidth(width)) {
        return;
    }
    const double run = width / std::tan(std::numbers::pi * angle / 180.0);
    double center = 0.0;
    if (!ownOrPattern(Param::SEW_SEGMENT_TAPERING_CENTER_LINE_POSITION,
                      Param::SEW_PATTERN_TAPERING_CENTER_LINE_POSITION, center)) {
        center = 0.0;
    }
    // With width 6 and angle 45 the run is 6. A center line at 0 lets both sides taper at once and
    // halves it to 3; at 1 or -1 the full 6 is needed.
    const auto length = static_cast<float>(run / (2.0 - std::fabs(center)));
    if (const PARI::CParameterRef property = findOwnParameter(Param::SEW_SEGMENT_LENGTH)) {
        property->setFloat(length);
        // The default is set along with the value, so that clearing the temporary value does not
        // bring back an outdated length.
        property->setDefault(new PARI::CVariant(length));
    }
}

void CSegment::updatePatternTapering()
{
    auto* pattern = dynamic_cast<CPattern*>(getOwner());
    if (pattern == nullptr) {
        return;
    }
    // A width can change for several segments at once, so the lengths of all segments are renewed
    // before the pattern computes its own.
    for (std::int32_t i = 0; i < pattern->getChildCount(); ++i) {
        if (auto* segment = dynamic_cast<CSegment*>(pattern->getChild(i))) {
            segment->updateTaperingLength();
        }
    }
    pattern->updateTaperingLength();
}

// --- Restart and direction ---

void CSegment::notifyRecordingFinished()
{
    // The message is a fresh parameter with the value true; an existing link with this id is not
    // written here.
    const PARI::CParameterRef finished(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_RECORDING_OF_PATTERN_IS_FINISHED),
                             new PARI::CVariant(true), new PARI::CVariant(false), new PARI::CVariant(true)));
    publishState(*finished, true);
}

bool CSegment::prepareRestart()
{
    if (m_updatePending) {
        // The flag is cleared first, so that an update is carried out for one restart only.
        m_updatePending = false;
        if (hasLmsParameter()) {
            notifyRecordingFinished();
        } else if (hasMmCounterParameter()) {
            rewindCounters();
        }
    }
    const AElement* pattern = getOwner();
    // What follows concerns only patterns whose sibling index has a value.
    if (pattern == nullptr || !hasValueSegment(pattern->findLinkParameter(Param::SEW_PATTERN_SIBLING_INDEX))) {
        return true;
    }
    const PARI::CParameterRef chain = pattern->findLinkParameter(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE);
    if (hasValueSegment(chain)) {
        // The function chain is switched off through a published copy; the pattern's own parameter
        // is not written here.
        const PARI::CParameterRef copy(chain->clone());
        copy->setBool(false);
        publishControlLinkValue(*copy, false);
    }
    return true;
}

// Starts the length count again: the trigger of the repeat condition is taken back and both the
// counted and the accumulated length go to 0. What the segment does not have is passed over.
bool CSegment::rewindCounters()
{
    if (IRepeatCondition* condition = getMyRepeatCondition()) {
        condition->setTriggered(false);
    }
    const PARI::CParameterRef counted = findSecondaryLinkParameter(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
    if (hasValueSegment(counted)) {
        counted->setFloat(0.0F);
        noticeState(Param::SEW_MM_COUNTER_AMOUNT_TEMP);
    }
    const PARI::CParameterRef accumulated = findLinkParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH);
    if (hasValueSegment(accumulated)) {
        accumulated->setFloat(0.0F);
        noticeState(Param::SEW_SEGMENT_ACCUMULATED_LENGTH);
    }
    return true;
}

bool CSegment::rewindRepeatConditions()
{
    if (const PARI::CParameterRef measured = findLinkParameter(Param::SEW_LMS_CURRENT_LENGTH)) {
        // Dropping the temporary value makes the length of the last run disappear, while user and
        // default values stay.
        measured->clearTemp();
    }
    return true;
}

bool CSegment::getVerticalMirror(bool inherit)
{
    AElement* owner = getOwner();
    // The segment's own vertical mirror takes no part; the answer comes from the owner, and
    // without `inherit` it is false.
    return inherit && owner != nullptr && owner->isMirroredVertically();
}

// Changes the property and the machine link together so that they do not drift apart. With a
// referenced offset the referenced parameter itself is inverted.
void CSegment::invertOffsetX()
{
    const PARI::CParameterRef offset = getPropertyOrReference(Param::SEW_SEGMENT_OFFSET_X);
    if (!hasValueSegment(offset)) {
        return;
    }
    const float inverted = -offset->getValue()->getFloat();
    offset->setFloat(inverted);
    if (const PARI::CParameterRef link = findLinkParameter(Param::SEW_OFFSET_X)) {
        link->setFloat(inverted);
    }
}

bool CSegment::isCurrentSegment(const AElement* element)
{
    IParameterNotifier* notifier = getParameterNotifier();
    const AElement* pattern = getOwner();
    std::int32_t current = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    // While no position is known, as without a notifier, no segment counts as current.
    if (element == nullptr || pattern == nullptr || notifier == nullptr ||
        !notifier->getCurrentPosition(current, segment, action)) {
        return false;
    }
    // The processor's position names a pattern too: a segment of another
    // pattern at the same index is not the current one.
    std::int32_t ownPattern = -1;
    std::int32_t ownSegment = -1;
    std::int32_t ownAction = -1;
    getElementNumbers(ownPattern, ownSegment, ownAction);
    return current == ownPattern && pattern->indexOfChild(element) == segment;
}

// Turns the X course of the stitches round in place, so that the segment runs the other way. The
// first action becomes the start at `x` or `-x`, the inner steps change sign and order, and the
// last one closes the sum. `flag` also exchanges the second step with the last.
void CSegment::reverseStitchOrder(double x, double /*offsetX*/, double /*y*/, bool flag, bool /*reversed*/)
{
    const std::int32_t count = getChildCount();
    if (count < 2 || getOwner() == nullptr) {
        return;
    }
    std::vector<CElementRef> actions;
    std::vector<CElementRef> kept;
    std::vector<float> stepsX;
    std::vector<float> stepsY;
    double sum = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
        AElement* action = getChild(i);
        actions.emplace_back(action);
        // Copies are kept because the actions lose their properties further down, when another
        // action may still need them.
        kept.push_back(action->makeDeepCopy());
        stepsX.push_back(action->getX());
        stepsY.push_back(action->getY());
        sum += action->getX();
    }
    std::vector<CElementRef> order;
    double placed = 0.0;
    const auto place = [&](std::int32_t index, double stepX, float stepY) {
        AElement& action = *actions[static_cast<std::size_t>(index)];
        action.setX(static_cast<float>(stepX));
        action.setY(stepY);
        action.setFfx(0.0F);
        // Adds the step as stored in single precision, so that the closing step also makes up for
        // rounding.
        placed += action.getX();
        order.push_back(actions[static_cast<std::size_t>(index)]);
    };
    const double first = flag ? x : -x;
    const std::int32_t last = count - 1;
    // With steps 1, 2, 3, 4, `x` 1 and no `flag` the new steps are -1, -3, -2, -4.
    place(0, first, 0.0F);
    if (count == 2) {
        // With two actions the second step just undoes the first in X.
        place(1, -first, stepsY[1]);
    } else {
        if (flag) {
            place(1, -(stepsX[static_cast<std::size_t>(last)] + x), stepsY[static_cast<std::size_t>(last)]);
        }
        for (std::int32_t k = last - 1; k >= (flag ? 2 : 1); --k) {
            place(k, -stepsX[static_cast<std::size_t>(k)], stepsY[static_cast<std::size_t>(k)]);
        }
        // The last step is chosen so that the whole comes to minus the old sum: after -1, -3 and
        // -2 it is 6 - 10 = -4.
        place(last, -placed - sum, flag ? stepsY[1] : stepsY[static_cast<std::size_t>(last)]);
    }
    VXK_CHECK(static_cast<std::int32_t>(order.size()) == count, kCSegmentSource, 7280);
    // The vector can be emptied safely only because `actions` and `order` hold counted references
    // to the same actions.
    childVector().clear();
    for (const CElementRef& action : order) {
        childVector().append(action);
    }
    // The properties stay with the stitches they belong to: the n-1 last
    // positions take those of the actions that were sewn first.
    for (std::int32_t i = 0; i < last; ++i) {
        // With 4 actions position 3 takes the properties of the old action 0, position 2 those of
        // 1 and position 1 those of 2; position 0 keeps its own.
        AElement* target = getChild(last - i);
        const AElement* source = kept[static_cast<std::size_t>(i)].get();
        if (target == nullptr || source == nullptr) {
            continue;
        }
        // The old properties are released first, since merging adds to what is there and would
        // leave a mixture.
        target->releaseOwnParameters();
        if (source->getOwnParameters() != nullptr) {
            target->mergeOwnParameters(*source->getOwnParameters());
        }
    }
}

}  // namespace USP
