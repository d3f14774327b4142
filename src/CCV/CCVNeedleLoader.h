// Loads the stored parameters of the fitted needle ("VXK_NEEDLE_" followed by its name) when "VXK_NEEDLE_NAME" changes.
#pragma once

#include "CCV/CCVToolLoader.h"

namespace CCV {

class CCVNeedleLoader : public CCVToolLoader {
public:
    CCVNeedleLoader();
};

}  // namespace CCV
