// The classic long-stitch strategy of the sewing-side editors: every stitch stays, the left-out ones are marked to be travelled without sewing.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

namespace USP {

class CElementFactory;

// Both passes get the segment to change (required), the pattern's
// `SEW_SKIP_STITCHES_COUNT` as the caller found it (may be empty) and the
// caller's running X sum. The strategy keeps no state between calls.
class CSwcEditorLongstitchClassic {
public:
    CSwcEditorLongstitchClassic() = default;
    virtual ~CSwcEditorLongstitchClassic() = default;
    CSwcEditorLongstitchClassic(const CSwcEditorLongstitchClassic&) = delete;
    CSwcEditorLongstitchClassic& operator=(const CSwcEditorLongstitchClassic&) = delete;

    // True, nothing changed.
    virtual bool firstPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum);
    // With a skip count K every run of K stitches after a sewn one gets
    // `SEW_ACTION_SKIP` = true; the first child is always sewn. Removes the
    // step-stitch mark from every child after the second.
    virtual bool secondPass(const CElementRef& segment, const PARI::CParameterRef& skipCount, double& sum);
    virtual void setElementFactory(CElementFactory* factory) { myElementFactory = factory; }

    CElementFactory* getElementFactory() const { return myElementFactory; }

private:
    CElementFactory* myElementFactory{nullptr};
};

}  // namespace USP
