// The simulator panel's sub-application: owns the fabric view and the bobbin-winder simulation and takes part in
// the user interface's life cycle on the window thread.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "UICI/IUISubApp.h"

#include <memory>

namespace UICSim {

class CSimFabricObserver;
class CUICSimBobbinWinder;

// Made without a thread; the panel's manager attaches it to the window thread
// when it initialises it. The fabric view and the bobbin winder exist from
// `isReady` until the behaviour terminates.
class CUISimulation : public UICI::IUISubApp,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                      public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender {
public:
    CUISimulation();
    ~CUISimulation() override;

    // Makes the fabric view and the bobbin winder; answers true.
    bool isReady() override;
    // Starts the registered things (the panel registers none).
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // Completes at once.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // Deletes the fabric view and the bobbin winder.
    void terminateThings() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/) override {}

    const char* getName() const override { return "CUISimulation"; }
    const char* getReactiveName() const override { return "CUISimulation"; }

    // Null before `isReady` and after the end.
    CSimFabricObserver* fabricObserver() const { return m_fabric.get(); }
    CUICSimBobbinWinder* bobbinWinder() const { return m_bobbinWinder.get(); }

private:
    std::unique_ptr<CSimFabricObserver> m_fabric;
    std::unique_ptr<CUICSimBobbinWinder> m_bobbinWinder;
};

}  // namespace UICSim
