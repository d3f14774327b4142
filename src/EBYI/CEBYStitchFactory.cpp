/*
 * Matches the requested class name exactly, letter case included, and treats a null name like an
 * unknown one.
 */
#include "EBYI/CEBYStitchFactory.h"

#include "EBYI/CEBYStitches.h"

#include <cstring>

namespace EBYI {

SERI::IComplexType* CEBYStitchFactory::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CEBYStitches::CLayer::kClassName) == 0) {
        return new CEBYStitches::CLayer();
    }
    return nullptr;
}

}  // namespace EBYI
