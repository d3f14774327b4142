// Hands the editor a new combination: the given one or a new tree of one pattern holding one empty segment.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECreset : public AEditCommand {
public:
    explicit CECreset(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECreset>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
