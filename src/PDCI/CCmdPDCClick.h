// Script command: a touch press and release at a position ("Button", "PositionX", "PositionY").
#pragma once

#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "CMDI/ICmd.h"

#include <cstdint>

namespace PDCI {

class CCmdPDCClick : public CMDI::ICmd, public CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender {
public:
    static constexpr const char* kClassName = "CCmdPDCClick";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_button{0};
    std::int32_t m_positionX{1};
    std::int32_t m_positionY{0};
};

}  // namespace PDCI
