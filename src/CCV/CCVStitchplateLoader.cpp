#include "CCV/CCVStitchplateLoader.h"

namespace CCV {

CCVStitchplateLoader::CCVStitchplateLoader() : CCVToolLoader(525, "VXK_STP_", "Failed to load Stitchplate-Params: ")
{
}

}  // namespace CCV
