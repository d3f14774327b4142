// Moves an element, or a copy of it, to another owner of the same level.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECtransferElement : public AEditCommand {
public:
    explicit CECtransferElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECtransferElement>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
