// Whether the key of a machine function is pressed, as a presentation model; and the factory that makes such models for the service screens.
#pragma once

#include "KICI/CMsgKICKeyStateChanged.h"
#include "UICI/IUIBehavior.h"
#include "UIF/CUIFPresentationModel.h"

#include <cstdint>

class OMThread;

namespace UICUtil {

// Made on the window thread. The function's first key code in the key-code
// map is the key it follows; a function without a key code leaves the model
// disabled and listening to nothing. Selected while the key is pressed; each
// change gives the key's audio feedback and notifies.
class CUIModelKeyState : public UIF::CUIFPresentationModel,
                         public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver {
public:
    // Made by the service sub-application; its windows ask it for key-state models.
    class CUIModelKeyStateFactory : public UICI::IUIBehavior {
    public:
        CUIModelKeyState* createKeyStateModel(std::int32_t function);
        bool attachThread(OMThread* thread) override;
        bool activate() override { return true; }
        void start() override {}
        // Deletes the factory.
        void terminate() override;

        OMThread* thread() const { return m_thread; }

    private:
        OMThread* m_thread{nullptr};
    };

    explicit CUIModelKeyState(std::int32_t function);
    ~CUIModelKeyState() override;
    CUIModelKeyState(const CUIModelKeyState&) = delete;
    CUIModelKeyState& operator=(const CUIModelKeyState&) = delete;

    bool isPressed() override { return false; }
    bool isEnabled() override { return m_keyFound; }
    bool isSelected() override { return m_pressed; }
    bool isVisible() override { return true; }
    void onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message) override;
    const char* getClassName() const override { return "CUIModelKeyState"; }

    std::uint16_t keyCode() const { return m_keyCode; }

private:
    std::uint16_t m_keyCode{0};
    bool m_keyFound{false};
    bool m_pressed{false};
};

}  // namespace UICUtil
