// Script command: recognises a tie-off before the next stop, or a stop that needs none.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// Succeeds at once on a manual-cut stop, a long stitch or an item outside the
// hoop ahead of any other stop. Otherwise, at the first other stop (queue
// position n, E its position), it succeeds when walking back from the stop
// over "Stitches" items the distance to E shrinks again to at most
// "Distance"; every item looked at must be at most "MaxStitchLength" long.
class CCmdEMMCheckTieOff : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMCheckTieOff";

    const char* getClassName() const override { return kClassName; }
    // "Stitches", "Distance", "MaxStitchLength".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool isTieOff() const;

    std::uint32_t m_stitches{0};
    std::uint32_t m_distance{0};
    std::uint32_t m_maxStitchLength{0};
};

}  // namespace EMMCmd
