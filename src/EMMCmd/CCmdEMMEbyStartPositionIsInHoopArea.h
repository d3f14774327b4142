// Script command: tests a start position against the effective hoop and tells which hoop position reaches it.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace EMMCmd {

class IEbyStartPositionIsInHoopArea;

// Writes the hoop type into the variable named by "HoopType": 0 when the
// position lies in the hoop (success), else the generation's hoop position
// that reaches it (failure). The generation's object comes from the module
// command creator when the script starts and goes on a cancel; without it
// the command fails without writing.
class CCmdEMMEbyStartPositionIsInHoopArea : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMEbyStartPositionIsInHoopArea";

    CCmdEMMEbyStartPositionIsInHoopArea();
    ~CCmdEMMEbyStartPositionIsInHoopArea() override;

    const char* getClassName() const override { return kClassName; }
    // "HoopType" (variable name), "PositionX", "PositionY", "StitchIndex".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;

protected:
    void onCancel() override;

private:
    std::string m_hoopType;
    std::int32_t m_positionX{0};
    std::int32_t m_positionY{0};
    std::int32_t m_stitchIndex{0};
    std::unique_ptr<IEbyStartPositionIsInHoopArea> m_area;
};

}  // namespace EMMCmd
