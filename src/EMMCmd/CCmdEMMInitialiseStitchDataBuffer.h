// Script command: empties, loads or advances the design's look-ahead queue.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// "Setting" 0 empties the queue, 1 loads it, 2 advances it; any other fails.
// Fails without a loaded design.
class CCmdEMMInitialiseStitchDataBuffer : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMInitialiseStitchDataBuffer";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_setting{0};
};

}  // namespace EMMCmd
