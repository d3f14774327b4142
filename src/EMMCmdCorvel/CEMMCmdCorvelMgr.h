// The module command manager of the embroidery module generation; it makes nothing yet.
#pragma once

#include "EBYI/IModuleCmdMgr.h"

namespace EMMCmdCorvel {

class CEMMCmdCorvelMgr : public EBYI::IModuleCmdMgr {
public:
    CEMMCmdCorvelMgr() = default;
};

}  // namespace EMMCmdCorvel
