// Sets the title of the selected combination, pattern or segment.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECsetElementTitle : public AEditCommand {
public:
    explicit CECsetElementTitle(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECsetElementTitle>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
