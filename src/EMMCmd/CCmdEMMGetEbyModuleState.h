// Script command: asks for the embroidery module's state.
#pragma once

#include "EMMCmd/CGenerationCmd.h"

namespace EMMCmd {

// Executed by the module generation's class, which also decides what
// "PublishStatus" does.
class CCmdEMMGetEbyModuleState : public CGenerationCmd {
public:
    static constexpr const char* kClassName = "CCmdEMMGetEbyModuleState";

    const char* getClassName() const override { return kClassName; }
    // "PublishStatus".
    void describe(SERI::ISerContext& context) override;

    bool getPublishStatus() const { return m_publishStatus; }

protected:
    bool m_publishStatus{false};
};

}  // namespace EMMCmd
