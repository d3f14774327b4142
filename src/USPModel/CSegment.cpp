#include "USPModel/CSegment.h"

#include "USPModel/ArithmeticOperations.h"
#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CLinkingOperation.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegmentExtents.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IOperandFactory.h"
#include "USPModel/OperationKinds.h"
#include "MMU/CPagedPool.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <map>
#include <string>

namespace USP {

namespace {

constexpr const char* kSource = "CSegment";

// The title every action after the first gets when a segment is read.
constexpr const char* kReadActionTitle = "ActionIndex  ";

// The reference properties whose links the segment takes over as a whole:
// (segment property, machine link) of the X scale, X offset and Y scale.
constexpr std::int32_t kReferencedScalePairs[][2] = {{Param::SEW_SEGMENT_SCALE_X, Param::SEW_SCALE_X},
                                                     {Param::SEW_SEGMENT_OFFSET_X, Param::SEW_OFFSET_X},
                                                     {Param::SEW_SEGMENT_SCALE_Y, Param::SEW_SCALE_Y}};

COperandRef makeConstant(double value)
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
    return COperandRef(
        new CConditionalOperation(COperandRef(new CLinkingOperation(link)), makeConstant(-1.0), makeConstant(1.0)));
}

// To the nearest multiple of `step`, halves away from zero.
double roundToStep(double value, double step)
{
    return std::trunc((value + std::copysign(step / 2.0, value)) / step) * step;
}

PARI::CParameterRef makeFloatParameter(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

}  // namespace

void* CSegment::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CSegment::operator delete(void* block, std::size_t size) noexcept
{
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
        link->removeControlLinkObserver(this);
    }
    m_observedInherited.clear();
    delete m_refPropertyMap;
    m_refPropertyMap = nullptr;
    m_workingActions.clear();
}

SERI::IInputStreamer& CSegment::read(SERI::IInputStreamer& in)
{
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
    if (!childVector().isEmpty() && childVector().at(0)->getLevel() != kLevelAction) {
        traceElementError("Segment: the children read are not actions");
        in.setFormatError("Segment");
        childVector().clear();
    }
    fixUpAbsoluteX();
    acquireChildReferences();
    adoptStagedReferences();
    return in;
}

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
    m_refOffX = COperandRef(m_serialRefOffX);
    m_refExtX = COperandRef(m_serialRefExtX);
    m_refExtY = COperandRef(m_serialRefExtY);
    // The reference properties exist only while they have entries.
    if (m_refPropertyMap != nullptr && m_refPropertyMap->count() == 0) {
        delete m_refPropertyMap;
        m_refPropertyMap = nullptr;
    }
}

SERI::IOutputStreamer& CSegment::write(SERI::IOutputStreamer& out)
{
    m_serialRefOffX = m_refOffX.get();
    m_serialRefExtX = m_refExtX.get();
    m_serialRefExtY = m_refExtY.get();
    // Until processing has built the working copies the actions themselves
    // are stored, so that a tree saved before processing keeps its stitches.
    m_writing = !m_workingActions.isEmpty();
    CElementVector& stored = m_writing ? m_workingActions : childVector();
    stored.beginWrite();
    AAdvancedElement::write(out);
    stored.endWrite();
    m_writing = false;
    return out;
}

void CSegment::describe(SERI::ISerContext& context)
{
    std::string title = getTitle();
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Title", title));
    setTitle(title);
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
    if (m_refPropertyMap == nullptr || id < 0) {
        return {};
    }
    return m_refPropertyMap->find(static_cast<std::uint32_t>(id));
}

std::int32_t CSegment::getRefPropertyCount()
{
    return m_refPropertyMap == nullptr ? 0 : static_cast<std::int32_t>(m_refPropertyMap->count());
}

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
    if (id < 0 || !operand || operand->getOperationKind() != kOpProperty || !operand->getParameter()) {
        return false;
    }
    return ensureRefPropertyMap().insert(static_cast<std::uint32_t>(id), std::move(operand));
}

COperandMap* CSegment::setRefPropertyMap(COperandMap* map)
{
    if (map == nullptr || map->count() == 0) {
        return nullptr;
    }
    if (map != m_refPropertyMap) {
        ensureRefPropertyMap().assign(*map);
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

PARI::CParameterRef CSegment::getPropertyClone(std::int32_t id) const
{
    const PARI::CParameterRef own = findOwnParameter(id);
    if (!own) {
        return {};
    }
    return PARI::CParameterRef(own->clone());
}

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
            sum += action->getX();
            result = sum;
            action->setX(static_cast<float>(action->getX() - sum));
        }
        sum += action->getX();
        m_workingActions.append(action->makeDeepCopy());
    }
    return result;
}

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
    copy->setRefExtX(m_refExtX);
    copy->setRefExtY(m_refExtY);
    copy->setRefOffX(m_refOffX);
    if (getRefPropertyCount() > 0) {
        copy->setRefPropertyMap(m_refPropertyMap);
    }
    copy->setTitle(getTitle());
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        AElement* action = getChild(i);
        if (action != nullptr) {
            copy->addChild(action->makeDeepCopy());
        }
    }
    for (std::int32_t i = 0; i < m_workingActions.size(); ++i) {
        copy->m_workingActions.append(m_workingActions.at(i)->makeDeepCopy());
    }
    copy->setResizeX(m_resizeX);
    copy->setResizeY(m_resizeY);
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

void CSegment::addLink(std::int32_t id, COperandRef operand)
{
    if (findLink(id)) {
        return;
    }
    AAdvancedElement::addLink(id, std::move(operand));
}

bool CSegment::unlinkAll()
{
    return clearLinkIdSets();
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

bool CSegment::getCurrentWidth(double& width)
{
    const COperandRef scaler = getScalerX();
    if (!scaler) {
        return false;
    }
    double factor = 0.0;
    scaler->getValue(factor);
    width = std::fabs(factor * getBoundingBox().getWidth());
    return true;
}

void CSegment::getXBounds(double& left, double& right, double& minX, double& maxX)
{
    const auto* pattern = dynamic_cast<const AAdvancedElement*>(getOwner());
    const AAdvancedElement& measured =
        hasGeometricReferenceX() || pattern == nullptr ? static_cast<const AAdvancedElement&>(*this) : *pattern;
    const CElementExtent box = measured.getBoundingBox();
    left = box.getLeft();
    right = box.getRight();
    minX = measured.getMinX();
    maxX = measured.getMaxX();
}

bool CSegment::getHeight(double& height)
{
    if (m_refExtY) {
        return m_refExtY->getValue(height);
    }
    const COperandRef measured = findLink(Param::SEW_LMS_CURRENT_LENGTH);
    if (!hasOwnParameter(Param::SEW_SEGMENT_CHANGE) && measured) {
        const PARI::CParameterRef length = measured->getParameter();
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
    double value = getBoundingBox().getWidth();
    if (!m_extentX->getValue(value)) {
        return false;
    }
    width = value;
    return true;
}

bool CSegment::getScaledExtendY(double& extent)
{
    extent = static_cast<double>(getMovement().y - getAuxiliaryValue());
    COperandRef scaler = getScalerY();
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
    if (step > 0.0) {
        extent = roundToStep(extent, step);
    }
    return scaled;
}

void CSegment::sumActionY(double& sum) const
{
    for (std::int32_t i = 0; i < getChildCount(); ++i) {
        const AElement* action = getChild(i);
        if (VXK_CHECK(action != nullptr, kSource, 6000)) {
            sum += action->getY();
        }
    }
}

// --- References ---

void CSegment::initializeElement()
{
    // The operands take counted references to the segment for a moment: one
    // not held by anybody would be destroyed by them.
    if (!VXK_CHECK(getRefCount() > 0, kSource, 3000)) {
        return;
    }
    const CElementRef self(this);
    for (const COperandRef* reference : {&m_refExtX, &m_refExtY, &m_refOffX}) {
        if (*reference) {
            (*reference)->setElement(self);
        }
    }
    if (m_refPropertyMap != nullptr) {
        m_refPropertyMap->setOwnerElement(self);
    }
}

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
    const CElementPointer own = makeOwnPointer(false);
    bool depends = false;
    const auto ask = [&](const COperandRef& operand) {
        CElementPointer relocated;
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
        const std::map<std::uint32_t, COperandRef> entries = m_refPropertyMap->getEntries();
        for (const auto& [id, operand] : entries) {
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
    if (hasGeometricReferenceX()) {
        m_extentX = m_refExtX;
    } else {
        const float width = getMaxX() - getMinX();
        m_extentX = makeProduct(getScalerX(), makeConstant(width));
    }
    const COperandRef measured = findLink(Param::SEW_LMS_CURRENT_LENGTH);
    if (measured) {
        m_extentY = measured;
    } else {
        m_extentY = makeProduct(getScalerY(), makeConstant(getBoundingBox().getHeight()));
    }
    if (getScalerY()) {
        m_scaledLengthY = makeProduct(getScalerY(), makeConstant(getMovement().y));
    } else {
        traceElementError("CSegment::processExtentOperands: no Y scaler" + describeForMessage());
        assertionFailed(kSource, 3341);
    }
    return true;
}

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
        removeLink(id);
        addLink(id, link);
    }
    if (isCombinationMode()) {
        return true;
    }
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
    if (!link) {
        return;
    }
    link->addControlLinkObserver(this);
    for (const COperandRef& observed : m_observedInherited) {
        if (observed == link) {
            return;
        }
    }
    m_observedInherited.push_back(link);
}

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

void CSegment::createCounterControlLinks()
{
    const COperandRef mode = findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE);
    const PARI::CParameterRef stitches = getPropertyOrReference(Param::SEW_STITCH_COUNTER_AMOUNT);
    if (stitches) {
        stitches->setMin(new PARI::CVariant(std::int32_t{1}));
        addLink(Param::SEW_STITCH_COUNTER_AMOUNT, COperandRef(new CControlLink(stitches)));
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
    for (const std::int32_t id : {Param::SEW_DISTORTION_X, Param::SEW_DISTORTION_Y}) {
        if (const PARI::CParameterRef distortion = findOwnParameter(id)) {
            addLink(id, COperandRef(new CControlLink(distortion)));
        }
    }
    if (isCombinationMode()) {
        return;
    }
    if (!hasGeometricReferenceX()) {
        if (!offset) {
            auto* pattern = dynamic_cast<CPattern*>(getOwner());
            const double position = pattern != nullptr ? pattern->getRelativePositionInMachineRange() : 0.0;
            addDefaultProperty(Param::SEW_SEGMENT_OFFSET_X, static_cast<float>(position), -1.0F, 1.0F);
        }
        if (!scaleX) {
            addDefaultProperty(Param::SEW_SEGMENT_SCALE_X, 1.0F, 0.0F, 100.0F);
        }
    }
    if (!hasOwnParameter(Param::SEW_DYNAMIC_FEED_RANGE) && !scaleY) {
        addDefaultProperty(Param::SEW_SEGMENT_SCALE_Y, 1.0F, 0.0F, 100.0F);
    }
}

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
    if (hasValue(length)) {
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
        // The update of the Y scale from the range belongs to the segment's
        // change handling, which is not built yet.
        observeInherited(findInheritedLink(Param::SEW_LENGTH_CONTROL_MODE));
    }
}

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
    COperandRef scaler = scale ? COperandRef(new CLinkingOperation(scale)) : makeConstant(1.0);
    const COperandRef temporary = findInheritedLink(Param::SEW_TEMPORARY_REVERSE_Y);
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

bool CSegment::decrementProgrammingSequences()
{
    const COperandRef link = findInheritedLink(Param::SEW_NUMBER_OF_COUNTER_PROGAMMING_SEQUENCES);
    const PARI::CParameterRef sequences = link ? link->getParameter() : PARI::CParameterRef();
    if (!sequences) {
        return false;
    }
    const std::int32_t count = sequences->hasNumericValue() ? sequences->getValue()->getLong() : 0;
    sequences->setLong(count - 1);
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

}  // namespace USP
