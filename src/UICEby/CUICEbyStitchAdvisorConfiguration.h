// The embroidery advisor's content: its techniques, each with its fabrics and their settings, loaded by class name through the persistence manager.
#pragma once

#include "UICEby/CUICEbyGenericValue.h"

#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <vector>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyControl;
class CUICEbyDesignLoader;
class CUICEbyTechnic;

// Serialised as "EbyStitchAdvisor" with the collection "Technics" of
// "EbyTechnic" objects, which it makes itself with its context. It holds one
// reference on each technique it read, given back when it reads again or
// goes; whoever shows an entry holds it too. Window thread only.
class CUICEbyStitchAdvisorConfiguration : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kTypeName = "EbyStitchAdvisor";

    // None of the three is owned; any may be null.
    CUICEbyStitchAdvisorConfiguration(CUICEbyDesignLoader* loader, CUICEbyCombinedDesign* design,
                                      CUICEbyControl* control);
    ~CUICEbyStitchAdvisorConfiguration() override;
    CUICEbyStitchAdvisorConfiguration(const CUICEbyStitchAdvisorConfiguration&) = delete;
    CUICEbyStitchAdvisorConfiguration& operator=(const CUICEbyStitchAdvisorConfiguration&) = delete;

    const char* getClassName() const override { return kTypeName; }
    void describe(SERI::ISerContext& context) override;
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // A technique for "EbyTechnic"; for every other class an item that its collection leaves out.
    SERI::IComplexType* create(const char* className) override;

    // Reads the stored object through the persistence manager (waiting for
    // it); false without a manager or when the load failed.
    bool load();
    // The techniques in file order.
    GenericValues getTechnics() const;
    const std::vector<CUICEbyTechnic*>& technics() const { return m_technics; }

private:
    void releaseTechnics();

    std::uint16_t m_objectId{1};
    CUICEbyCombinedDesign* m_design;
    CUICEbyControl* m_control;
    CUICEbyDesignLoader* m_loader;
    std::vector<CUICEbyTechnic*> m_technics;
};

}  // namespace UICEby
