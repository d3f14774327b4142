#include "CCV/CCVNeedleLoader.h"

namespace CCV {

CCVNeedleLoader::CCVNeedleLoader() : CCVToolLoader(534, "VXK_NEEDLE_", "Failed to load Needle-Params: ")
{
}

}  // namespace CCV
