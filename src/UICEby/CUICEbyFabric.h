// A fabric of an embroidery technique in the advisor's configuration: its name, picture and help page, and the parameters (with the design to load) that choosing it sets.
#pragma once

#include "UICEby/CUICEbyGenericValue.h"

#include "SERI/IComplexType.h"

#include <array>
#include <cstdint>
#include <string>

namespace UICEby {

class CUICEbyTechnic;

// Serialised as "EbyFabric": "Label", "Image", "Help" and "Parameters" (a
// "ParameterSet"). The parent technique is not owned; it clears the pointer
// when it gives the fabric up.
class CUICEbyFabric : public SERI::IComplexType, public CUICEbyGenericValue {
public:
    static constexpr const char* kTypeName = "EbyFabric";
    // The entry of a technique that needs no fabric choice.
    static constexpr const char* kNoFabric = "No Fabric";
    // The fabric names by index; the last row ends the table.
    static constexpr std::array<const char*, 15> kNames{"Undefined",
                                                        "Denim",
                                                        "Felt",
                                                        "Heavy Weight Knits",
                                                        "Heavy Weight Wovens",
                                                        "Lace",
                                                        "Leather, Suede",
                                                        "Light Weight Knit",
                                                        "Light Weight Wovens",
                                                        "Medium Weight Knits",
                                                        "Medium Weight Wovens",
                                                        "No Fabric",
                                                        "Pile Fabrics",
                                                        "Towelling",
                                                        "LAST_EBYFABRIC"};

    explicit CUICEbyFabric(CUICEbyTechnic* parent = nullptr) : m_parent(parent) {}

    const char* getClassName() const override { return kTypeName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return static_cast<std::uint16_t>(m_identifier); }
    void setObjectId(std::uint16_t objectId) override { m_identifier = objectId; }

    // The parent technique's `apply`, then the fabric's own parameters.
    void apply() override;
    CUICEbyStitchAdvisorBreadCrumb* getBreadCrumb() override { return ownBreadCrumb(); }
    const char* getTypeName() const override { return kTypeName; }
    std::int32_t getIndex() override { return indexOf(m_label); }

    bool isNoFabric() const { return m_label == kNoFabric; }
    CUICEbyTechnic* parent() const { return m_parent; }
    void setParent(CUICEbyTechnic* parent) { m_parent = parent; }

    // As `CUICEbyTechnic::indexOf`, over the fabric names.
    static std::int32_t indexOf(const std::string& label);

private:
    CUICEbyTechnic* m_parent;
};

}  // namespace UICEby
