#include "EBYI/IEbyDesign.h"

#include <atomic>

namespace EBYI {

namespace {
std::atomic<IEbyDesign*> g_design{nullptr};
}  // namespace

IEbyDesign* IEbyDesign::setInstance(IEbyDesign* design)
{
    return g_design.exchange(design);
}

IEbyDesign* IEbyDesign::getInstance()
{
    return g_design.load();
}

}  // namespace EBYI
