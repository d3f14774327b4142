// The editable text behind the on-screen keyboards, number pads and the calculator: keys add to it, a finish key hands the value to the listeners, a display shows it.
#pragma once

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "PARI/CParameter.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include "UIF/CUIFDerivedModels.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UIF {
class CUIFValueModel;
class CUIFStreamedBitmapProvider;
}  // namespace UIF

namespace UICUtil {

// Made and used on the window thread; its knob receiver is bound to the
// thread that constructs it. Reference counted as a presentation model.
class CUIModelText : public UICI::IUIThing,
                     public UIF::CUIFSimpleTextPresentationModel,
                     public MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedReceiver {
public:
    // The text holds at most this many characters (the buffer one more).
    static constexpr std::size_t kMaxText = 350;
    // `setText` and a bound string parameter keep at most this many.
    static constexpr std::size_t kMaxSetText = 349;
    // A calculator result above this is an error.
    static constexpr double kMaxResult = 100000000.0;
    // The thumbnail parameter: its text is never shown, its value is a picture.
    static constexpr std::int32_t kThumbnailId = 44;
    static constexpr const char* kHelpPrefix = "htm://";

    // The calculator's operators.
    enum EOperator : std::int32_t {
        kOpClear = 1,
        kOpDivide = 2,
        kOpMultiply = 3,
        kOpSubtract = 4,
        kOpAdd = 5,
        kOpEquals = 6
    };

    // What owners of the text hear; every slot does nothing by default.
    class ITextCB {
    public:
        virtual ~ITextCB() = default;
        // The parameter built from the text (empty when none can be built).
        virtual void onTextEdited(const PARI::CParameterRef& /*parameter*/) {}
        virtual void onTextCleared() {}
        virtual void onValueTaken(const PARI::CParameterRef& /*parameter*/) {}
        // The text read as a float, only when it reads as one.
        virtual void onTextNotification4(float /*value*/) {}
        virtual void onTextNotification5(float /*value*/) {}
    };

    // The four basic operations over the shown number, for kind 1.
    class CCalculator {
    public:
        explicit CCalculator(CUIModelText& owner) : m_owner(owner) {}
        void step(std::int32_t op);

    private:
        CUIModelText& m_owner;
        double m_accumulator{0.0};
        double m_operand{0.0};
        std::int32_t m_pending{0};
    };

    // The text actions: each holds one reference to its model.
    class CTextAction : public UICI::IUIAction {
    public:
        explicit CTextAction(CUIModelText* model);
        ~CTextAction() override;

    protected:
        CUIModelText* m_model;
    };
    class CActionAddText : public CTextAction {
    public:
        // `text` is referenced, not copied.
        CActionAddText(CUIModelText* model, const char* text) : CTextAction(model), m_text(text) {}
        void run(float context) override;

    private:
        const char* m_text;
    };
    class CActionBackSpace : public CTextAction {
    public:
        using CTextAction::CTextAction;
        void run(float context) override;
    };
    class CActionCalculatorOperation : public CTextAction {
    public:
        CActionCalculatorOperation(CUIModelText* model, std::int32_t op) : CTextAction(model), m_op(op) {}
        void run(float context) override;

    private:
        std::int32_t m_op;
    };
    class CActionClear : public CTextAction {
    public:
        using CTextAction::CTextAction;
        void run(float context) override;
    };
    class CActionFinished : public CTextAction {
    public:
        using CTextAction::CTextAction;
        void run(float context) override;
    };

    // Kind 1 is the calculator (text "0", the next digit replaces it); any
    // other kind starts empty.
    explicit CUIModelText(std::int32_t kind = 0);
    ~CUIModelText() override;

    // A null model asserts ("CUIModelText", each maker its line) and gives null.
    static CActionAddText* createActionAddText(CUIModelText* model, const char* text);
    static CActionBackSpace* createActionBackSpace(CUIModelText* model);
    static CActionCalculatorOperation* createActionCalculatorOperation(CUIModelText* model, std::int32_t op);
    static CActionClear* createActionClear(CUIModelText* model);
    static CActionFinished* createActionFinished(CUIModelText* model);

    // Not owned; a callback is held once.
    void addTextCB(ITextCB* callback);
    void removeTextCB(ITextCB* callback);

    // Binds `parameter` and shows its text.
    void setParameter(const PARI::CParameterRef& parameter);
    // Unbinds the parameter and shows `text` (at most 349 characters), or
    // an empty text for null.
    void setText(const char* text);
    void markResultShown() { m_replace = true; }

    void addText(const char* piece);
    // Removes one character, or a whole "&#digits;" reference.
    void backSpace();
    void clearText();
    // Hands the built parameter to every `onValueTaken`; the text stays.
    void finishEntry();

    // The parameter of the bound id whose DEFAULT is the text read by the
    // bound parameter's type; empty without a bound parameter or for a type
    // that has no text form.
    PARI::CParameterRef buildParameter() const;
    // The text of `parameter`'s effective value as the text model shows it.
    static std::string parameterText(const PARI::CParameterRef& parameter);

    const std::string& text() const { return m_text; }
    bool replacing() const { return m_replace; }
    const PARI::CParameterRef& parameter() const { return m_parameter; }
    CCalculator* calculator() const { return m_calculator.get(); }
    UIF::CUIFValueModel* knobValueModel() const { return m_knobModel; }

    // As a UI thing: holds one reference to itself while built.
    bool isReady() override;
    void terminate() override;

    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    // The thumbnail of a bound `VXK_THUMBNAIL`, made once.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // Loads a "htm://" text as a help page into a plain panel, once per panel.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    // Scrolls the help page.
    void onMsgMIEEncoderValueChanged(const MIEI::CMsgMIEEncoderValueChanged& message) override;

private:
    // Shows the model's own text (the base class's provider shows nothing).
    class CTextProvider : public UIF::IUIFTextProvider {
    public:
        explicit CTextProvider(const std::string& text) : m_text(text) {}
        const char* text() override { return m_text.c_str(); }

    private:
        const std::string& m_text;
    };

    void notifyTextEdited();
    void notifyTextCleared();
    void emptyText();
    std::optional<float> textAsFloat() const;
    std::vector<ITextCB*> callbacksCopy() const { return m_callbacks; }

    std::string m_text;
    bool m_replace{false};
    bool m_built{false};
    PARI::CParameterRef m_parameter;
    std::unique_ptr<CCalculator> m_calculator;
    UIF::CUIFStreamedBitmapProvider* m_bitmap{nullptr};
    UIF::CUIFValueModel* m_knobModel{nullptr};
    std::vector<ITextCB*> m_callbacks;
    CTextProvider* m_provider;
};

}  // namespace UICUtil
