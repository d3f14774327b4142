// The Corvel move by a change of the correction offsets: the offset move's adapter to the module driver.
#pragma once

#include "EMMCmd/IMoveModuleOffset.h"

namespace EMMCmdCorvel {

class CModuleCorvel;

class CMoveModuleOffset : public EMMCmd::IMoveModuleOffset {
public:
    CMoveModuleOffset();

    std::int32_t moveOffset(std::int32_t offsetX, std::int32_t offsetY) override;

private:
    CModuleCorvel* m_module{nullptr};
};

}  // namespace EMMCmdCorvel
