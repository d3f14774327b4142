// The module command manager of the embroidery module generation; until the generation is built it makes no design and no hoop.
#pragma once

#include "EBYI/IModuleCmdMgr.h"

namespace EMMCmdCorvel {

class CEMMCmdCorvelMgr : public EBYI::IModuleCmdMgr {
public:
    CEMMCmdCorvelMgr() = default;

    EBYI::IEbyDesign* createEbyDesign(OMThread* /*thread*/) override { return nullptr; }
    EBYI::IEbyHoop* createEbyHoop() override { return nullptr; }
    void init() override {}
    void prepareTermination() override {}
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
};

}  // namespace EMMCmdCorvel
