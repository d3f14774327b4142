// The module command manager of the embroidery module generation; until the generation is built it makes no design and no hoop.
#pragma once

#include "EMMCmd/CModuleCmdMgr.h"

namespace EMMCmdCorvel {

class CEMMCmdCorvelMgr : public EMMCmd::CModuleCmdMgr {
public:
    CEMMCmdCorvelMgr() = default;

    EBYI::IEbyDesign* createEbyDesign(OMThread* /*thread*/) override { return nullptr; }
    EBYI::IEbyHoop* createEbyHoop() override { return nullptr; }
    void init() override {}
};

}  // namespace EMMCmdCorvel
