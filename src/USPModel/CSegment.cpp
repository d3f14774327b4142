#include "USPModel/CSegment.h"

#include "USPModel/CAction.h"
#include "USPModel/ElementReportCodes.h"
#include "USPModel/OperationKinds.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IOperandFactory.h"
#include "MMU/CPagedPool.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"

#include <string>

namespace USP {

namespace {

// The title every action after the first gets when a segment is read.
constexpr const char* kReadActionTitle = "ActionIndex  ";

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

void CSegment::setRefPropertyMap(COperandMap* map)
{
    if (map == nullptr || map->count() == 0 || map == m_refPropertyMap) {
        return;
    }
    ensureRefPropertyMap().assign(*map);
    m_refPropertyMap->setOperandFactory(getElementFactory().getOperandFactory());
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

}  // namespace USP
