// The base of a module generation's command manager: termination and the life-cycle steps every generation shares.
#pragma once

#include "EBYI/IModuleCmdMgr.h"

namespace EMMCmd {

// The generation's manager supplies the design data, the hoop object and
// the initialisation.
class CModuleCmdMgr : public EBYI::IModuleCmdMgr {
public:
    // Deletes the module command creator, which empties its slot.
    void prepareTermination() override;
    bool doReadConfiguration() override { return true; }
    bool doResolveRelations() override { return true; }
};

}  // namespace EMMCmd
