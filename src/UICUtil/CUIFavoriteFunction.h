// The favourite-function key: windows register the buttons of each favourite function while they are shown, and the key clicks the button of the number the user chose (parameter 60).
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace PARI {
class CPublicParamSetPacker;
}

namespace UIF {
class CUIFWidget;
}

namespace UICUtil {

// One instance, made and used on the window thread; it owns the published
// set "UIIFavoriteFunctions" that holds the choice. Registrations keep the
// order they were made in; a widget or a number may appear more than once.
class CUIFavoriteFunction : public UICI::IUIThing {
public:
    class CActionInvokeFavoriteFunction;
    class CActionRegisterWidget;
    class CActionUnregisterWidget;

    static constexpr std::int32_t kFavoriteParameterId = 60;
    // The favourite without a usable choice.
    static constexpr std::int32_t kDefaultFavorite = 5;
    static constexpr const char* kSetName = "UIIFavoriteFunctions";

    // A second instance asserts.
    CUIFavoriteFunction();
    ~CUIFavoriteFunction() override;

    // The registered instance, or null.
    static CUIFavoriteFunction* instance();
    // The instance's invoke action, or null without an instance.
    static UICI::IUIAction* getInvokeAction();
    // New actions (count 0) bound to the instance, or null without one.
    static UICI::IUIAction* createActionRegisterWidget(std::int32_t favorite, UIF::CUIFWidget* widget);
    static UICI::IUIAction* createActionUnregisterWidget(UIF::CUIFWidget* widget);
    // Parameter 60 of the set truncated, when it holds a long or a float; 5 otherwise.
    static std::int32_t currentFavorite();

    // Makes and keeps the invoke action.
    bool isReady() override;
    // Loads the set and publishes its parameters.
    bool prepare() override;
    // Lets the invoke action go, then the sub-things.
    void terminate() override;

    void registerWidget(std::int32_t favorite, UIF::CUIFWidget* widget);
    // Every registration of the widget.
    void unregisterWidget(UIF::CUIFWidget* widget);
    // Clicks the first widget registered for the current favourite (when it
    // is shown, visible and enabled); no other registration is tried.
    void invokeFavorite();

    const std::vector<std::pair<std::int32_t, UIF::CUIFWidget*>>& registrations() const { return m_registrations; }
    PARI::CPublicParamSetPacker* parameterSet() const { return m_set.get(); }

private:
    std::vector<std::pair<std::int32_t, UIF::CUIFWidget*>> m_registrations;
    UICI::IUIAction* m_invoke{nullptr};
    std::unique_ptr<PARI::CPublicParamSetPacker> m_set;
};

// Machine function 14 runs it.
class CUIFavoriteFunction::CActionInvokeFavoriteFunction : public UICI::IUIAction {
public:
    explicit CActionInvokeFavoriteFunction(CUIFavoriteFunction* model);
    void run(float context) override;

private:
    CUIFavoriteFunction* m_model;
};

// A show action of a favourite's button.
class CUIFavoriteFunction::CActionRegisterWidget : public UICI::IUIAction {
public:
    CActionRegisterWidget(CUIFavoriteFunction* model, std::int32_t favorite, UIF::CUIFWidget* widget);
    void run(float context) override;

private:
    CUIFavoriteFunction* m_model;
    std::int32_t m_favorite;
    UIF::CUIFWidget* m_widget;
};

// The matching hide action.
class CUIFavoriteFunction::CActionUnregisterWidget : public UICI::IUIAction {
public:
    CActionUnregisterWidget(CUIFavoriteFunction* model, UIF::CUIFWidget* widget);
    void run(float context) override;

private:
    CUIFavoriteFunction* m_model;
    UIF::CUIFWidget* m_widget;
};

}  // namespace UICUtil
