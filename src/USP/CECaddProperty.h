// Sets a property into the selected element's own parameters, remembering the one it replaces.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECaddProperty : public AEditCommand {
public:
    explicit CECaddProperty(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECaddProperty>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
