// The pop-up of the pending condition items: opens by itself while the violated-conditions model lists something and closes when the list is empty.
#pragma once

#include "UICUtil/CUIObservedModel.h"
#include "UICUtil/CUIPopupTree.h"

#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFWidget;
}

namespace UICUtil {

class CUIModelViolatedConditions;

// On the window thread. Observes the model's list face: a count above 0
// opens the window (key feedback of kind 0, a fresh widget tree from
// `createWindow` in a modeless dialog on the kit's presentation manager);
// a count of 0 closes it (the tree's destruction is posted). The window
// follows the model through its own bindings while open.
class IUIWinViolatedConditions : public UICI::IUIWinAdapter, public UIF::CUIFModelCB {
public:
    static constexpr const char* kSource = "IUIWinViolatedConditions";
    static constexpr std::int32_t kLineNullModel = 77;
    static constexpr std::int32_t kOpeningFeedbackKind = 0;

    // A null model asserts; the adapter then never opens.
    explicit IUIWinViolatedConditions(CUIModelViolatedConditions* model);
    ~IUIWinViolatedConditions() override;

    void modelChanged() override;
    void close() override;
    // Builds and shows the window unless it is open already.
    void open(PegThing* parent);

    bool isOpen() const { return m_tree.isOpen(); }
    UIF::CUIFWidget* rootWidget() const { return m_tree.root(); }
    CUIModelViolatedConditions* model() const { return m_model.get(); }

protected:
    // The widget tree of one opening.
    virtual UIF::CUIFWidget* createWindow() = 0;

private:
    CUIPopupTree m_tree{CUIPopupTree::EClosing::kPostRootDestroy};
    CUIObservedModel<CUIModelViolatedConditions> m_model;
};

}  // namespace UICUtil
