// Script command: relocates the three-position hoop to the position "HoopType" and puts the offset into the variable "RepositionOffset".
#pragma once

#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EMMCmd/CGenerationCmd.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

// Executed by the module generation's class.
class CCmdEMMRelocateEbyHoop : public CGenerationCmd,
                               public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender,
                               public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    static constexpr const char* kClassName = "CCmdEMMRelocateEbyHoop";

    const char* getClassName() const override { return kClassName; }
    // "HoopType", "RepositionOffset".
    void describe(SERI::ISerContext& context) override;

    std::uint16_t getHoopType() const { return m_hoopType; }
    const std::string& getRepositionOffset() const { return m_repositionOffset; }

protected:
    std::uint16_t m_hoopType{0};
    std::string m_repositionOffset;
};

}  // namespace EMMCmd
