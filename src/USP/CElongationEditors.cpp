#include "USP/CSwcEditorElongationByIntegerOnly.h"
#include "USP/IElongationEditors.h"

namespace USP {

namespace {

// Elongation by whole multiples runs a fresh editor on the supplier's
// combination. The elongation-and-density edit still leaves the combination
// as it is: run on a plain two-action segment it leaves fewer than two
// actions, which the preparation then refuses.
class CElongationEditors : public IElongationEditors {
public:
    bool applyElongationByIntegerOnly(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager,
                                      IUspManager& root) override
    {
        CSwcEditorElongationByIntegerOnly editor(&supplier, &stitchManager, root);
        return editor.elongateByInteger();
    }
    bool applyElongationAndDensity(CSwcCombinationSupplier& /*supplier*/, IStitchManager& /*stitchManager*/,
                                   IUspManager& /*root*/, std::int32_t /*patternIndex*/, bool /*processFlag*/) override
    {
        return true;
    }
};

}  // namespace

IElongationEditors& getDefaultElongationEditors()
{
    static CElongationEditors editors;
    return editors;
}

}  // namespace USP
