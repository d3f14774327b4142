// Flips the stitches of the selection left to right, or turns them upside down.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

// Undone by the same mirror once more.
class CECmirrorSelection : public AEditCommand {
public:
    explicit CECmirrorSelection(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return checkState(); }
    CEditCommandRef clone() override { return cloneAs<CECmirrorSelection>(); }
    bool undo() override;
    virtual bool checkState();

private:
    bool mirror(bool vertical);
};

}  // namespace USP
