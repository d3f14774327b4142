// The one way every screen asks the user: a modal message box of a type, with a text, optionally editing a parameter, answering 0 when confirmed and 1 otherwise.
#pragma once

#include "UICUtil/CUIActionEditParameter.h"
#include "UICUtil/CUIModelText.h"

#include "PARI/CCountedRef.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "UICI/CMsgUICMessageBoxClose.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"

#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <string>
#include <vector>

class PegThing;

namespace UIF {
class CUIFWidget;
}

namespace UICUtil {

// A box lives for one `show`: the installed factory makes it, runs it
// modally on the window thread (the nested dialog loop keeps serving the
// thread's events and messages, so a second box can open over it) and
// destroys it. While shown it is the target of `CMsgUICMessageBoxClose`.
class IUIWinMsgBox : public UICI::IUIWinAdapter,
                     public CUIModelText::ITextCB,
                     public UICI::CMsgUICMessageBoxClose::CMsgUICMessageBoxCloseReceiver {
public:
    static constexpr std::int32_t kConfirmed = 0;
    static constexpr std::int32_t kNotConfirmed = 1;
    // The highest card value of the card selector.
    static constexpr std::int32_t kMaxBoxType = 16;
    // The box type of a parameter text edit.
    static constexpr std::int32_t kTypeTextEdit = 5;
    static constexpr std::int32_t kTypeNumberEntry = 6;
    static constexpr std::int32_t kTypeCyrillicEdit = 13;

    // Supplied by the message-box window; one installed at a time.
    class IFactory {
    public:
        virtual ~IFactory() = default;
        // Makes the box, stores its address into `boxOut` when given (valid
        // until the call returns), shows it modally, destroys it and answers
        // its result.
        virtual std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                            IUIWinMsgBox** boxOut, const char* allowedCharacters) = 0;
    };

    // Ends its box with its value; the box is not owned.
    class CConfirmationAction : public UICI::IUIAction {
    public:
        CConfirmationAction(IUIWinMsgBox* box, std::int32_t value) : m_box(box), m_value(value) {}
        void run(float context) override;
        std::int32_t value() const { return m_value; }

    private:
        IUIWinMsgBox* m_box;
        std::int32_t m_value;
    };

    // Edits one parameter's text in a box of type 5 and, when confirmed,
    // requests the change.
    class CActionChangeParam : public CUIActionEditParameter {
    public:
        explicit CActionChangeParam(std::int32_t id) : CUIActionEditParameter(id, kTypeTextEdit) {}
        const char* getClassName() const override { return "CActionChangeParam"; }
    };

    // Hands everything to the installed factory; without one: assertion
    // ("IUIWinMsgBox" 1123) and 1.
    static std::int32_t show(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                             IUIWinMsgBox** boxOut, const char* allowedCharacters);
    // The previous factory is not deleted.
    static void setFactory(IFactory* factory);
    static void deleteFactory();
    static IFactory* factory();
    static CActionChangeParam* createActionChangeParam(std::int32_t id);
    // A new confirmation action on `box`; null box: assertion ("IUIWinMsgBox" 105) and null.
    static CConfirmationAction* createConfirmationAction(IUIWinMsgBox* box, std::int32_t value);
    // The parent the boxes run under: the window manager's root widget, or
    // the kit's presentation manager.
    static PegThing* screenParent();

    IUIWinMsgBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                 const char* allowedCharacters);
    ~IUIWinMsgBox() override;

    // Ends the dialog loop (idempotent).
    void close() override;
    // Builds the window, runs it in a modal dialog and answers the result;
    // a box shown already answers its current result at once.
    virtual std::int32_t showModal();
    // The window's widget tree over this box; its root.
    virtual UIF::CUIFWidget* createWindow() = 0;

    CConfirmationAction* createConfirmationAction(std::int32_t value) { return createConfirmationAction(this, value); }
    // A new key model, enabled when the key's first character is allowed.
    UIF::CUIFDefaultPresentationModel* createKeyModel(const char* keyText);
    // What the box's text area shows: the thumbnail or a help page through
    // the text model, else the box's text.
    UIF::CUIFPresentationModel* textPresentation();
    // The result, the entered value for the text-entry types, then `close`.
    void closeWithResult(std::int32_t value);

    void onValueTaken(const PARI::CParameterRef& parameter) override;
    // Box id 0 or below closes any open box as not confirmed.
    void onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& message) override;

    std::int32_t result() const { return m_result; }
    bool isShown() const { return m_shown; }
    std::int32_t boxType() const { return m_boxType; }
    const std::string& text() const { return m_text; }
    UIF::CUIFDefaultValueModel* cardSelector() const { return m_cardSelector; }
    CUIModelText* textModel() const { return m_textModel; }
    const PARI::CParameterRef& valueParameter() const { return m_value; }
    const std::vector<std::int32_t>& allowedCodes() const { return m_allowedCodes; }
    UIF::CUIFWidget* root() const { return m_root; }

private:
    std::int32_t m_result{kNotConfirmed};
    bool m_shown{false};
    std::int32_t m_boxType;
    std::string m_text;
    UIF::CUIFSimpleTextPresentationModel* m_textPresentation;
    CUIModelText* m_textModel;
    PARI::CParameterRef m_value;
    std::vector<std::int32_t> m_allowedCodes;
    UIF::CUIFDefaultValueModel* m_cardSelector;
    UIF::CUIFWidget* m_root{nullptr};
};

}  // namespace UICUtil
