// The command getter of separated coordinates: the needle's and the fabric's layer come as commands of their own (types 20, 21, 30 and 31).
#pragma once

#include "SWC/ISwcCommandGetter.h"

#include <cstdint>

namespace SWC {

class CSwcCommandGetter : public ISwcCommandGetter {
public:
    using ISwcCommandGetter::ISwcCommandGetter;

    std::int32_t doTrigger(USPI::RcUspDualLayeredCommandPtr& holder) override;
    void updateScenario(USPI::RcUspDualLayeredCommandPtr& holder, std::int32_t value) override;
    void getNextCommand(USPI::RcUspDualLayeredCommandPtr& holder) override;
    std::int32_t convertCommand(USPI::RcUspDualLayeredCommandPtr& holder) override;

private:
    // The previous command turned into its absolute layer, distributed when it is one.
    bool processAbsoluteLayer();
    void processBothLayers();
    void fetchSeparatedPair();
};

}  // namespace SWC
