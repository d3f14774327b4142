// Moves or scales the selected stitches so that their bounding rectangle goes from an old rectangle to a new one; the stitch after each run takes the opposite change.
#pragma once

#include "USP/AEditCommand.h"

#include <vector>

namespace USP {

// Rectangles of the same size move the stitches, others scale them. A scale
// to a width or height of (nearly) 0, or to one of the other sign, is
// refused and changes nothing: its undo could not restore the steps.
class CECtrackSelection : public AEditCommand {
public:
    explicit CECtrackSelection(IUspManager& manager);

    bool apply() override;
    bool canApply() override { return checkState(); }
    bool canUndo() override { return checkState(); }
    CEditCommandRef clone() override { return cloneAs<CECtrackSelection>(); }
    bool undo() override;
    virtual bool checkState();

private:
    struct SRect {
        double left;
        double top;
        double right;
        double bottom;
    };

    bool track(bool inverse);
    bool readRect(const char* left, const char* top, const char* right, const char* bottom, SRect& rect) const;
    static void move(const std::vector<CElementRef>& actions, double dx, double dy, bool single);
    static void scale(const std::vector<CElementRef>& actions, double sx, double sy, bool single);
};

}  // namespace USP
