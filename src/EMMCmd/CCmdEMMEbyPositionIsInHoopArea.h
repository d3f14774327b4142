// Script command: succeeds when the hoop's position moved by an offset lies in the effective hoop.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// Fails outside and without a hoop object.
class CCmdEMMEbyPositionIsInHoopArea : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMEbyPositionIsInHoopArea";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY": the offset from the hoop's position.
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
};

}  // namespace EMMCmd
