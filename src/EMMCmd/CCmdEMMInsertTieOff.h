// Script command: puts four tie-off stitches before the last stitch ahead of the next stop.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// The stitches go back over the last stitches and forward again, at speed
// 100; an auto-trim stop counts as the last stitch. No inserted stitch is
// longer than "MaxStitchLength" (offsets are halved until they fit). Fails
// when the design is not the module's design data, when no stop is queued
// and when fewer than three stitches lead to it.
class CCmdEMMInsertTieOff : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMInsertTieOff";
    static constexpr std::int32_t kTieSpeed = 100;

    const char* getClassName() const override { return kClassName; }
    // "MaxStitchLength".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    bool insert();

    std::uint32_t m_maxStitchLength{0};
};

}  // namespace EMMCmd
