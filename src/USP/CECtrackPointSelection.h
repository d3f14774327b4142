// Moves the one selected stitch by the difference between old and new step values; the stitch after it takes the opposite change.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

// The first stitch of its parent keeps its feeds. A stitch without parent
// (the combination) cannot be moved. Undone by the negated differences.
class CECtrackPointSelection : public AEditCommand {
public:
    explicit CECtrackPointSelection(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return checkState(); }
    CEditCommandRef clone() override { return cloneAs<CECtrackPointSelection>(); }
    bool undo() override;
    virtual bool checkState();

private:
    // False for unreadable arguments or when the selection does not hold
    // exactly one stitch with a parent.
    bool track(bool inverse);
};

}  // namespace USP
