// Opens the exceptions window while the exceptions model holds anything and closes it when the list is empty; the trace log its second card shows.
#pragma once

#include "UICUtil/CUIObservedModel.h"
#include "UICUtil/CUIPopupTree.h"

#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFModel.h"

#include <cstdint>

class PegThing;

namespace UIF {
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UICUtil {

class CUITraceLog;

// On the window thread. Each opening builds a new tree (`createWindow`),
// plays the key feedback of kind 0 and shows the tree in a modeless dialog
// on the window manager's root widget; closing destroys the dialog with its
// tree (deferred while the kit dispatches). The adapter lives as long as
// the main application; it holds the model and owns the trace log.
class IUIWinExceptions : public UICI::IUIWinAdapter, public UIF::CUIFModelCB {
public:
    static constexpr std::int32_t kAssertNoModel = 76;
    static constexpr std::int32_t kKeyFeedbackKind = 0;

    explicit IUIWinExceptions(UIF::CUIFValueModel* model);
    ~IUIWinExceptions() override;

    // The count of the model: above 0 opens, 0 closes.
    void modelChanged() override;
    void close() override;
    // Nothing when open already or without a parent.
    void open(PegThing* parent);

    bool isOpen() const { return m_tree.isOpen(); }
    UIF::CUIFWidget* rootWidget() const { return m_tree.root(); }
    UIF::CUIFValueModel* model() const { return m_model.get(); }
    CUITraceLog* traceLog() const { return m_traceLog; }

protected:
    // The generated builder: a new tree per opening.
    virtual UIF::CUIFWidget* createWindow() = 0;

private:
    CUIPopupTree m_tree{CUIPopupTree::EClosing::kDestroyDialog};
    CUIObservedModel<UIF::CUIFValueModel> m_model;
    CUITraceLog* m_traceLog{nullptr};
};

}  // namespace UICUtil
