// The common part of the service screen's foot-control models: the adapter of `SRC_FOOT_CONTROL_POSITION`, taken and observed between initialise and de-initialise.
#pragma once

#include "UICUtil/CThingReference.h"

#include "OSSI/Assert.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/CUIParameters.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"

#include <cstdint>
#include <utility>

namespace UICSrc {

// `ModelBase` is the widget model the derived class shows (a presentation or
// a value model). The adapter is taken and observed from `initialize` to
// `deinitialize` or `terminate`; each of its changes notifies. A null
// parameter set asserts (`source` 35); the adapter then stays null.
template <typename ModelBase>
class CUICSrcFootControlModel : public UICI::IUIThing, public UIF::CUIFModelCB, public ModelBase {
public:
    static constexpr std::int32_t kFootControlPositionId = 141;
    static constexpr std::int32_t kLineNoParameters = 35;

    CUICSrcFootControlModel(UICI::CUIParameters* parameters, const char* source) : m_parameters(parameters)
    {
        VXK_CHECK(parameters != nullptr, source, kLineNoParameters);
    }
    ~CUICSrcFootControlModel() override { dropAdapter(); }
    CUICSrcFootControlModel(const CUICSrcFootControlModel&) = delete;
    CUICSrcFootControlModel& operator=(const CUICSrcFootControlModel&) = delete;

    bool isReady() override
    {
        m_reference.take(*this);
        return true;
    }
    void initialize(UICI::CUIConfirmationToken* token) override
    {
        if (m_adapter == nullptr && m_parameters != nullptr) {
            m_adapter = m_parameters->adapter(kFootControlPositionId);
            if (m_adapter != nullptr) {
                m_adapter->retain();
                m_adapter->addObserver(this);
            }
        }
        UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
    }
    void deinitialize(UICI::CUIConfirmationToken* token) override
    {
        dropAdapter();
        UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
    }
    void terminate() override
    {
        dropAdapter();
        // May delete the object: the last step.
        m_reference.give(*this);
    }
    void modelChanged() override { this->notifyObservers(); }

protected:
    // Null outside initialise and de-initialise.
    UICI::CUIParamAdapter* adapter() const { return m_adapter; }

private:
    void dropAdapter()
    {
        if (UICI::CUIParamAdapter* const adapter = std::exchange(m_adapter, nullptr)) {
            adapter->removeObserver(this);
            adapter->release();
        }
    }

    UICI::CUIParameters* m_parameters;
    UICI::CUIParamAdapter* m_adapter{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSrc
