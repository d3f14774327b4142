#include "UICEby/CUICEbyModelDesignStack.h"

#include "UICEby/CUICEbyCombinedDesign.h"

#include "OSSI/Assert.h"

#include <cmath>

namespace UICEby {

namespace {

CUICEbyModelDesignStackAdd* s_stackAdd = nullptr;

// -2 for what no index is.
std::int32_t indexOf(float value)
{
    return value > -2.0e9f && value < 2.0e9f ? static_cast<std::int32_t>(value) : -2;
}

}  // namespace

CUICEbyModelDesignStack::CUICEbyModelDesignStack(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design), m_control(control)
{
    VXK_CHECK(design != nullptr, kSource, 1);
    VXK_CHECK(control != nullptr, kSource, 2);
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

CUICEbyModelDesignStack::~CUICEbyModelDesignStack()
{
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
    }
}

float CUICEbyModelDesignStack::value()
{
    return m_design != nullptr ? static_cast<float>(m_design->getSelectedDesignIndex()) : -1.0f;
}

void CUICEbyModelDesignStack::setValue(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design != nullptr && index >= -1 && index != m_design->getSelectedDesignIndex()) {
        m_design->selectDesign(index);
    }
}

float CUICEbyModelDesignStack::maximum()
{
    const std::int32_t count = m_design != nullptr ? m_design->getDesignCount() : 0;
    return count > 0 ? static_cast<float>(count - 1) : -1.0f;
}

float CUICEbyModelDesignStack::minimum()
{
    return m_design != nullptr && m_design->getDesignCount() >= 2 ? -1.0f : 0.0f;
}

void CUICEbyModelDesignStack::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    notifyObservers();
}

CUICEbyModelDesignStackAdd::CUICEbyModelDesignStackAdd(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : CUICEbyModelDesignStack(design, control)
{
}

CUICEbyModelDesignStackAdd::~CUICEbyModelDesignStackAdd()
{
    if (s_stackAdd == this) {
        s_stackAdd = nullptr;
    }
}

CUICEbyModelDesignStackAdd* CUICEbyModelDesignStackAdd::instance(CUICEbyCombinedDesign* design, CUICEbyControl* control)
{
    if (s_stackAdd == nullptr) {
        s_stackAdd = new CUICEbyModelDesignStackAdd(design, control);
    }
    return s_stackAdd;
}

CUICEbyModelDesignStackAdd* CUICEbyModelDesignStackAdd::existing()
{
    return s_stackAdd;
}

float CUICEbyModelDesignStackAdd::maximum()
{
    return m_design != nullptr ? static_cast<float>(m_design->getDesignCount()) : 0.0f;
}

void CUICEbyModelDesignStackAdd::setValue(float value)
{
    const std::int32_t index = indexOf(value);
    if (m_design != nullptr && index == m_design->getDesignCount()) {
        // The add entry: the add action comes with the design choice.
        return;
    }
    CUICEbyModelDesignStack::setValue(value);
}

}  // namespace UICEby
