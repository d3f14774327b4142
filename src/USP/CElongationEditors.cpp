#include "USP/IElongationEditors.h"

namespace USP {

namespace {

// Until the elongation editors are built, both edits leave the combination
// as it is and succeed.
class CElongationEditors : public IElongationEditors {
public:
    bool applyElongationByIntegerOnly(CSwcCombinationSupplier& /*supplier*/, IStitchManager& /*stitchManager*/,
                                      IUspManager& /*root*/) override
    {
        return true;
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
