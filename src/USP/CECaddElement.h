// Inserts a new element below the selected one, splitting a step in two when asked; its undo takes it out again.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECaddElement : public AEditCommand {
public:
    explicit CECaddElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECaddElement>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
