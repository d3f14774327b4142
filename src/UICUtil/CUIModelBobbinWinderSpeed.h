// Whether the bobbin winder is switched on, for the pop-up that sets its speed, and the parameter set the pop-up takes the speed from.
#pragma once

#include "UICUtil/CThingReference.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <memory>

namespace UICI {
class CUIParameters;
}

namespace UICUtil {

// Made and used on the window thread; its receivers serve that thread.
// Messages count only while the main application has enabled it (per run
// mode); it starts disabled. Every broadcast of the winder's state with a
// value notifies, changed or not, so the pop-up opens again. The owner
// deletes it; the build step's reference is given back when it terminates.
class CUIModelBobbinWinderSpeed : public UICI::IUIReactiveAndMsgHandler,
                                  public UIF::CUIFValueModel,
                                  public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                                  public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    static constexpr std::int32_t kWinderActivatedId = 181;
    static constexpr std::int32_t kWinderSpeedId = 258;

    explicit CUIModelBobbinWinderSpeed(OMThread* thread = nullptr);
    ~CUIModelBobbinWinderSpeed() override;

    // A reactive object first: from the general heap, deleted after its dispatch.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept { ::operator delete(block); }
    void operator delete(CUIModelBobbinWinderSpeed* object, std::destroying_delete_t) { OMReactive::destroy(object); }

    // No notification.
    void setEnabledFlag(bool enabled) { m_enabled = enabled; }
    bool isEnabledFlag() const { return m_enabled; }
    bool isWinderOn() const { return m_winderOn; }
    // The pop-up's parameter adapters; null before the build step.
    UICI::CUIParameters* parameterSet() const { return m_parameters.get(); }

    // 1 while the winder is on; limits 0 and 1; writes change nothing.
    float value() override { return m_winderOn ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    float minimum() override { return 0.0f; }

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // The request is neither applied nor answered: the stored state is read again.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;

    // Takes its own reference and makes the parameter set.
    bool isReady() override;
    // Listens to and serves the winder's state from now on.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void terminateThings() override;
    // The last reference went: the parameter set goes; the owner deletes the model.
    void destroySelf() override;

    const char* getName() const override { return "CUIModelBobbinWinderSpeed"; }
    const char* getReactiveName() const override { return "CUIModelBobbinWinderSpeed"; }

private:
    // Takes the effective value of `parameter` when it is a plain value, and notifies.
    void takeState(const PARI::CParameterRef& parameter);

    bool m_enabled{false};
    bool m_winderOn{false};
    std::unique_ptr<UICI::CUIParameters> m_parameters;
    CThingReference m_reference;
};

}  // namespace UICUtil
