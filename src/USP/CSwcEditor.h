// The base of the sewing-side editors: short-lived objects that change the stitches of the active combination for one edit run.
#pragma once

#include "USP/CSwcEditorHelper.h"
#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>

namespace USP {

class CSwcCombinationSupplier;
class IStitchManager;
class IUspManager;

// The stitch manager makes a concrete editor on its stack, calls the
// operation it offers and destroys it again. The base offers none of the
// five operations: each answers false and changes nothing. Every editor owns
// one helper, set up with the tree editor, the processor and the element
// factory of the processor's root; the root itself is not kept.
class CSwcEditor {
public:
    // Both the supplier and the stitch manager are required: a missing one
    // is a programming error, and the editor then edits nothing.
    CSwcEditor(CSwcCombinationSupplier* supplier, IStitchManager* stitchManager, IUspManager& root);
    virtual ~CSwcEditor();
    CSwcEditor(const CSwcEditor&) = delete;
    CSwcEditor& operator=(const CSwcEditor&) = delete;

    // The run over one pattern (-1: all); `force` redoes what is done.
    virtual bool execute(std::int32_t patternIndex, bool force);
    // A changed parameter applied to the combination: whether the
    // combination changed, and the first and second pattern concerned; an
    // editor may hand a parameter back in its place.
    virtual bool changeParameter(PARI::CParameterRef& parameter, bool& combinationChanged, std::int32_t& firstPattern,
                                 std::int32_t& secondPattern);
    // An edit of the patterns `first` to `second`.
    virtual bool editPatterns(std::int32_t first, std::int32_t second);
    // An edit of the given combination.
    virtual bool editCombination(const CElementRef& combination);
    // The run over the whole combination without arguments.
    virtual bool elongateByInteger();

    CSwcEditorHelper& getHelper() { return *myHelper; }
    // Null only after a failed construction.
    CSwcCombinationSupplier* getCombinationSupplier() const { return myCombinationSupplier; }
    IStitchManager* getStitchManager() const { return myStitchManager; }
    // Whether both required objects were given.
    bool isUsable() const { return myCombinationSupplier != nullptr && myStitchManager != nullptr; }

private:
    CSwcCombinationSupplier* myCombinationSupplier;
    std::unique_ptr<CSwcEditorHelper> myHelper;
    IStitchManager* myStitchManager;
};

}  // namespace USP
