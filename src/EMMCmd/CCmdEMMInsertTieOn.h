// Script command: puts four tie-on stitches at the front of the queue.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// The queue then begins forward, forward, back, back to the start, and the
// first stitch is sewn again from there. No inserted stitch is longer than
// "MaxStitchLength" (offsets are halved until they fit). Fails when the
// design is not the module's design data or the queue lacks the stitches.
class CCmdEMMInsertTieOn : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMInsertTieOn";

    const char* getClassName() const override { return kClassName; }
    // "MaxStitchLength".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool insert();

    std::uint32_t m_maxStitchLength{0};
};

}  // namespace EMMCmd
