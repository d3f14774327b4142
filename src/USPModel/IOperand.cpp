#include "USPModel/IOperand.h"

#include "USPModel/AElement.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/ElementTrace.h"
#include "TCSI/Assert.h"

#include <limits>
#include <utility>

namespace USP {

namespace {

constexpr const char* kIOperandSource = "IOperand";

}  // namespace

IOperand::~IOperand()
{
    m_operands.clear();
    m_children.clear();
}

void IOperand::addControlLinkObserver(IControlLinkObserver* /*observer*/)
{
    assertionFailed(kIOperandSource, 1);
}

const std::string& IOperand::getDescription()
{
    return setDescription("...default operand description...");
}

const std::string& IOperand::setDescription(const char* text)
{
    m_description = text;
    return m_description;
}

CElementRef IOperand::getElement()
{
    reportWrongUse("IOperand::getElement()  only valid for referencing operations!", kIOperandSource, 2);
    return {};
}

const CElementPointer& IOperand::getElementPointer()
{
    reportWrongUse("IOperand::getElementPointer()  override needed!", kIOperandSource, 3);
    return CElementPointer::getEmpty();
}

PARI::CParameterRef IOperand::getParameterCopy()
{
    return {};
}

PARI::CParameterRef IOperand::getParameter()
{
    reportWrongUse("IOperand::getParameter()  base class does nothing", kIOperandSource, 4);
    return {};
}

bool IOperand::translateReference(const CElementPointer& /*oldPosition*/, const CElementPointer& /*newPosition*/,
                                  CElementPointer& /*translated*/)
{
    return false;
}

AElement* IOperand::getResolvedElement()
{
    return nullptr;
}

void IOperand::notify()
{
    reportWrongUse("IOperand::notify()  base class does nothing", kIOperandSource, 5);
}

void IOperand::removeAllControlLinkObservers()
{
    reportWrongUse("IOperand::removeAllControlLinkObservers()  base class does nothing", kIOperandSource, 6);
}

void IOperand::removeControlLinkObserver(IControlLinkObserver* /*observer*/)
{
    assertionFailed(kIOperandSource, 7);
}

void IOperand::reset()
{
    reportWrongUse("IOperand::reset()  base class does nothing", kIOperandSource, 8);
}

bool IOperand::resolveReferenceInformation(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                                           bool patternsMoved, bool segmentsMirrored)
{
    bool resolved = true;
    for (const COperandRef& operand : m_operands) {
        if (operand &&
            !operand->resolveReferenceInformation(ownPosition, editPosition, patternsMoved, segmentsMirrored)) {
            resolved = false;
        }
    }
    return resolved;
}

bool IOperand::resolveReverseReferenceInformation()
{
    bool resolved = true;
    for (const COperandRef& operand : m_operands) {
        if (operand && !operand->resolveReverseReferenceInformation()) {
            resolved = false;
        }
    }
    return resolved;
}

bool IOperand::setElementPointer(const CElementPointer& /*pointer*/)
{
    reportWrongUse("IOperand::setElementPointer()  override needed!", kIOperandSource, 9);
    return false;
}

bool IOperand::setParameterCopy(const PARI::CParameterRef& /*parameter*/)
{
    return false;
}

void IOperand::setElement(CElementRef element)
{
    for (const COperandRef& operand : m_operands) {
        if (operand) {
            operand->setElement(element);
        }
    }
}

void IOperand::setParameter(const PARI::CParameterRef& /*parameter*/)
{
    reportWrongUse("IOperand::setParameter()  override needed!", kIOperandSource, 10);
}

void IOperand::update()
{
    reportWrongUse("IOperand::update()  override needed!", kIOperandSource, 11);
}

void IOperand::addRef()
{
    if (!VXK_CHECK(m_refCount < std::numeric_limits<std::uint16_t>::max(), kIOperandSource, 12)) {
        return;
    }
    ++m_refCount;
}

void IOperand::release()
{
    if (!VXK_CHECK(m_refCount > 0, kIOperandSource, 13)) {
        return;
    }
    if (--m_refCount == 0) {
        delete this;
    }
}

void IOperand::addOperand(COperandRef operand)
{
    if (operand && static_cast<std::int32_t>(m_operands.size()) < getArity()) {
        m_operands.push_back(std::move(operand));
    }
}

COperandRef IOperand::getOperand(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(m_operands.size())) {
        return {};
    }
    return m_operands[static_cast<std::size_t>(index)];
}

bool IOperand::getOperandValue(std::int32_t index, double& value) const
{
    const COperandRef operand = getOperand(index);
    if (!operand) {
        return false;
    }
    operand->getValue(value);
    return true;
}

void IOperand::setOperand(std::int32_t index, COperandRef operand)
{
    if (!operand || index < 0) {
        return;
    }
    if (static_cast<std::int32_t>(m_operands.size()) <= index) {
        m_operands.resize(static_cast<std::size_t>(index) + 1);
    }
    m_operands[static_cast<std::size_t>(index)] = std::move(operand);
}

}  // namespace USP
