// Script command: reads one of the hoop's positions into two script variables.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace EBYI {

// "CmdId" 0 hoop centre X with the last reported Y, 1 bobbin change, 2 hoop
// centre, 3 start point, 4 position, 5 reserve (the only one that needs no
// defined hoop). Both variables are written also when the command fails
// (then with 0): without a defined hoop, or for another "CmdId". Fails
// without a hoop object, writing nothing.
class CCmdEBYGetHoopPosition : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEBYGetHoopPosition";

    const char* getClassName() const override { return kClassName; }
    // "CmdId", "PositionX", "PositionY" (variable names).
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_cmdId{0};
    std::string m_positionX;
    std::string m_positionY;
};

}  // namespace EBYI
