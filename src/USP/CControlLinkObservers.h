// The processor core's two observer lists: control inputs and state outputs.
#pragma once

#include "USPI/IUniversalSewingProcessorParameterObserver.h"

#include <cstdint>
#include <vector>

namespace USP {

// Each list holds an observer once; registering it again moves it to the
// end. Observers are called in list order on a copy of the list, so one may
// unregister itself (or another) while it is being told.
class CControlLinkObservers {
public:
    enum class EList { kControlInputs, kStateOutputs };
    enum class EEvent { kChangeRange, kChangeScope, kChangeValue, kEnterScope, kExitScope };

    // Null is ignored.
    void registerObserver(EList list, USPI::IUniversalSewingProcessorParameterObserver* observer);
    void unregisterObserver(EList list, USPI::IUniversalSewingProcessorParameterObserver* observer);
    void notify(EList list, EEvent event, std::int32_t paramId);

    const std::vector<USPI::IUniversalSewingProcessorParameterObserver*>& getObservers(EList list) const
    {
        return list == EList::kControlInputs ? myControlInputs : myStateOutputs;
    }

private:
    std::vector<USPI::IUniversalSewingProcessorParameterObserver*>& listOf(EList list)
    {
        return list == EList::kControlInputs ? myControlInputs : myStateOutputs;
    }

    std::vector<USPI::IUniversalSewingProcessorParameterObserver*> myControlInputs;
    std::vector<USPI::IUniversalSewingProcessorParameterObserver*> myStateOutputs;
};

}  // namespace USP
