// Small sewing models over the current parameter values: whether the pattern has a number, whether it is a darning stitch, whether it is wider than the stitch plate, whether its stitch settings differ from their defaults, and the length-control buttons.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <initializer_list>

namespace UICSew {

// Each is made on first use, bound to the thread that asks first (the
// window thread), and notifies on every change of a parameter it listens to.
class CUICSewListeningModel : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

protected:
    explicit CUICSewListeningModel(std::initializer_list<std::int32_t> ids);
    virtual void notify() = 0;
    // Set: a value in TEMP or, falling through, below.
    static bool isSet(std::int32_t id);
};

// Selected (value 1) while `SEW_PATTERN_NUMBER` is set.
class CUICSewModelHasPatternNumber : public CUICSewListeningModel, public UIF::CUIFValueModel {
public:
    static CUICSewModelHasPatternNumber* getInstance();
    static void destroyInstance();
    bool isSelected() override;
    float value() override { return isSelected() ? 1.0f : 0.0f; }

protected:
    void notify() override { notifyObservers(); }

private:
    CUICSewModelHasPatternNumber();
    ~CUICSewModelHasPatternNumber() override;
};

// Selected (value 1) while `SEW_PATTERN_DARNING_LENGTH` is set.
class CUICSewModelIsDarningStitch : public CUICSewListeningModel, public UIF::CUIFValueModel {
public:
    static CUICSewModelIsDarningStitch* getInstance();
    static void destroyInstance();
    bool isSelected() override;
    float value() override { return isSelected() ? 1.0f : 0.0f; }

protected:
    void notify() override { notifyObservers(); }

private:
    CUICSewModelIsDarningStitch();
    ~CUICSewModelIsDarningStitch() override;
};

// Pressed while the pattern at its scale is wider than every opening of the stitch plate.
class CUICSewModelStitchPlateAlerted : public CUICSewListeningModel, public UIF::CUIFPresentationModel {
public:
    static CUICSewModelStitchPlateAlerted* getInstance();
    static void destroyInstance();
    bool isPressed() override;

protected:
    void notify() override { notifyObservers(); }

private:
    CUICSewModelStitchPlateAlerted();
    ~CUICSewModelStitchPlateAlerted() override;
};

class CUICSewModelRecommendedPresserFootAlert;

// Selected while a stitch setting of the pattern differs from its default
// (worked out on each request). Made with the recommended presser-foot
// alert, which it holds until it goes.
class CUICSewModelAttributesChanged : public CUICSewListeningModel, public UIF::CUIFPresentationModel {
public:
    // The stitch-regulator sub modes, where the securing stitches do not count.
    static constexpr std::int32_t kSubModeFreeHand = 5;
    static constexpr std::int32_t kSubModeZrgSewing = 6;

    static CUICSewModelAttributesChanged* getInstance();
    // Also lets the presser-foot alert go.
    static void destroyInstance();
    bool isSelected() override;
    CUICSewModelRecommendedPresserFootAlert* footAlert() const { return m_footAlert; }

protected:
    void notify() override { notifyObservers(); }

private:
    CUICSewModelAttributesChanged();
    ~CUICSewModelAttributesChanged() override;

    CUICSewModelRecommendedPresserFootAlert* m_footAlert;
};

// One length-control button of the sewing windows, by its code 0 to 6:
// 0 the length counter, 1 the length of the pattern, 2 manual, 3 and 4 the
// stitch counter on and off, 5 the stitch counter's toggle, 6 the column of
// them all. Value 1 while selected; setting any value asks the owner of the
// code's parameter for its change. Made per widget on the window thread.
class CUICSewModelLengthControlMode : public CUICSewListeningModel,
                                      public UIF::CUIFValueModel,
                                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    explicit CUICSewModelLengthControlMode(std::int32_t code);

    std::int32_t code() const { return m_code; }
    bool isPressed() override;
    bool isEnabled() override;
    bool isSelected() override;
    float value() override { return isSelected() ? 1.0f : 0.0f; }
    float maximum() override { return 1.0f; }
    void setValue(float value) override;

protected:
    void notify() override { notifyObservers(); }

private:
    std::int32_t m_code;
};

}  // namespace UICSew
