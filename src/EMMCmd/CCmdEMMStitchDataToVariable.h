// Script command: copies the front queue item into script variables.
#pragma once

#include "CMDI/ICmd.h"

#include <string>

namespace EMMCmd {

// Fails without a design or with an empty queue, writing nothing.
class CCmdEMMStitchDataToVariable : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdEMMStitchDataToVariable";

    const char* getClassName() const override { return kClassName; }
    // Variable names: "PositionX", "PositionY", "StitchLength", "StitchIndex", "StopReason".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_positionX;
    std::string m_positionY;
    std::string m_stitchLength;
    std::string m_stitchIndex;
    std::string m_stopReason;
};

}  // namespace EMMCmd
