// Process-wide small sewing models over the current parameter values: whether the pattern has a number, whether it is a darning stitch, whether it is wider than the stitch plate.
#pragma once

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

}  // namespace UICSew
