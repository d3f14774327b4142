/*
 * Keeps the program's single advisor window in file-wide variables, so that every adapter and
 * close action works on the same one. showWindow() hands the model to the registered factory;
 * open(), called on an adapter, builds the tree through createWindow(), resets the model's shown
 * flag and shows the tree in a dialog. Every way of closing ends in closeOpenWindow(), which
 * clears the state and posts the root's destruction. A factory has to be registered before
 * showWindow() can open anything.
 */
#include "UICSew/IUICSewWinStitchAdvisor.h"

#include "UICSew/CUICSewStitchAdvisor.h"

#include "OSSI/Assert.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFWidget.h"

#include "kit/PegPresentationManager.h"

namespace UICSew {

namespace {

constexpr const char* kSourceIUICSewWinStitchAdvisor = "IUICSewWinStitchAdvisor";

IUICSewWinStitchAdvisor::IFactory* s_factory = nullptr;
bool s_open = false;
UIF::CUIFWidget* s_root = nullptr;

}  // namespace

void IUICSewWinStitchAdvisor::CActionCloseWindow::execute(UIF::CUIFWidget* /*widget*/)
{
    closeOpenWindow();
}

void IUICSewWinStitchAdvisor::registerFactory(IFactory* factory)
{
    if (!VXK_CHECK(s_factory == nullptr, kSourceIUICSewWinStitchAdvisor, kAssertSecondFactory)) {
        delete factory;
        return;
    }
    s_factory = factory;
}

void IUICSewWinStitchAdvisor::removeFactory()
{
    if (!VXK_CHECK(s_factory != nullptr, kSourceIUICSewWinStitchAdvisor, kAssertNoFactoryToRemove)) {
        return;
    }
    // The window belongs to the sewing screen that is left.
    closeOpenWindow();
    delete s_factory;
    s_factory = nullptr;
}

IUICSewWinStitchAdvisor::IFactory* IUICSewWinStitchAdvisor::factory()
{
    return s_factory;
}

void IUICSewWinStitchAdvisor::showWindow(CUICSewStitchAdvisor* model)
{
    if (!VXK_CHECK(s_factory != nullptr, kSourceIUICSewWinStitchAdvisor, kAssertNoFactory)) {
        return;
    }
    s_factory->createWindow(model);
}

bool IUICSewWinStitchAdvisor::isOpen()
{
    return s_open;
}

UIF::CUIFWidget* IUICSewWinStitchAdvisor::openRoot()
{
    return s_root;
}

void IUICSewWinStitchAdvisor::closeOpenWindow()
{
    if (!s_open) {
        return;
    }
    // Cleared before the root's destruction is posted, so a close request that comes in meanwhile
    // returns at the check above instead of posting the same widget twice.
    s_open = false;
    UIF::CUIFWidget* const root = s_root;
    s_root = nullptr;
    // The dialog closes itself when its widget leaves it.
    if (root != nullptr) {
        root->postDestroy();
    }
}

IUICSewWinStitchAdvisor::IUICSewWinStitchAdvisor(CUICSewStitchAdvisor* model)
{
    if (VXK_CHECK(model != nullptr, kSourceIUICSewWinStitchAdvisor, kAssertNoModel)) {
        UIF::replaceHeld(m_model, model);
    }
}

IUICSewWinStitchAdvisor::~IUICSewWinStitchAdvisor()
{
    UIF::replaceHeld(m_model, static_cast<CUICSewStitchAdvisor*>(nullptr));
}

void IUICSewWinStitchAdvisor::open()
{
    if (s_open) {
        closeOpenWindow();
        return;
    }
    PegPresentationManager* const presentation = PegThing::presentation();
    if (m_model == nullptr || presentation == nullptr) {
        return;
    }
    // Set before the tree is built, so isOpen() already answers true inside createWindow(). A null
    // tree takes the flag back, and the next open() tries again instead of closing.
    s_open = true;
    s_root = createWindow();
    if (s_root == nullptr) {
        s_open = false;
        return;
    }
    m_model->resetShownFlag();
    auto* dialog = new UIF::CUIFDialog(s_root);
    dialog->show(presentation);
}

void IUICSewWinStitchAdvisor::close()
{
    closeOpenWindow();
}

}  // namespace UICSew
