/*
 * Checks once whether a fixed number lies in the ranges held by a vector parameter. `doExecute`
 * fetches the parameter, picks the integer or the floating-point test by the vector's type, and
 * reports the result as success or failure. A number outside the ranges fails without a trace
 * line, while a parameter of another type is traced as an error first.
 */
#include "PARI/CCmdPARInRangeVector.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "BTI/CRangeVector.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <limits>

namespace PARI {

namespace {

// The long that "Value" stands for: truncated, limited to 32 bits.
std::int32_t truncatedLong(double value)
{
    // NaN compares false with both limits and would reach the cast, where converting it is
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    const double truncated = std::trunc(value);
    // Limits before casting, because an out-of-range conversion is undefined too. 3.9 gives 3,
    // -3.9 gives -3 and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(truncated < kLow ? kLow : truncated > kHigh ? kHigh : truncated);
}

}  // namespace

CCmdPARInRangeVector::CCmdPARInRangeVector() : CCmdPARBase(EResolve::kLayered, EWriteName::kAsRead)
{
}

void CCmdPARInRangeVector::describe(SERI::ISerContext& context)
{
    describeParamName(context, "Parameter");
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Tolerance", m_tolerance));
}

void CCmdPARInRangeVector::doExecute()
{
    if (!isResolved()) {
        failWithName("Invalid Parameter Name: ");
        return;
    }
    const CParameterRef parameter = getParameter(m_id);
    if (parameter.isNull()) {
        failWithName("Parameter is Null. Name: ");
        return;
    }
    const CVariant* value = parameter->getValue(kLayerTemp, true);
    bool inside = false;
    // The value held and the type declared for the id must both be a long vector; if they
    // disagree, the command ends in the error branch.
    if (value != nullptr && value->isLongVector() && CParamInfo::getType(m_id) == kVarLongVector) {
        inside = BTI::CRangeVector<std::int32_t>(value->getLongVector()).contains(truncatedLong(m_value), 0.1);
    } else if (value != nullptr && value->isDoubleVector() && CParamInfo::getType(m_id) == kVarDoubleVector) {
        // Here `m_value` keeps its fraction, unlike in the long branch.
        inside = BTI::CRangeVector<double>(value->getDoubleVector()).contains(m_value, m_tolerance);
    } else {
        traceText("Invalid Parameter Type (no Float or Long Vector)", TCSI::kError);
        notifyFailed();
        return;
    }
    if (inside) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace PARI
