// Sets the object id of the selected combination or pattern.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECsetElementId : public AEditCommand {
public:
    explicit CECsetElementId(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECsetElementId>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
