// Selects the one element that pattern, segment and action numbers address.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECselectIndexedElement : public AEditCommand {
public:
    explicit CECselectIndexedElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECselectIndexedElement>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
