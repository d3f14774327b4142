// Turns the stitches of the selection by an angle in degrees.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

// Each stitch's position X and feed Y turn about the stitch's start; feed X
// and absolute X stay. Undone by the rotation by the negated angle.
class CECrotateSelection : public AEditCommand {
public:
    explicit CECrotateSelection(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return checkState(); }
    CEditCommandRef clone() override { return cloneAs<CECrotateSelection>(); }
    bool undo() override;
    virtual bool checkState();

private:
    bool rotate(double degrees);
};

}  // namespace USP
