// The two things the setup and the service areas keep beyond their things' end: the reference-point calibration and the action back to the previous system mode.
#pragma once

class OMThread;

namespace UICI {
class CUIThingContainer;
class IUISubApp;
}  // namespace UICI

namespace UICUtil {
class CUIActionChangeToPreviousSystemMode;
}

namespace UICStp {

class CUICStpModelCalibrateReferencePoint;

// The area makes them last in its build and lets them go when it goes; both
// getters answer null before the build and after the release.
class CUICStpKeptThings {
public:
    CUICStpKeptThings() = default;
    CUICStpKeptThings(const CUICStpKeptThings&) = delete;
    CUICStpKeptThings& operator=(const CUICStpKeptThings&) = delete;

    // Makes both, holding each; the calibration (its machine on `thread`,
    // its run mode `owner`'s) is registered in `things` as well.
    void make(UICI::CUIThingContainer& things, OMThread* thread, const UICI::IUISubApp& owner);
    // Takes the calibration out of `things` and lets both go; harmless
    // before the build.
    void release(UICI::CUIThingContainer& things);

    CUICStpModelCalibrateReferencePoint* referencePoint() const { return m_referencePoint; }
    UICUtil::CUIActionChangeToPreviousSystemMode* toPreviousMode() const { return m_toPreviousMode; }

private:
    CUICStpModelCalibrateReferencePoint* m_referencePoint{nullptr};
    UICUtil::CUIActionChangeToPreviousSystemMode* m_toPreviousMode{nullptr};
};

}  // namespace UICStp
