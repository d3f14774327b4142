// Script command: recognises a tie-on at the front of the queue.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// Succeeds when, among the first "Stitches" queued ordinary stitches, the
// distance from the start of item 0 shrinks again to at most "Distance";
// every stitch looked at must be at most "MaxStitchLength" long.
class CCmdEMMCheckTieOn : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMCheckTieOn";

    const char* getClassName() const override { return kClassName; }
    // "Stitches", "Distance", "MaxStitchLength".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool isTieOn() const;

    std::uint32_t m_stitches{0};
    std::uint32_t m_distance{0};
    std::uint32_t m_maxStitchLength{0};
};

}  // namespace EMMCmd
