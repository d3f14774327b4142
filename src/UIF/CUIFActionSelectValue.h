// The action that sets a fixed value on a value model.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

namespace UIF {

// Sets its value on its model when executed.
class CUIFActionSelectValue : public IUIFActionCB {
public:
    CUIFActionSelectValue(CUIFValueModel* model, float value);
    ~CUIFActionSelectValue() override;
    void execute(CUIFWidget* widget) override;
    CUIFValueModel* model() const { return m_model; }
    float value() const { return m_value; }

private:
    float m_value;
    CUIFValueModel* m_model{nullptr};
};

}  // namespace UIF
