// Makes the parameter actions the window builders attach to buttons: set one parameter to a value, or step one or two parameters at once (the hoop correction jog).
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICUtil {

// The actions are new (count 0): the caller hands them to widgets. Unlike
// the registered actions they have no enabled flag. The factory's end
// (`terminate`) deletes it.
class CUIActionAlterParameterFactory : public UICI::IUIThing {
public:
    // Sets a bool (above 0), a long (truncated toward zero) or any other
    // parameter (the float).
    class CActionChangeParameter : public UICI::IUIAction,
                                   public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
    public:
        CActionChangeParameter(std::int32_t parameterId, float value) : m_parameterId(parameterId), m_value(value) {}
        void run(float context) override;
        const char* getClassName() const override { return "CActionChangeParameter"; }

    private:
        std::int32_t m_parameterId;
        float m_value;
    };

    // Steps the first, then the second parameter, each unless its id is -1:
    // a long by the step truncated toward zero, any other by the float step.
    class CActionIncrementParameter : public UICI::IUIAction,
                                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
    public:
        CActionIncrementParameter(std::int32_t firstId, float firstStep, std::int32_t secondId, float secondStep)
            : m_firstId(firstId), m_secondId(secondId), m_firstStep(firstStep), m_secondStep(secondStep)
        {
        }
        void run(float context) override;
        const char* getClassName() const override { return "CActionIncrementParameter"; }

    private:
        void step(std::int32_t id, float amount);

        std::int32_t m_firstId;
        std::int32_t m_secondId;
        float m_firstStep;
        float m_secondStep;
    };

    CUIActionAlterParameterFactory() = default;

    CActionChangeParameter* createActionChangeParameter(std::int32_t parameterId, float value);
    CActionIncrementParameter* createActionIncrementParameter(std::int32_t firstId, float firstStep,
                                                              std::int32_t secondId, float secondStep);

    void terminate() override;
};

}  // namespace UICUtil
