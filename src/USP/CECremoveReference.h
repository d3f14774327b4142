// Takes a reference operand of the selected segment away by name.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECremoveReference : public AEditCommand {
public:
    explicit CECremoveReference(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECremoveReference>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
