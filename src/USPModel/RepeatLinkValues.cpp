#include "USPModel/RepeatLinkValues.h"

#include "USPModel/IOperand.h"
#include "USPModel/OperationKinds.h"
#include "PARI/CVariant.h"

namespace USP {

namespace {

const PARI::CVariant* effectiveValue(const COperandRef& link)
{
    if (!link) {
        return nullptr;
    }
    const PARI::CParameterRef parameter = link->getParameter();
    if (!PARI::isParameterValueSet(parameter)) {
        return nullptr;
    }
    return parameter->getValue();
}

}  // namespace

COperandRef keepControlLink(COperandRef operand)
{
    if (!operand) {
        return {};
    }
    const std::int32_t kind = operand->getOperationKind();
    return kind == kOpControlLink || kind == kOpMachineControlLink ? operand : COperandRef();
}

bool readLinkLong(const COperandRef& link, std::int32_t& value)
{
    const PARI::CVariant* variant = effectiveValue(link);
    if (variant == nullptr) {
        return false;
    }
    value = variant->getLong();
    return true;
}

bool readLinkBool(const COperandRef& link, bool& value)
{
    const PARI::CVariant* variant = effectiveValue(link);
    if (variant == nullptr) {
        return false;
    }
    value = variant->getBool();
    return true;
}

void writeLinkLong(const COperandRef& link, std::int32_t value)
{
    if (!link) {
        return;
    }
    if (const PARI::CParameterRef parameter = link->getParameter()) {
        parameter->setValue(new PARI::CVariant(value));
    }
}

void writeLinkBool(const COperandRef& link, bool value)
{
    if (!link) {
        return;
    }
    if (const PARI::CParameterRef parameter = link->getParameter()) {
        parameter->setValue(new PARI::CVariant(value));
    }
}

}  // namespace USP
