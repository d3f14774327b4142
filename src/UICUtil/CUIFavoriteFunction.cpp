/*
 * Maps a favourite's number to a widget and turns a run of the shared invoke action into a click
 * on that widget. Register and unregister actions, made here for a given widget, edit the list of
 * pairs when they run; the invoke action reads the chosen number at that moment and searches the
 * list. The actions reach the list through the model pointer they were built with, while the
 * static methods go through the single registered instance. isReady has to run before
 * getInvokeAction has an action to give, and terminate takes it away again.
 */
#include "UICUtil/CUIFavoriteFunction.h"

#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <string>

namespace UICUtil {

namespace {

constexpr const char* kCUIFavoriteFunctionSource = "CUIFavoriteFunction";
constexpr std::int32_t kLineInvokeNoModel = 33;
constexpr std::int32_t kLineRegisterNoModel = 84;
constexpr std::int32_t kLineRegisterNoWidget = 85;
constexpr std::int32_t kLineUnregisterNoModel = 111;
constexpr std::int32_t kLineUnregisterNoWidget = 112;
constexpr std::int32_t kLineSecondInstance = 136;
constexpr std::int32_t kLineNotTheInstance = 145;

CUIFavoriteFunction* g_instance = nullptr;

}  // namespace

CUIFavoriteFunction::CUIFavoriteFunction() : m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName))
{
    // The result of the check decides as well: a second object is built but not registered, so the
    // first one stays the instance.
    if (VXK_CHECK(g_instance == nullptr, kCUIFavoriteFunctionSource, kLineSecondInstance)) {
        g_instance = this;
    }
}

CUIFavoriteFunction::~CUIFavoriteFunction()
{
    // An object that was never registered fails here too and leaves the pointer to the real
    // instance in place.
    if (VXK_CHECK(g_instance == this, kCUIFavoriteFunctionSource, kLineNotTheInstance)) {
        g_instance = nullptr;
    }
    UIF::replaceHeld(m_invoke, static_cast<UICI::IUIAction*>(nullptr));
}

CUIFavoriteFunction* CUIFavoriteFunction::instance()
{
    return g_instance;
}

UICI::IUIAction* CUIFavoriteFunction::getInvokeAction()
{
    // Also null while the instance exists but isReady has not made the action yet, or after
    // terminate, so test the result itself.
    return g_instance != nullptr ? g_instance->m_invoke : nullptr;
}

UICI::IUIAction* CUIFavoriteFunction::createActionRegisterWidget(std::int32_t favorite, UIF::CUIFWidget* widget)
{
    // A null widget still yields an action: it asserts in its constructor and does nothing when
    // run.
    return g_instance != nullptr ? new CActionRegisterWidget(g_instance, favorite, widget) : nullptr;
}

UICI::IUIAction* CUIFavoriteFunction::createActionUnregisterWidget(UIF::CUIFWidget* widget)
{
    return g_instance != nullptr ? new CActionUnregisterWidget(g_instance, widget) : nullptr;
}

std::int32_t CUIFavoriteFunction::currentFavorite()
{
    if (g_instance == nullptr || g_instance->m_set == nullptr) {
        return kDefaultFavorite;
    }
    const PARI::CParameterRef parameter = g_instance->m_set->getParameter(kFavoriteParameterId);
    if (!parameter) {
        return kDefaultFavorite;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value == nullptr || !value->isNumeric()) {
        return kDefaultFavorite;
    }
    // A float loses its fraction toward zero, so 3.9 selects favourite 3. The range is not
    // checked; a number nobody registered simply finds no widget later.
    return value->isLong() ? value->getLong() : static_cast<std::int32_t>(value->getFloat());
}

bool CUIFavoriteFunction::isReady()
{
    // Made only when missing: a repeated call keeps the same action, and a call after terminate
    // makes a new one.
    if (m_invoke == nullptr) {
        UIF::replaceHeld(m_invoke, static_cast<UICI::IUIAction*>(new CActionInvokeFavoriteFunction(this)));
    }
    return IUIThing::isReady();
}

bool CUIFavoriteFunction::prepare()
{
    // Without stored settings the defaults apply; the machine goes on.
    if (!m_set->loadAndPublish()) {
        // A failed load shows up only in this trace; the result of prepare comes from the base
        // class.
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kDefault,
                    std::string("CUIFavoriteFunction: the set ") + kSetName + " was not loaded");
    }
    return IUIThing::prepare();
}

void CUIFavoriteFunction::terminate()
{
    // The registrations stay in the list here, as only unregisterWidget takes pairs out.
    UIF::replaceHeld(m_invoke, static_cast<UICI::IUIAction*>(nullptr));
    IUIThing::terminate();
}

void CUIFavoriteFunction::registerWidget(std::int32_t favorite, UIF::CUIFWidget* widget)
{
    m_registrations.emplace_back(favorite, widget);
}

void CUIFavoriteFunction::unregisterWidget(UIF::CUIFWidget* widget)
{
    // The remaining pairs keep their order, which invokeFavorite depends on: from (5, A), (5, B),
    // (5, A), unregistering A leaves (5, B), and B gets the click.
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [widget](const auto& entry) { return entry.second == widget; }),
                          m_registrations.end());
}

void CUIFavoriteFunction::invokeFavorite()
{
    const std::int32_t favorite = currentFavorite();
    const auto found = std::find_if(m_registrations.begin(), m_registrations.end(),
                                    [favorite](const auto& entry) { return entry.first == favorite; });
    if (found != m_registrations.end() && found->second != nullptr) {
        UIF::CUIFWidget::simulateClick(found->second);
    }
}

CUIFavoriteFunction::CActionInvokeFavoriteFunction::CActionInvokeFavoriteFunction(CUIFavoriteFunction* model)
    : m_model(model)
{
    // The result is ignored and the object is built anyway, which is why run tests the pointer
    // again; the other two actions do the same.
    VXK_CHECK(model != nullptr, kCUIFavoriteFunctionSource, kLineInvokeNoModel);
}

void CUIFavoriteFunction::CActionInvokeFavoriteFunction::run(float /*context*/)
{
    if (m_model != nullptr) {
        m_model->invokeFavorite();
    }
}

CUIFavoriteFunction::CActionRegisterWidget::CActionRegisterWidget(CUIFavoriteFunction* model, std::int32_t favorite,
                                                                  UIF::CUIFWidget* widget)
    : m_model(model), m_favorite(favorite), m_widget(widget)
{
    VXK_CHECK(model != nullptr, kCUIFavoriteFunctionSource, kLineRegisterNoModel);
    VXK_CHECK(widget != nullptr, kCUIFavoriteFunctionSource, kLineRegisterNoWidget);
}

void CUIFavoriteFunction::CActionRegisterWidget::run(float /*context*/)
{
    if (m_model != nullptr && m_widget != nullptr) {
        // Two runs without an unregister between them store the pair twice; one run of the
        // unregister action removes both.
        m_model->registerWidget(m_favorite, m_widget);
    }
}

CUIFavoriteFunction::CActionUnregisterWidget::CActionUnregisterWidget(CUIFavoriteFunction* model,
                                                                      UIF::CUIFWidget* widget)
    : m_model(model), m_widget(widget)
{
    VXK_CHECK(model != nullptr, kCUIFavoriteFunctionSource, kLineUnregisterNoModel);
    VXK_CHECK(widget != nullptr, kCUIFavoriteFunctionSource, kLineUnregisterNoWidget);
}

void CUIFavoriteFunction::CActionUnregisterWidget::run(float /*context*/)
{
    if (m_model != nullptr && m_widget != nullptr) {
        m_model->unregisterWidget(m_widget);
    }
}

}  // namespace UICUtil
