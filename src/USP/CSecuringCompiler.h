// Compiles a small combination (a securing, tie-up or utility stitch) in one go into sew commands.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>
#include <string>

namespace USP {

class CCommandList;
class CProcessor;
class IErrorManager;

// Only the first pattern's first segment is used, repeated by the segment's
// repeat count. A combination that cannot be used reports error 55 with the
// reason and answers false; the list is then empty.
class CSecuringCompiler {
public:
    // The most passes of a securing stitch's segment. Securing takes a few
    // stitches; a larger count, stored with a stitch or set as an amount,
    // is a fault of that data and would sew a seam of its own (and make a
    // command list without bound).
    static constexpr std::int32_t kMaxRepeatCount = 20;
    static_assert(kMaxRepeatCount >= 1);

    CSecuringCompiler(CProcessor& processor, IErrorManager& errors) : myProcessor(processor), myErrors(errors) {}

    // `count`, or `kMaxRepeatCount` with a Warning line naming `what` when it is larger.
    static std::int32_t boundedRepeatCount(std::int32_t count, const std::string& what);

    // The commands of a securing request: each command steps to where the
    // action starts and carries the action's feeds and thread tension.
    bool compileToDualLayeredCommands(const CElementRef& combination, CCommandList& commands);
    // The processor's securing data, given to the main iterator's command
    // creator even when the compilation failed (it then gets no commands).
    bool compileToSecuringData(const CElementRef& combination);
    // Empties the processor's securing data: there is no securing stitch to
    // compile, which is no error.
    void clearSecuringData();
    // The commands of `compileToSecuringData`, each one ending where its action ends.
    bool compileSecuringCommands(const CElementRef& combination, CCommandList& commands);

private:
    enum class EForm { eDualLayered, eSecuring };
    bool compile(EForm form, const CElementRef& combination, CCommandList& commands);

    CProcessor& myProcessor;
    IErrorManager& myErrors;
};

}  // namespace USP
