// The small sewing models that follow machine parameters through the sewing application's parameter adapters (length control, manual segments, presser-foot warning, stitch length), and the sewing error handler.
#pragma once

#include "UICUtil/CThingReference.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "SWCI/CMsgSWCException.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace UICI {
class CUIParameters;
class CUIParamAdapter;
}  // namespace UICI

namespace UICSew {

// Window thread only. A value model and a thing of the application's
// container: from its build to its end it holds itself and observes the
// adapters of its parameters; a change of one recomputes and notifies.
class CUICSewParamFollower : public UIF::CUIFValueModel, public UICI::IUIThing, public UIF::CUIFModelCB {
public:
    // A null parameter set is an assertion with `source`.
    CUICSewParamFollower(UICI::CUIParameters* parameters, std::initializer_list<std::int32_t> ids, const char* source);
    ~CUICSewParamFollower() override;

    bool isReady() override;
    void terminate() override;
    void modelChanged() override;

protected:
    // The adapter of the n-th id (null before the build).
    UICI::CUIParamAdapter* adapter(std::size_t n) const { return n < m_adapters.size() ? m_adapters[n] : nullptr; }
    virtual void recompute() {}

private:
    void dropAdapters();

    UICI::CUIParameters* m_parameters;
    std::vector<std::int32_t> m_ids;
    std::vector<UICI::CUIParamAdapter*> m_adapters;
    UICUtil::CThingReference m_reference;
};

// 1 while `SEW_LENGTH_CONTROL_MODE` has a value.
class CUICSewModelHasLengthControlFeature : public CUICSewParamFollower {
public:
    explicit CUICSewModelHasLengthControlFeature(UICI::CUIParameters* parameters);
    float value() override;
};

// 2 with tapering on, 1 with manual segments on, else 0; 0 while hidden
// (set 0 hides it until 61 or 301 changes).
class CUICSewModelIsManualSegmentFeatureActive : public CUICSewParamFollower,
                                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    explicit CUICSewModelIsManualSegmentFeatureActive(UICI::CUIParameters* parameters);
    float value() override;
    void setValue(float value) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    bool m_hidden{false};
};

// The presser-foot warning level: 2 upper feed on with a foot not made for
// it, 1 an unrecognised foot with a warning level, else 0.
class CUICSewModelPresserFootWarning : public CUICSewParamFollower {
public:
    explicit CUICSewModelPresserFootWarning(UICI::CUIParameters* parameters);
    float value() override { return static_cast<float>(m_level); }
    bool isPressed() override { return m_level >= 2; }
    bool isSelected() override { return m_level == 1; }

protected:
    void recompute() override;

private:
    std::int32_t m_level{0};
};

// The stitch length as text ("%.2f" mm to the nearest 0.05 mm).
class CUICSewModelStitchLength : public CUICSewParamFollower {
public:
    explicit CUICSewModelStitchLength(UICI::CUIParameters* parameters);
    ~CUICSewModelStitchLength() override;
    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    bool isPressed() override;
    const char* text() const { return m_text; }
    // The last one made (null when it is gone).
    static CUICSewModelStitchLength* instance() { return s_instance; }
    // The text for a scale and the measure's upper limit.
    static void format(char* out, std::size_t size, float scale, float measureLimit);

protected:
    void recompute() override;

private:
    char m_text[20]{};
    UIF::CUIFSimpleTextProvider* m_provider;
    static CUICSewModelStitchLength* s_instance;
};

// The stitch width in millimetres, bounded by the display width step, and
// as text "%.1f" (a point whatever the locale). Setting it does nothing.
class CUICSewModelStitchWidth : public CUICSewParamFollower {
public:
    // The display width step (5.5, 9 or 11 mm) from the machine's X range
    // and the presser-foot width range; its upper limit is the machine's width.
    class CModelScaleX : public UIF::CUIFValueModel {
    public:
        explicit CModelScaleX(CUICSewModelStitchWidth& owner) : m_owner(owner) {}
        float value() override;
        float maximum() override { return m_owner.machineWidth(); }
        float minimum() override { return 0.0f; }

    private:
        CUICSewModelStitchWidth& m_owner;
    };

    explicit CUICSewModelStitchWidth(UICI::CUIParameters* parameters);
    ~CUICSewModelStitchWidth() override;
    UIF::IUIFTextProvider* textProvider() override { return m_provider; }
    bool isPressed() override;
    bool isSelected() override;
    bool isVisible() override;
    float defaultValue() override;
    float maximum() override { return m_scaleX->value(); }
    float minimum() override { return 0.0f; }
    float value() override;
    void setValue(float /*value*/) override {}
    CModelScaleX* scaleXModel() const { return m_scaleX; }
    float machineWidth() const { return m_machineWidth; }
    // The last one made (null when it is gone).
    static CUICSewModelStitchWidth* instance() { return s_instance; }
    // The text of a width of `machineWidth` x `scale` capped at `limit`.
    static void format(char* out, std::size_t size, float machineWidth, float scale, float limit);

protected:
    void recompute() override;

private:
    char m_text[20]{};
    float m_machineWidth{5.5f};
    CModelScaleX* m_scaleX;
    UIF::CUIFSimpleTextProvider* m_provider;
    static CUICSewModelStitchWidth* s_instance;
};

// Shows the sewing controller's exceptions in a message box while the
// welcome text is exactly "DEBUG".
class CUICSewErrorHandler : public SWCI::CMsgSWCException::CMsgSWCExceptionReceiver,
                            public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr std::int32_t kBoxKind = 1;
    static constexpr std::int32_t kWelcomeText = 259;
    void onMsgSWCException(const SWCI::CMsgSWCException& message) override;
};

}  // namespace UICSew
