// Takes the selected element out of its owner; the element after it takes over its steps so that what follows keeps its place.
#pragma once

#include "USP/AEditCommand.h"

namespace USP {

class CECremoveElement : public AEditCommand {
public:
    explicit CECremoveElement(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return canApply(); }
    CEditCommandRef clone() override { return cloneAs<CECremoveElement>(); }
    bool undo() override;
    virtual bool checkState();
};

}  // namespace USP
