/*
 * Reads a technique with its fabrics and keeps the fabrics alive by reference count. `read` drops
 * the old fabrics, lets the base class stream what `describe` names, with `create` making the
 * items, and then takes one reference on each fabric. Between calls each pointer in `m_fabrics` so
 * carries one reference, which `releaseFabrics` gives back.
 */
#include "UICEby/CUICEbyTechnic.h"

#include "UICEby/CUICEbyFabric.h"

#include "UICEby/CUICEbySkippedAdvisorItem.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <cstring>

namespace UICEby {

CUICEbyTechnic::~CUICEbyTechnic()
{
    releaseFabrics();
}

void CUICEbyTechnic::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Label", m_label));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Image", m_image));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Help", m_help));
    context.streamCollection(SERI::CComplexCollection<std::vector<CUICEbyFabric*>>("Fabrics", m_fabrics, this));
}

SERI::IInputStreamer& CUICEbyTechnic::read(SERI::IInputStreamer& in)
{
    // This has to come before the base read: afterwards `m_fabrics` would also hold new fabrics
    // that carry no reference yet.
    releaseFabrics();
    IComplexType::read(in);
    // Fabrics the collection dropped were deleted without a reference; those it kept are held from here on.
    for (CUICEbyFabric* fabric : m_fabrics) {
        fabric->retain();
    }
    return in;
}

SERI::IComplexType* CUICEbyTechnic::create(const char* className)
{
    // The null test comes first because `strcmp` must not get a null pointer.
    if (className == nullptr || std::strcmp(className, CUICEbyFabric::kTypeName) != 0) {
        return new CUICEbySkippedAdvisorItem(className != nullptr ? className : "");
    }
    auto* fabric = new CUICEbyFabric(this);
    fabric->setContext(combinedDesign(), control(), designLoader());
    return fabric;
}

void CUICEbyTechnic::apply()
{
    if (m_label == kBobbinWork) {
        sendMsgPARChangeParameter(kParamBobbinWork, true);
    }
}

GenericValues CUICEbyTechnic::getChildren()
{
    return GenericValues(m_fabrics.begin(), m_fabrics.end());
}

CUICEbyFabric* CUICEbyTechnic::getNoFabricEntry() const
{
    for (CUICEbyFabric* fabric : m_fabrics) {
        if (fabric->isNoFabric()) {
            return fabric;
        }
    }
    return nullptr;
}

std::int32_t CUICEbyTechnic::indexOf(const std::string& label)
{
    // The last row only ends the table.
    for (std::size_t row = 0; row + 1 < kNames.size(); ++row) {
        // "Couching" gives 1; "LAST_EBYTECHNIC" is never compared and gives 0, as an unknown label
        // does.
        if (label == kNames[row]) {
            return static_cast<std::int32_t>(row);
        }
    }
    return 0;
}

void CUICEbyTechnic::releaseFabrics()
{
    std::vector<CUICEbyFabric*> fabrics;
    // The member is empty before the first release, so a second call finds nothing to give back
    // twice.
    fabrics.swap(m_fabrics);
    for (CUICEbyFabric* fabric : fabrics) {
        // A fabric a list still holds outlives its technique without a parent.
        fabric->setParent(nullptr);
        fabric->release();
    }
}

}  // namespace UICEby
