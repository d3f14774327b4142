/*
 * Streams a fabric's four attributes, finds its label's index, and applies the parent technique
 * before the fabric, so that the fabric's own requests come last.
 */
#include "UICEby/CUICEbyFabric.h"

#include "UICEby/CUICEbyTechnic.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UICEby {

void CUICEbyFabric::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", m_label));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Image", m_image));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Help", m_help));
    context.streamComplexAttribute(SERI::CComplexAttribute("Parameters", m_parameters));
}

void CUICEbyFabric::apply()
{
    if (m_parent != nullptr) {
        m_parent->apply();
    }
    applyParameters(m_parameters);
}

std::int32_t CUICEbyFabric::indexOf(const std::string& label)
{
    // The end row is left out, so rows 0 to 13 are compared: "Denim" gives 1, an unknown label 0
    // like "Undefined".
    for (std::size_t row = 0; row + 1 < kNames.size(); ++row) {
        if (label == kNames[row]) {
            return static_cast<std::int32_t>(row);
        }
    }
    return 0;
}

}  // namespace UICEby
