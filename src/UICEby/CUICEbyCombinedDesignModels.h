// The models and actions of the combined design that the embroidery window binds: sizes, stitching time, selectors, thread swatch and texts, modes, enable states and the editing actions.
#pragma once

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/IUIEbyDesignCB.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFColorBitmapProvider.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstddef>
#include <cstdint>

namespace UICEby {

// Every model holds a plain pointer to its combined design (not retained);
// the combined design makes them in `isReady` and lets them go in
// `terminate`. A missing owner is an assertion (source
// `CUICEbyCombinedDesign`); such a model then answers as an empty design.

// A text shown through a provider over the model's own buffer.
class CUICEbyCombinedDesign::CTextModel : public UIF::CUIFPresentationModel {
public:
    static constexpr std::size_t kTextSize = 64;

    explicit CTextModel(CUICEbyCombinedDesign* owner);
    ~CTextModel() override;
    CTextModel(const CTextModel&) = delete;
    CTextModel& operator=(const CTextModel&) = delete;
    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    const char* text() const { return m_text; }
    // Rebuilds the text from the designs (no notification).
    virtual void refresh() {}
    // The combined design went: the text stays as it is.
    void forgetOwner() { m_owner = nullptr; }

protected:
    // Copies at most `limit` characters (and at most the buffer).
    void setText(const char* text, std::size_t limit = kTextSize - 1);
    CUICEbyCombinedDesign* m_owner;

private:
    char m_text[kTextSize]{};
    UIF::CUIFSimpleTextProvider* m_provider;
};

// "%d mm" of the selected design's width / 10 (the whole's without a selection).
class CUICEbyCombinedDesign::CModelDesignWidth : public CTextModel {
public:
    using CTextModel::CTextModel;
    void refresh() override;
};

// "%d mm" of the height / 10.
class CUICEbyCombinedDesign::CModelDesignHeight : public CTextModel {
public:
    using CTextModel::CTextModel;
    void refresh() override;
};

// "%dx%d mm".
class CUICEbyCombinedDesign::CModelDesignExtent : public CTextModel {
public:
    using CTextModel::CTextModel;
    void refresh() override;
};

// "%.1fx%.1f inch" (tenths of a millimetre / 254, in floating point).
class CUICEbyCombinedDesign::CModelDesignExtentInch : public CTextModel {
public:
    using CTextModel::CTextModel;
    void refresh() override;
};

// "%d min.", or "< 1 min." for 0 minutes or fewer.
class CUICEbyCombinedDesign::CModelStitchingTime : public CTextModel {
public:
    using CTextModel::CTextModel;
    void refresh() override;
};

// The second thread text of the selected stop layer (49 characters at most).
class CUICEbyCombinedDesign::CModelCurrentStopLayerThreadCode : public CTextModel {
public:
    static constexpr std::size_t kLimit = 49;
    using CTextModel::CTextModel;
    void refresh() override;
};

// The first thread text of the selected stop layer; publishes the cutting
// tool the layer needs ("EBY_USE_CUTTING_TOOL").
class CUICEbyCombinedDesign::CModelCurrentStopLayerThreadBrand
    : public CTextModel,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::size_t kLimit = 49;
    using CTextModel::CTextModel;
    void refresh() override;
    // The text, the tool publication, then the observers.
    void refreshThreadBrand();
    // Broadcasts 0 unless the parameter is 0 already.
    void resetCuttingTool();

private:
    void publishCuttingTool(std::int32_t tool);
};

// The selected stop layer's thread colour as a 28 x 28 swatch framed in black.
class CUICEbyCombinedDesign::CModelCurrentStopLayerThreadColor : public UIF::CUIFPresentationModel {
public:
    static constexpr std::uint16_t kSwatchSize = 28;
    explicit CModelCurrentStopLayerThreadColor(CUICEbyCombinedDesign* owner);
    ~CModelCurrentStopLayerThreadColor() override;
    CModelCurrentStopLayerThreadColor(const CModelCurrentStopLayerThreadColor&) = delete;
    CModelCurrentStopLayerThreadColor& operator=(const CModelCurrentStopLayerThreadColor&) = delete;
    // Rebuilt at each call; without a selected stop layer it keeps its last look.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    void rebuild();

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
    UIF::CUIFColorBitmapProvider* m_swatch{nullptr};
};

// Value models over one figure of the owner.
class CUICEbyCombinedDesign::CModelDesignSelector : public UIF::CUIFValueModel {
public:
    // Visible while the selected design (the whole without one) has lettering data.
    class CModelIsLetteringDesign : public UIF::CUIFPresentationModel {
    public:
        explicit CModelIsLetteringDesign(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
        bool isVisible() override;
        void forgetOwner() { m_owner = nullptr; }

    private:
        CUICEbyCombinedDesign* m_owner;
    };

    explicit CModelDesignSelector(CUICEbyCombinedDesign* owner);
    ~CModelDesignSelector() override;
    CModelDesignSelector(const CModelDesignSelector&) = delete;
    CModelDesignSelector& operator=(const CModelDesignSelector&) = delete;
    float value() override;
    void setValue(float value) override;
    float maximum() override;
    bool isSelected() override;
    bool isVisible() override;
    UIF::IUIFTextProvider* textProvider() override;
    CModelIsLetteringDesign* getModelIsLetteringDesign() const { return m_lettering; }
    // "%d" of the selected design + 1, empty without one.
    void refreshText();

    // The combined design went: answers as without one from now on.
    void forgetOwner()
    {
        m_owner = nullptr;
        m_lettering->forgetOwner();
    }

private:
    CUICEbyCombinedDesign* m_owner;
    char m_text[16]{};
    UIF::CUIFSimpleTextProvider* m_provider{nullptr};
    CModelIsLetteringDesign* m_lettering;
};

class CUICEbyCombinedDesign::CModelStopLayerSelector : public UIF::CUIFValueModel {
public:
    explicit CModelStopLayerSelector(CUICEbyCombinedDesign* owner);
    ~CModelStopLayerSelector() override;
    CModelStopLayerSelector(const CModelStopLayerSelector&) = delete;
    CModelStopLayerSelector& operator=(const CModelStopLayerSelector&) = delete;
    float value() override;
    void setValue(float value) override;
    float maximum() override;
    // A new `CModelColor` (count 0) for the row.
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Filled when empty: "%d" of value + 1 in the extended view, else "%d/%d" with the count.
    UIF::IUIFTextProvider* textProvider() override;
    void clearText() { m_text[0] = '\0'; }
    // Made on the first request, held until the selector goes.
    CModelStopLayerType* getModelStopLayerType();
    CModelBrightColor* getModelBrightColor();
    // Notifies the type and bright-colour models (when made) and itself.
    void notifyAll();

    // The combined design went: answers as without one from now on.
    void forgetOwner();

private:
    CUICEbyCombinedDesign* m_owner;
    char m_text[32]{};
    UIF::CUIFSimpleTextProvider* m_provider{nullptr};
    CModelStopLayerType* m_type{nullptr};
    CModelBrightColor* m_bright{nullptr};
};

// One row of the stop-layer list: stop layer `index`.
class CUICEbyCombinedDesign::CModelColor : public UIF::CUIFValueModel {
public:
    static constexpr std::int32_t kBrightSum = 451;
    CModelColor(CUICEbyCombinedDesign* owner, std::int32_t index);
    ~CModelColor() override;
    CModelColor(const CModelColor&) = delete;
    CModelColor& operator=(const CModelColor&) = delete;
    float value() override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* auxiliaryProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    bool isSelected() override;
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    std::int32_t index() const { return m_index; }

private:
    // Replaces the held provider of `slot` by `next` (retained).
    template <typename T> T* hold(T*& slot, T* next);
    CUICEbyCombinedDesign* m_owner;
    std::int32_t m_index;
    char m_text[128]{};
    char m_number[16]{};
    UIF::CUIFColorBitmapProvider* m_swatch{nullptr};
    UIF::CUIFSimpleTextProvider* m_numberProvider{nullptr};
    UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
};

// The selected stop layer's type (0 without one); largest value 100.
class CUICEbyCombinedDesign::CModelStopLayerType : public UIF::CUIFValueModel {
public:
    explicit CModelStopLayerType(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    float value() override;
    float maximum() override { return 100.0f; }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// 1 when the selected stop layer's thread counts as bright, else 0.
class CUICEbyCombinedDesign::CModelBrightColor : public UIF::CUIFValueModel {
public:
    explicit CModelBrightColor(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    float value() override;

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// 1 in stop-layer mode; its text is "%d" of the stop-layer count.
class CUICEbyCombinedDesign::CModelStopLayerMode : public UIF::CUIFValueModel {
public:
    explicit CModelStopLayerMode(CUICEbyCombinedDesign* owner);
    ~CModelStopLayerMode() override;
    CModelStopLayerMode(const CModelStopLayerMode&) = delete;
    CModelStopLayerMode& operator=(const CModelStopLayerMode&) = delete;
    float value() override;
    void setValue(float value) override;
    bool isSelected() override;
    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    void setCount(std::int32_t count);
    const char* text() const { return m_text; }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
    char m_text[16]{};
    UIF::CUIFSimpleTextProvider* m_provider;
};

// 1 in hoop-position mode.
class CUICEbyCombinedDesign::CModelHoopPosMode : public UIF::CUIFValueModel {
public:
    explicit CModelHoopPosMode(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    float value() override;
    void setValue(float value) override;
    bool isSelected() override;

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// Enabled above 0.9: the four counters of the editing buttons.
class CUICEbyCombinedDesign::CModelGroup : public UIF::CUIFValueModel {
public:
    explicit CModelGroup(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    float value() override;
    bool isEnabled() override { return value() > 0.9f; }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

class CUICEbyCombinedDesign::CModelUngroup : public UIF::CUIFValueModel {
public:
    explicit CModelUngroup(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    float value() override;
    bool isEnabled() override { return value() > 0.9f; }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// Both retain the undo and redo control they are given (-1 without one).
class CUICEbyCombinedDesign::CModelUndoCounter : public UIF::CUIFValueModel {
public:
    explicit CModelUndoCounter(CUndoRedoControl* control);
    ~CModelUndoCounter() override;
    CModelUndoCounter(const CModelUndoCounter&) = delete;
    CModelUndoCounter& operator=(const CModelUndoCounter&) = delete;
    float value() override;
    bool isEnabled() override { return value() > 0.9f; }

private:
    CUndoRedoControl* m_control;
};

class CUICEbyCombinedDesign::CModelRedoCounter : public UIF::CUIFValueModel {
public:
    explicit CModelRedoCounter(CUndoRedoControl* control);
    ~CModelRedoCounter() override;
    CModelRedoCounter(const CModelRedoCounter&) = delete;
    CModelRedoCounter& operator=(const CModelRedoCounter&) = delete;
    float value() override;
    bool isEnabled() override { return value() > 0.9f; }

private:
    CUndoRedoControl* m_control;
};

// Presentation models of the editing buttons.
class CUICEbyCombinedDesign::CModelHasDesign : public UIF::CUIFPresentationModel {
public:
    explicit CModelHasDesign(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    bool isVisible() override;

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

class CUICEbyCombinedDesign::CModelHasMultipleStopLayers : public UIF::CUIFPresentationModel {
public:
    explicit CModelHasMultipleStopLayers(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    bool isEnabled() override;
    bool isVisible() override { return isEnabled(); }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

class CUICEbyCombinedDesign::CModelCanCloneSelectedDesign : public UIF::CUIFPresentationModel {
public:
    explicit CModelCanCloneSelectedDesign(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    bool isEnabled() override;
    bool isVisible() override { return isEnabled(); }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

class CUICEbyCombinedDesign::CModelCanDeleteSelectedDesign : public UIF::CUIFPresentationModel {
public:
    explicit CModelCanDeleteSelectedDesign(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    bool isEnabled() override;
    bool isVisible() override { return isEnabled(); }

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// Selected while the selected design (the whole without one) is transformed:
// its share is not in its initial state. Observes the combined design from
// its construction to its end and notifies only when that changes.
class CUICEbyCombinedDesign::CModelSelectedDesignChanged : public UIF::CUIFPresentationModel, public IUIEbyDesignCB {
public:
    explicit CModelSelectedDesignChanged(CUICEbyCombinedDesign* owner);
    ~CModelSelectedDesignChanged() override;
    CModelSelectedDesignChanged(const CModelSelectedDesignChanged&) = delete;
    CModelSelectedDesignChanged& operator=(const CModelSelectedDesignChanged&) = delete;
    bool isSelected() override { return m_transformed; }
    void onDesignChanged(bool full, std::int32_t reason) override;
    void forgetOwner();

private:
    bool computeTransformed();
    CUICEbyCombinedDesign* m_owner;
    bool m_transformed{false};
};

// The actions: each runs one operation of its combined design.
class CUICEbyCombinedDesign::CAction : public UICI::IUIAction {
public:
    explicit CAction(CUICEbyCombinedDesign* owner);
    void run(float context) override;
    // The combined design went: does nothing from now on.
    void forgetOwner() { m_owner = nullptr; }

protected:
    virtual void perform(CUICEbyCombinedDesign& owner) = 0;

private:
    CUICEbyCombinedDesign* m_owner;
};

class CUICEbyCombinedDesign::CActionCloneSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.cloneSelectedDesign(); }
};

class CUICEbyCombinedDesign::CActionDeleteSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.deleteSelectedDesign(); }
};

class CUICEbyCombinedDesign::CActionGroupSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override;
};

class CUICEbyCombinedDesign::CActionUngroupSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.ungroupSelectedDesign(true); }
};

class CUICEbyCombinedDesign::CActionMoveUpSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.moveSelectedDesignLayer(false); }
};

class CUICEbyCombinedDesign::CActionMoveDownSelectedDesign : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.moveSelectedDesignLayer(true); }
};

class CUICEbyCombinedDesign::CActionUndo : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.undo(); }
};

class CUICEbyCombinedDesign::CActionRedo : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.redo(); }
};

class CUICEbyCombinedDesign::CActionResetTransformations : public CAction {
public:
    using CAction::CAction;

protected:
    void perform(CUICEbyCombinedDesign& owner) override { owner.resetTransformations(); }
};

// The designs fitted to the selected design's box, into the widget.
class CUICEbyCombinedDesign::CDrawer : public UIF::IUIFBitmapProvider {
public:
    explicit CDrawer(CUICEbyCombinedDesign* owner) : m_owner(owner) {}
    const PegBitmap* bitmap() override { return nullptr; }
    void drawWithoutBitmap(PegThing* widget) override;

    // The combined design went: answers as without one from now on.
    void forgetOwner() { m_owner = nullptr; }

private:
    CUICEbyCombinedDesign* m_owner;
};

// A finished drawing: its bitmap (from the widget bitmap pool) and the
// mapping it was drawn with, shifted to the bitmap's origin.
struct CUICEbyCombinedDesign::CCachedDrawing {
    CCachedDrawing() = default;
    ~CCachedDrawing();
    CCachedDrawing(const CCachedDrawing&) = delete;
    CCachedDrawing& operator=(const CCachedDrawing&) = delete;
    // Given back to the pool by the destructor.
    PegOwnedBitmap* bitmap{nullptr};
    // The mapping as given (for the look-up) and as drawn into the bitmap.
    CCoordinateMapping mapping;
    CCoordinateMapping shifted;
};

}  // namespace UICEby
