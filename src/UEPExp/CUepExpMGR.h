// The embroidery-design manager; it holds no designs yet.
#pragma once

#include "UEPI/IUepMGR.h"

namespace UEPExp {

class CUepExpMGR : public UEPI::IUepMGR {
public:
    CUepExpMGR() = default;
};

}  // namespace UEPExp
