/*
 * Stands in for whichever entry is the current target, passing calls on to it while its own
 * parameter adapters stay the same across target changes. Direct questions go through
 * requireTarget(), which asserts when there is no target, whereas the adapters are fed through
 * shownParameter(), which takes that case as ordinary. setTarget() swaps the entry and then
 * refreshes the adapters.
 */
#include "UICEby/CUICEbyProxyGenericValue.h"

#include "UICI/CUIParamAdapter.h"

#include "OSSI/Assert.h"

namespace UICEby {

CUICEbyProxyGenericValue::~CUICEbyProxyGenericValue()
{
    UIF::replaceHeld(m_target, static_cast<CUICEbyGenericValue*>(nullptr));
}

UIF::IUIFBitmapProvider* CUICEbyProxyGenericValue::bitmapProvider()
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->bitmapProvider() : nullptr;
}

UIF::IUIFTextProvider* CUICEbyProxyGenericValue::textProvider()
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->textProvider() : nullptr;
}

const char* CUICEbyProxyGenericValue::helpPage()
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->helpPage() : nullptr;
}

CUICEbyStitchAdvisorBreadCrumb* CUICEbyProxyGenericValue::getBreadCrumb()
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->getBreadCrumb() : nullptr;
}

PARI::CParameterRef CUICEbyProxyGenericValue::getParameter(std::int32_t id)
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->getParameter(id) : PARI::CParameterRef();
}

std::int32_t CUICEbyProxyGenericValue::getIndex()
{
    CUICEbyGenericValue* const target = requireTarget();
    return target != nullptr ? target->getIndex() : 0;
}

void CUICEbyProxyGenericValue::setTarget(CUICEbyGenericValue* target)
{
    // The swap comes first because shownParameter() reads m_target; the other way round the
    // adapters would be given the old entry's parameters.
    UIF::replaceHeld(m_target, target);
    for (UICI::CUIParamAdapter* adapter : adapters()) {
        adapter->parameterChanged(shownParameter(adapter->parameterId()));
    }
}

PARI::CParameterRef CUICEbyProxyGenericValue::initialParameter(std::int32_t id)
{
    // An adapter asked for before anything was chosen shows no value.
    return shownParameter(id);
}

CUICEbyGenericValue* CUICEbyProxyGenericValue::requireTarget()
{
    if (!VXK_CHECK(m_target != nullptr, kSource, kAssertNoTarget)) {
        return nullptr;
    }
    return m_target;
}

PARI::CParameterRef CUICEbyProxyGenericValue::shownParameter(std::int32_t id)
{
    PARI::CParameterRef parameter;
    if (m_target != nullptr) {
        parameter = m_target->getParameter(id);
    }
    // Covers both no target and a target whose parameter has no value, so either way the adapter
    // receives a parameter object carrying its own id.
    if (!PARI::isParameterValueSet(parameter)) {
        parameter = PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id)));
    }
    return parameter;
}

}  // namespace UICEby
