// Sets a reference operand of the selected segment by name, remembering the one it replaces.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECaddReference : public AEditCommand {
public:
    explicit CECaddReference(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECaddReference>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
