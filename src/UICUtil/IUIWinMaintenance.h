// Opens the full-screen maintenance window when the maintenance model's reminder becomes due and closes it when the reminder clears or the user closes it.
#pragma once

#include "UICUtil/CUIObservedModel.h"
#include "UICUtil/CUIPopupTree.h"

#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFWidget;
}  // namespace UIF

namespace UICUtil {

class CUIModelMaintenance;

// On the window thread. Each opening builds a new tree (`createWindow`),
// plays the key feedback of kind 0 and shows it as a full-screen dialog on
// the window manager's root widget. A change from one reminder to another
// keeps the open tree (its deck follows the model). Closing does not change
// the reminder: a window the user closed opens again only when the reminder
// changes to another due one.
class IUIWinMaintenance : public UIF::CUIFModelCB, public UICI::IUIWinAdapter {
public:
    static constexpr std::int32_t kAssertNoModel = 74;
    static constexpr std::int32_t kKeyFeedbackKind = 0;

    explicit IUIWinMaintenance(CUIModelMaintenance* model);
    ~IUIWinMaintenance() override;

    void modelChanged() override;
    void close() override;
    // Nothing when open already or without a parent.
    void open(PegThing* parent);

    bool isOpen() const { return m_tree.isOpen(); }
    UIF::CUIFWidget* rootWidget() const { return m_tree.root(); }
    CUIModelMaintenance* model() const { return m_model.get(); }

protected:
    // The generated builder: a new tree per opening.
    virtual UIF::CUIFWidget* createWindow() = 0;

private:
    CUIPopupTree m_tree{CUIPopupTree::EClosing::kDestroyDialog};
    CUIObservedModel<CUIModelMaintenance> m_model;
};

}  // namespace UICUtil
