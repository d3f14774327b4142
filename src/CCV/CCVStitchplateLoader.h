// Loads the stored parameters of the fitted stitch plate ("VXK_STP_" followed by its name) when "VXK_STITCH_PLATE_NAME" changes.
#pragma once

#include "CCV/CCVToolLoader.h"

namespace CCV {

class CCVStitchplateLoader : public CCVToolLoader {
public:
    CCVStitchplateLoader();
};

}  // namespace CCV
