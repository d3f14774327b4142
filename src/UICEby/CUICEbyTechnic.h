// An embroidery technique of the advisor's configuration: its name, picture and help page, and the fabrics it can be embroidered on.
#pragma once

#include "UICEby/CUICEbyGenericValue.h"

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace UICEby {

class CUICEbyFabric;

// Serialised as "EbyTechnic": "Label", "Image", "Help" and the collection
// "Fabrics" of "EbyFabric" objects, which the technique makes itself, with
// its context and itself as their parent. It holds one reference on each
// fabric it read, given back when it reads again or goes.
class CUICEbyTechnic : public SERI::IComplexType, public SERI::IComplexTypeFactory, public CUICEbyGenericValue {
public:
    static constexpr const char* kTypeName = "EbyTechnic";
    static constexpr const char* kBobbinWork = "BobbinWork";
    static constexpr std::int32_t kParamBobbinWork = 796;  // "EBY_BOBBIN_WORK_ACTIVATED"
    // The technique names by index; the last row ends the table.
    static constexpr std::array<const char*, 14> kNames{"Undefined",
                                                        "Couching",
                                                        "GemlineWork",
                                                        "Bladeline",
                                                        "Embroidery",
                                                        "Embroidery Applique",
                                                        "Embroidery Quilting",
                                                        "Free Standing Lace",
                                                        "Fringe Embroidery",
                                                        "Brushline",
                                                        "Puffy Fonts",
                                                        "Punchwork",
                                                        "Trapunto",
                                                        "LAST_EBYTECHNIC"};

    CUICEbyTechnic() = default;
    ~CUICEbyTechnic() override;

    // The serialised object.
    const char* getClassName() const override { return kTypeName; }
    void describe(SERI::ISerContext& context) override;
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    std::uint16_t getObjectId() const override { return static_cast<std::uint16_t>(m_identifier); }
    void setObjectId(std::uint16_t objectId) override { m_identifier = objectId; }
    // A fabric for "EbyFabric"; for every other class an item that its collection leaves out.
    SERI::IComplexType* create(const char* className) override;

    // "BobbinWork" asks for bobbin work (796) to be on; every other technique does nothing.
    void apply() override;
    CUICEbyStitchAdvisorBreadCrumb* getBreadCrumb() override { return ownBreadCrumb(); }
    const char* getTypeName() const override { return kTypeName; }
    std::int32_t getIndex() override { return indexOf(m_label); }
    // The fabrics in file order.
    GenericValues getChildren() override;

    bool hasNoFabricEntry() const { return getNoFabricEntry() != nullptr; }
    // The first fabric labelled "No Fabric", or null.
    CUICEbyFabric* getNoFabricEntry() const;
    const std::vector<CUICEbyFabric*>& fabrics() const { return m_fabrics; }

    // The row of `label` in the technique names (exact match below the end
    // row); 0 ("Undefined") when it is not there.
    static std::int32_t indexOf(const std::string& label);

private:
    void releaseFabrics();

    std::vector<CUICEbyFabric*> m_fabrics;
};

}  // namespace UICEby
