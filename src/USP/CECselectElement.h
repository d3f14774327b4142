// Computes a new selection from named elements: set, toggle or fill a range of siblings.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECselectElement : public AEditCommand {
public:
    explicit CECselectElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECselectElement>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
