/*
 * Puts the two elongation editors behind one interface. Each call builds an editor over the
 * caller's supplier, stitch manager and root, runs it once and passes its result back.
 */
#include "USP/CSwcEditorElongationAndDensity.h"
#include "USP/CSwcEditorElongationByIntegerOnly.h"
#include "USP/IElongationEditors.h"

namespace USP {

namespace {

// Each run takes a fresh editor on the supplier's combination.
class CElongationEditors : public IElongationEditors {
public:
    bool applyElongationByIntegerOnly(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager,
                                      IUspManager& root) override
    {
        CSwcEditorElongationByIntegerOnly editor(&supplier, &stitchManager, root);
        return editor.elongateByInteger();
    }
    bool applyElongationAndDensity(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager, IUspManager& root,
                                   std::int32_t patternIndex, bool processFlag) override
    {
        CSwcEditorElongationAndDensity editor(&supplier, &stitchManager, root);
        return editor.execute(patternIndex, processFlag);
    }
};

}  // namespace

// The object is built on the first call and shared by later callers. It has no fields, so one run
// leaves nothing in it for the next.
IElongationEditors& getDefaultElongationEditors()
{
    static CElongationEditors editors;
    return editors;
}

}  // namespace USP
