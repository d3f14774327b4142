// Fuzz target: the INF block of a design file's threads from outside, applied to a design of five stop layers and written back.

#include "UEPExp/CDesign.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStopLayerIterator.h"
#include "UEPExp/InfBlock.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    UEPExp::CDesign design(nullptr);
    for (int i = 0; i < 5; ++i) {
        design.appendStopLayer(new UEPExp::CStopLayer());
    }
    design.setupThreadDataFromINFData(data, size);
    UEPExp::CStopLayerIterator layers(&design);
    const std::vector<std::uint8_t> block = UEPExp::buildInfBlock(layers);
    design.setupThreadDataFromINFData(block.data(), block.size());
    return 0;
}
