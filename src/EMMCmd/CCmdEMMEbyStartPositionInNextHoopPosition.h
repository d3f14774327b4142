// Script command: expresses a requested position in the coordinates of another hoop position.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

// Moves the requested position from the hoop of the last hoop status to the
// hoop whose id is the low 16 bits of "HoopType", by the difference of their
// start points. Fails without a hoop status, with hoop id 0 on either side and
// when a computed coordinate is 0, writing nothing then.
class CCmdEMMEbyStartPositionInNextHoopPosition : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMEbyStartPositionInNextHoopPosition";

    const char* getClassName() const override { return kClassName; }
    // "HoopType", "PositionX", "PositionY" (variable names), "RequestedPositionX", "RequestedPositionY".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_hoopType{0};
    std::string m_positionX;
    std::string m_positionY;
    std::int32_t m_requestedPositionX{0};
    std::int32_t m_requestedPositionY{0};
};

}  // namespace EMMCmd
