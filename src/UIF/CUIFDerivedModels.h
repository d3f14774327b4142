// Small derived models that compute what a widget needs from one or two source models, recomputed on every query.
#pragma once

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UIF {

// Holds (retains) and observes its sources; every change of a source is
// passed on to its own observers, whether or not a computed figure changed.
class CUIFDerivedSources : public CUIFModelCB {
public:
    CUIFDerivedSources(CUIFModel* owner, CUIFPresentationModel* first, CUIFPresentationModel* second, bool observe);
    ~CUIFDerivedSources() override;
    CUIFDerivedSources(const CUIFDerivedSources&) = delete;
    CUIFDerivedSources& operator=(const CUIFDerivedSources&) = delete;

    void modelChanged() override;
    // Hook of the owner run before its observers hear of the change.
    virtual void sourceChanged() {}

protected:
    CUIFPresentationModel* m_first{nullptr};
    CUIFPresentationModel* m_second{nullptr};

private:
    CUIFModel* m_owner;
    bool m_observe;
};

// The defaults of the value-model members: maximum 1, minimum 0, flags plain.
class CUIFDerivedValueModel : public CUIFValueModel, protected CUIFDerivedSources {
public:
    CUIFDerivedValueModel(CUIFPresentationModel* first, CUIFPresentationModel* second, bool observe = true)
        : CUIFDerivedSources(this, first, second, observe)
    {
    }
    float maximum() override { return 1.0f; }

protected:
    CUIFValueModel* firstValue() const { return static_cast<CUIFValueModel*>(m_first); }
    CUIFValueModel* secondValue() const { return static_cast<CUIFValueModel*>(m_second); }
    // True when either source is present and answers true.
    template <typename Fn> bool either(Fn fn) const
    {
        return (m_first != nullptr && fn(m_first)) || (m_second != nullptr && fn(m_second));
    }
};

// The flags of the models that compute with their two sources: pressed,
// enabled and selected when either source is; visible when either source is
// or there is no first source; the first source's bitmaps.
class CUIFArithmeticValueModel : public CUIFDerivedValueModel {
public:
    using CUIFDerivedValueModel::CUIFDerivedValueModel;

    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;
};

class CUIFMultipliedValueModel : public CUIFArithmeticValueModel {
public:
    CUIFMultipliedValueModel(CUIFValueModel* a, CUIFValueModel* b) : CUIFArithmeticValueModel(a, b) {}
    CUIFMultipliedValueModel(CUIFValueModel* a, float factor) : CUIFArithmeticValueModel(a, nullptr), m_factor(factor)
    {
    }

    float value() override;
    float maximum() override;
    float minimum() override;

private:
    float m_factor{1.0f};
};

class CUIFIncrementedValueModel : public CUIFArithmeticValueModel {
public:
    CUIFIncrementedValueModel(CUIFValueModel* a, CUIFValueModel* b) : CUIFArithmeticValueModel(a, b) {}
    CUIFIncrementedValueModel(CUIFValueModel* a, float increment)
        : CUIFArithmeticValueModel(a, nullptr), m_increment(increment)
    {
    }

    float value() override;
    float maximum() override;
    float minimum() override;

private:
    float m_increment{0.0f};
};

class CUIFMaxValueModel : public CUIFDerivedValueModel {
public:
    CUIFMaxValueModel(CUIFValueModel* src, float offset) : CUIFDerivedValueModel(src, nullptr), m_offset(offset) {}

    // The model whose maximum it follows.
    CUIFValueModel* source() const { return firstValue(); }

    float value() override;
    float maximum() override;
    float minimum() override;
    bool isEnabled() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;

private:
    float m_offset;
};

class CUIFValueDefaultModel : public CUIFDerivedValueModel {
public:
    CUIFValueDefaultModel(CUIFValueModel* src, float offset) : CUIFDerivedValueModel(src, nullptr), m_offset(offset) {}

    float value() override;
    float maximum() override;
    float minimum() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;

private:
    float m_offset;
};

class CUIFSelectedValueModel : public CUIFDerivedValueModel {
public:
    CUIFSelectedValueModel(CUIFPresentationModel* src, bool pressed)
        : CUIFDerivedValueModel(src, nullptr), m_pressed(pressed ? 1 : 0)
    {
    }

    float value() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;
    IUIFTextProvider* textProvider() override;

private:
    std::uint8_t m_pressed;
};

// The selected state of its source alone, as 1 or 0: no picture and no text of the source's. A marker inside a key
// follows it, showing its own cards and nothing of what the key shows.
class CUIFSelectedStateModel : public CUIFSelectedValueModel {
public:
    explicit CUIFSelectedStateModel(CUIFPresentationModel* src) : CUIFSelectedValueModel(src, false) {}

    IUIFBitmapProvider* bitmapProvider() override { return nullptr; }
    IUIFTextProvider* textProvider() override { return nullptr; }
};

// Operators 1 ==, 2 !=, 3 >, 4 >=, 5 <, 6 <=; selectors 1 minimum, 2 maximum,
// 3 value, 4 default value (others compare 0).
class CUIFValueModelComparison : public CUIFDerivedValueModel {
public:
    CUIFValueModelComparison(CUIFValueModel* src, std::int32_t op, float constant, std::int32_t selector)
        : CUIFDerivedValueModel(src, nullptr), m_operator(op), m_selector(selector), m_constant(constant)
    {
    }

    float value() override;
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;

private:
    std::int32_t m_operator;
    std::int32_t m_selector;
    float m_constant;
};

class CUIFValueVisibleModel : public CUIFDerivedValueModel {
public:
    explicit CUIFValueVisibleModel(CUIFPresentationModel* src);
    float value() override;
    bool isEnabled() override;
};

class CUIFStringVisibleModel : public CUIFDerivedValueModel {
public:
    explicit CUIFStringVisibleModel(CUIFPresentationModel* src);
    float value() override;
    bool isEnabled() override;
};

class CUIFStringCompareVisibleModel : public CUIFDerivedValueModel {
public:
    CUIFStringCompareVisibleModel(CUIFPresentationModel* src, const char* part);
    ~CUIFStringCompareVisibleModel() override;
    float value() override;
    bool isEnabled() override;

private:
    char* m_part{nullptr};
};

// Holds its source without observing it.
class CUIFPresentationToValueModel : public CUIFDerivedValueModel {
public:
    explicit CUIFPresentationToValueModel(CUIFPresentationModel* src) : CUIFDerivedValueModel(src, nullptr, false) {}
    float value() override;
};

class CUIFValueStateModel : public CUIFDerivedValueModel {
public:
    CUIFValueStateModel(CUIFValueModel* values, CUIFPresentationModel* state);

    float value() override;
    float defaultValue() override;
    float maximum() override;
    float minimum() override;
    CUIFPresentationModel* itemModel(float index) override;
    float displayValue() override;
    CUIFPresentationModel* currentItemModel() override;
    void setValue(float value) override;
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFBitmapProvider* bitmapProvider() override;
    IUIFTextProvider* textProvider() override;
    const char* helpPage() override;
};

class CUIFMultipleSelectedPresentationModel : public CUIFPresentationModel, protected CUIFDerivedSources {
public:
    CUIFMultipleSelectedPresentationModel(CUIFPresentationModel* a, CUIFPresentationModel* b)
        : CUIFDerivedSources(this, a, b, true)
    {
    }
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
};

// Its text is the source's value rounded to a multiple of the step and
// formatted; remade at construction and on every change of the source.
class CUIFNumericTextPresentationModel : public CUIFPresentationModel, protected CUIFDerivedSources {
public:
    static constexpr std::size_t kTextSize = 60;

    CUIFNumericTextPresentationModel(CUIFValueModel* src, const char* format, float step = 1.0f);
    ~CUIFNumericTextPresentationModel() override;

    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    bool isVisible() override;
    IUIFTextProvider* textProvider() override { return m_provider; }

protected:
    void sourceChanged() override;

private:
    const char* m_format;
    float m_step;
    char m_text[kTextSize]{};
    CUIFSimpleTextProvider* m_provider{nullptr};
};

class CUIFSimpleTextPresentationModel : public CUIFPresentationModel {
public:
    CUIFSimpleTextPresentationModel(const char* text, bool copy);
    ~CUIFSimpleTextPresentationModel() override;
    IUIFTextProvider* textProvider() override { return m_provider; }

private:
    CUIFSimpleTextProvider* m_provider{nullptr};
};

}  // namespace UIF
