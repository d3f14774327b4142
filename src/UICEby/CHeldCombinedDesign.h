// A combined design held by reference for the time of one step of an edit command.
#pragma once

#include "UEPI/ICombinedDesign.h"

namespace UICEby {

class CHeldCombinedDesign {
public:
    // Null holds nothing.
    explicit CHeldCombinedDesign(UEPI::ICombinedDesign* design) : m_design(design)
    {
        if (m_design != nullptr) {
            m_design->addRef();
        }
    }
    ~CHeldCombinedDesign()
    {
        if (m_design != nullptr) {
            m_design->release();
        }
    }
    CHeldCombinedDesign(const CHeldCombinedDesign&) = delete;
    CHeldCombinedDesign& operator=(const CHeldCombinedDesign&) = delete;

    UEPI::ICombinedDesign* get() const { return m_design; }
    UEPI::ICombinedDesign* operator->() const { return m_design; }
    explicit operator bool() const { return m_design != nullptr; }

private:
    UEPI::ICombinedDesign* m_design;
};

}  // namespace UICEby
