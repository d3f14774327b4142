// The sewing controller's tuning switches and constants, the serialisable configuration object "SWC::CSwcConfiguration".
#pragma once

#include "SERI/IComplexType.h"

#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

namespace SWC {

// The keys in the order of the stored form: type, key, value before loading.
// Keys that the stored configuration is expected to give start at 0, false
// or empty.
#define SWC_CONFIGURATION_KEYS(X)                                                 \
    X(float, PresserFootPressureDefault, 0.0F)                                    \
    X(bool, SendParameterAnyway, false)                                           \
    X(bool, EnableGetSeparatedCoords, false)                                      \
    X(bool, EnableElementTreeProcessor, false)                                    \
    X(bool, HandleReverseSewingImmediately, false)                                \
    X(bool, HandleBacksteppingImmediately, false)                                 \
    X(bool, UseOnTheFlyElongationAndDensity, false)                               \
    X(bool, UseElongationAndDensity, false)                                       \
    X(bool, UseRealAbsXMaxStroke, false)                                          \
    X(bool, UseMsgQueue, false)                                                   \
    X(bool, UseEventsForNotifyImmediatelyBeforeStart, false)                      \
    X(std::int32_t, ElongationProcessDelayTimeInMs, 300)                          \
    X(float, DragAndDropRegularSize, 10.0F)                                       \
    X(bool, WantFadeAndBreak, false)                                              \
    X(std::int32_t, WantGetSnapShot, 0)                                           \
    X(bool, HotSnapShotNotificationEnabled, false)                                \
    X(bool, HotSnapShotNotificationBlockedDuringLmsActive, false)                 \
    X(bool, HotSnapShotNotificationBlockedDuringNeedleBarClutchInvolved, false)   \
    X(bool, HotSnapShotNotificationBlockedDuringTaperingActive, false)            \
    X(bool, HotSnapShotNotificationBlockedInCombinationMode, false)               \
    X(std::uint16_t, NotificationTimeOutMsgParameterChangedQueue, 333)            \
    X(std::uint16_t, NotificationTimeOutSnapShotEnabled, 333)                     \
    X(std::uint16_t, NotificationTimeOutSnapShotDisabled, 100)                    \
    X(bool, IgnoreSpeedRestrictions, false)                                       \
    X(bool, SpeedCheckRequired, false)                                            \
    X(std::uint16_t, NeedleBarClutchSpeedRestriction, 1200)                       \
    X(float, BalanceXResolution, 0.0F)                                            \
    X(float, BalanceYResolution, 0.0F)                                            \
    X(float, RestrictedRangeXTolerance, 0.0F)                                     \
    X(float, RestrictedRangeYTolerance, 0.0F)                                     \
    X(bool, SetNeedleBarClutchInvolvedAlways, false)                              \
    X(std::string, TriggerPointForAbsoluteCoordsProcessing, "FFY_Enable")         \
    X(std::string, TriggerPointForRelativeCoordsProcessing, "NPX_Enable")         \
    X(std::int32_t, ScalingDelayTime, 100)                                        \
    X(bool, ScalingDelayAscendingActive, false)                                   \
    X(bool, ScalingDelayDescendingActive, false)                                  \
    X(bool, MappingSewThreadTensionToVxkThreadTensionIsActive, false)             \
    X(bool, MappingSewPresserFootPressureToVxkPresserFootPressureIsActive, false) \
    X(std::uint16_t, BackSteppingHistorySize, 100)                                \
    X(bool, NotifyDifferentMaxTraversingRangeOnly, false)                         \
    X(std::string, TestPin1, "")                                                  \
    X(std::string, TestPin2, "")                                                  \
    X(bool, UseTieUpSecuringStitchesAfterThreadCutter, false)                     \
    X(bool, FitScaleXToResolution, false)                                         \
    X(bool, FitScaleYToResolution, false)                                         \
    X(bool, FitCuttingSpaceWidthToResolution, false)                              \
    X(bool, FitScaleXToGUIResolution, false)                                      \
    X(float, ScaleXGUIResolution, 0.0F)                                           \
    X(bool, FitScaleYToGUIResolution, false)                                      \
    X(float, ScaleYGUIResolution, 0.0F)                                           \
    X(bool, FitCuttingSpaceWidthToGUIResolution, false)                           \
    X(float, CuttingSpaceWidthGUIResolution, 0.0F)                                \
    X(bool, UseDefaultThreadTension, false)                                       \
    X(float, DefaultThreadTension, 0.0F)                                          \
    X(std::string, DefaultThreadTensionShifter, "")                               \
    X(float, DefaultThreadTensionShifterEmphasis, 0.0F)                           \
    X(float, EmpiricalTTShifterOffsetForNeedleBarStrokeMm0, 0.0F)                 \
    X(float, EmpTTShifterOffsetFNBStrokeMm1, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm2, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm3, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm4, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm5, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm6, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm7, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm8, 0.0F)                                \
    X(float, EmpTTShifterOffsetFNBStrokeMm9, 0.0F)                                \
    X(bool, StepStitchTTShifterOffsetInterpolated, false)                         \
    X(bool, StepStitchTTShifterIsEnabled, false)                                  \
    X(float, StepStitchTTShifterOffsetSL0_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL0_3, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL0_5, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL1_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL1_5, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL2_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL2_5, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL3_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL4_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL5_0, 0.0F)                                \
    X(float, StepStitchTTShifterOffsetSL6_0, 0.0F)                                \
    X(bool, PracticalStitchTTShifterOffsetInterpolated, false)                    \
    X(bool, PracticalStitchTTShifterIsEnabled, false)                             \
    X(float, PracticalStitchTTShifterOffsetSB0, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB1, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB2, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB3, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB4, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB5, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB6, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB7, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB8, 0.0F)                             \
    X(float, PracticalStitchTTShifterOffsetSB9, 0.0F)                             \
    X(bool, DecorativeStitchTTShifterOffsetInterpolated, false)                   \
    X(bool, DecorativeStitchTTShifterIsEnabled, false)                            \
    X(float, DecorativeStitchTTShifterOffsetSB0, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB1, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB2, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB3, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB4, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB5, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB6, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB7, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB8, 0.0F)                            \
    X(float, DecorativeStitchTTShifterOffsetSB9, 0.0F)

// Loaded once by the persistence manager in the configuration step, then only
// read; it checks no value (range and consistency are the readers' business).
// Each key has its read accessor `get<Key>`.
class CSwcConfiguration : public OMReactive, public SERI::IComplexType {
public:
    // getClassName() hands out this string. It is written by hand and not derived from the class,
    // so renaming the class or its namespace leaves it as it is. getReactiveName() uses a second,
    // shorter literal without the namespace; the two are independent and have to be changed
    // separately.
    static constexpr const char* kClassName = "SWC::CSwcConfiguration";
    // Has to equal the number of rows in SWC_CONFIGURATION_KEYS. The .cpp file expands the list
    // with a macro that yields +1 for each row and compares the sum in a static_assert, so a row
    // added or removed without changing this number stops the build. The check covers the count
    // alone: swapping two rows or changing a row's type or starting value passes unnoticed.
    static constexpr std::int32_t kKeyCount = 103;

    // Without a thread the base class gets a null pointer. The coordinate distributor builds an
    // object this way when its host has no configuration: nothing is loaded into it, so each
    // getter returns the value in the third column of the list. The explicit keyword keeps a
    // thread pointer from turning silently into a configuration.
    explicit CSwcConfiguration(OMThread* thread = nullptr);

    const char* getClassName() const override { return kClassName; }
    // Expands the key list once more and streams each member under the key's own spelling, in the
    // order of the rows. The spelling in the list is therefore the stored name as well as the name
    // of the getter and the member; renaming a key changes all of these together, and values
    // stored under the old spelling no longer match it.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    const char* getReactiveName() const override { return "CSwcConfiguration"; }

// Builds one getter from a row; the row X(std::uint16_t, BackSteppingHistorySize, 100) becomes
// std::uint16_t getBackSteppingHistorySize() const. The result is returned by value, so a
// std::string key is copied at each call, and a pointer taken with c_str() from the returned
// temporary is dead at the end of the full expression. The third column plays no part here, but
// the parameter must stay because the list passes three arguments to each macro.
#define SWC_CONFIGURATION_ACCESSOR(Type, Key, Default) \
    Type get##Key() const                              \
    {                                                  \
        return m_##Key;                                \
    }
    // Readers use these generated names directly, so a key that is removed or renamed in the list
    // shows up as a compile error at each reader and not as a missing value at run time. The names
    // do not occur literally in the source: searching for a getter finds its callers, and its
    // definition is found by searching for the key without the prefix.
    SWC_CONFIGURATION_KEYS(SWC_CONFIGURATION_ACCESSOR)
#undef SWC_CONFIGURATION_ACCESSOR

private:
    // Starts at 1 and changes through setObjectId() alone. It is no row of the key list, so
    // describe() does not stream it and kKeyCount does not count it.
    std::uint16_t m_objectId{1};
// Builds one member from a row, for example std::uint16_t m_BackSteppingHistorySize{100}. The
// braces refuse narrowing: a starting value of 70000 for a std::uint16_t key, or 1.5 for a
// std::int32_t key, does not compile instead of being cut silently.
#define SWC_CONFIGURATION_MEMBER(Type, Key, Default) Type m_##Key{Default};
    // The members stand in the order of the rows and hold the third column until something is
    // loaded, so no key is ever uninitialised. A starting value of 0 can have an effect of its
    // own: with BalanceXResolution at 0.0 the distributor computes balance * 100 * 0, and the
    // balance does not shift the feed at all. New keys need a starting value with which their
    // readers can work when the stored form lacks them.
    SWC_CONFIGURATION_KEYS(SWC_CONFIGURATION_MEMBER)
#undef SWC_CONFIGURATION_MEMBER
};

}  // namespace SWC
