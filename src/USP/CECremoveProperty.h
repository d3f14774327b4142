// Takes a property out of the selected element's own parameters.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECremoveProperty : public AEditCommand {
public:
    explicit CECremoveProperty(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECremoveProperty>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
