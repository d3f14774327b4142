// Reverses the order of an element's children.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

// The element reversed is the "Element" argument; the selection must be one
// segment. Reversing again restores the order, so the undo is the apply.
class CECreverseElement : public AEditCommand {
public:
    explicit CECreverseElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return checkState(); }
    CEditCommandRef clone() override { return cloneAs<CECreverseElement>(); }
    bool undo() override { return apply(); }
    virtual bool checkState();
};

}  // namespace USP
