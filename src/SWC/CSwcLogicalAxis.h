// The sewing motion's view of one actuator: turns the value of a stitch into a device message or a parameter change and keeps the device's traversing range; itself the default axis where no real one is mounted.
#pragma once

#include "SWC/ASwcObject.h"

#include <cstdint>

namespace SWC {

// Every operation runs on the sewing controller's owner thread; nothing is
// locked. The base answers neutrally: an operation either does nothing,
// leaves its out-argument as the caller set it, answers a neutral value, or
// (the operations only some axes have) writes an Error line
// "CSwcLogicalAxis::<operation>...  base class does nothing" and raises an
// assertion, since calling it on an axis without it is a programming error.
class CSwcLogicalAxis : public ASwcObject {
public:
    // The name is not copied: the axis server passes static text.
    explicit CSwcLogicalAxis(const char* name);
    ~CSwcLogicalAxis() override;

    virtual bool disableDeclutchPrimary();
    virtual bool disableDeclutchSecondary();
    virtual bool enableDeclutchPrimary(bool aValue);
    virtual bool enableDeclutchSecondary(bool aValue);
    virtual void doMove(float aPreviousValue, float aCurrentValue, float aNextValue);
    virtual void doMove(bool aValue);
    virtual void doMove(float aValue);
    virtual void doMove();
    virtual void doSendMaxTraversingRange();
    virtual void doSkipStitch(bool aPrevious, bool aCurrent, bool aNext);
    virtual bool evaluateNeedleBarClutchState(bool& aState);
    virtual bool getActualValue(float& aValue);
    virtual float getEmphasis();
    virtual void getEmphasis(float& aFactor);
    virtual void getNeedleBarClutchState(bool& aState);
    virtual void getCommandedValue(float& aValue);
    virtual void getStoredValue(float& aValue);
    virtual void getMinSteps(std::int32_t& aSteps);
    virtual void getMinValue(float& aMm);
    virtual void getMaxSteps(std::int32_t& aSteps);
    virtual void getMaxValue(float& aMm);
    virtual void getMaxTraversingRange(float& aLowerBound, float& aUpperBound);
    virtual void getInnerMinSteps(std::int32_t& aSteps);
    virtual void getInnerMinValue(float& aMm);
    virtual void getInnerMaxSteps(std::int32_t& aSteps);
    virtual void getInnerMaxValue(float& aMm);
    virtual bool getMyIsNeedleBarClutchInvolved();
    virtual float getMyThreadTension();
    virtual bool getMyNeedleBarClutchHasToBeEnabled();
    virtual bool getMyNeedleBarClutchHasToBeEngaged();
    virtual float getMyParamPtrThreadTension();
    virtual float getOffset();
    virtual bool reservedQuery();
    virtual bool isDeviceAvailable();
    virtual void reset();
    virtual void setEmphasis(float aFactor);
    virtual void setStoredValue(const float& aValue);
    // Brings the three values to the 0.01 grid, keeps them inside the
    // device's range and sends them. With `myNotifyDifferentRangeOnly` a
    // range that, so limited, equals the stored one is ignored unless `aForce`.
    virtual void setMaxTraversingRange(float aValueLowerBound, float aValueUpperBound, float aMaxStroke, bool aForce);
    virtual void setMyIsNeedleBarClutchInvolved(bool aValue);
    virtual void reservedOperation(std::int32_t aValue);
    virtual void setMyNeedleBarClutchHasToBeEnabled(bool aValue);
    virtual void setMyNeedleBarClutchHasToBeEngaged(bool aValue);
    virtual void setMyThreadTension(float aValue);
    virtual void setMyThreadTensionValue(float aValue);
    virtual void setOffset(float aValue);
    // Millimetres per device step, computed at the first call that finds a
    // step range.
    virtual float getMmPerStep();
    virtual void computeMmPerStep();

    // Each on the 0.01 grid and inside the device's limit; a value outside is
    // an Info line "... is out of range!!! It will be Limited to ..." and the
    // limit is stored.
    void setMyMaxStroke(float aValue);
    void setMyMaxTraversingRangeMmLowerBound(float aValue);
    void setMyMaxTraversingRangeMmUpperBound(float aValue);
    // Into the device range of `anAxis`.
    static void limitToRange(float& aValue, CSwcLogicalAxis& anAxis);

    void setRangeHasToBeSent(bool aValue) { myRangeHasToBeSent = aValue; }
    bool getRangeHasToBeSent() const { return myRangeHasToBeSent; }
    void setMoveIsSuppressed(bool aValue) { myMoveIsSuppressed = aValue; }
    bool getMoveIsSuppressed() const { return myMoveIsSuppressed; }
    void setNotifyDifferentRangeOnly(bool aValue) { myNotifyDifferentRangeOnly = aValue; }
    bool getNotifyDifferentRangeOnly() const { return myNotifyDifferentRangeOnly; }
    float getMaxStroke() const { return myMaxStroke; }
    float getMaxTraversingRangeMmLowerBound() const { return myMaxTraversingRangeMmLowerBound; }
    float getMaxTraversingRangeMmUpperBound() const { return myMaxTraversingRangeMmUpperBound; }
    void setMappingIsActive(bool aValue) { myMappingIsActive = aValue; }
    bool getMappingIsActive() const { return myMappingIsActive; }
    void setSpeedRestriction(std::int16_t aValue) { mySpeedRestriction = aValue; }
    std::int16_t getSpeedRestriction() const { return mySpeedRestriction; }

    const char* getName() const { return myName; }
    const char* getAvailabilityText() const { return myAvailabilityText; }

    // No axis sends anything from its moves while they are disabled.
    static void setMovesEnabled(bool aValue) { ourMovesAreEnabled = aValue; }
    static bool areMovesEnabled() { return ourMovesAreEnabled; }
    // Written by the distributor; no axis reads it.
    static void setAxesSharedMode(bool aValue) { ourAxesSharedMode = aValue; }
    static bool isAxesSharedMode() { return ourAxesSharedMode; }

protected:
    void setAvailabilityText(const char* text) { myAvailabilityText = text; }
    // The Error line of an operation the base does not have, and the assertion.
    static void logBaseDoesNothing(const char* operation, std::int32_t assertionId);
    static void logBaseDoesNothing(const char* operation, float aValue, std::int32_t assertionId);
    static void logBaseDoesNothing(const char* operation, bool aValue, std::int32_t assertionId);

    const char* myAvailabilityText;
    bool myMappingIsActive{false};
    std::int16_t mySpeedRestriction{300};
    float myMmPerStep{-1.0F};
    bool myMoveIsSuppressed{false};
    bool myNotifyDifferentRangeOnly{false};
    float myMaxStroke{0.0F};
    float myMaxTraversingRangeMmLowerBound{0.0F};
    bool myRangeHasToBeSent{true};
    float myMaxTraversingRangeMmUpperBound{0.0F};
    const char* myName;

private:
    // Checks one of the three range values against `limit` and stores it.
    void storeRangeValue(float& member, float aValue, float limit, bool limitIsUpper, const char* setter);

    static bool ourMovesAreEnabled;
    static bool ourAxesSharedMode;
};

}  // namespace SWC
