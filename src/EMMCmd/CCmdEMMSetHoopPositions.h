// Script command: stores the hoop's position offsets and reports the hoop status.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>

namespace EMMCmd {

// Fails without a hoop object.
class CCmdEMMSetHoopPositions : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMSetHoopPositions";

    const char* getClassName() const override { return kClassName; }
    // "PositionX", "PositionY", "MovingStatus".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::int32_t m_movingStatus{0};
};

}  // namespace EMMCmd
