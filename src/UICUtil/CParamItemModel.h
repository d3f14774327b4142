// One row of the parameter list: a parameter's name with how many value objects of it are alive, greyed by whether it has a value, and its value as text.
#pragma once

#include "UICUtil/CParamRowListeners.h"

#include "UIF/CUIFPresentationModel.h"

#include <cstdint>
#include <string>

namespace UICUtil {

// Made for one row and owned by the widget that shows it. The row text is
// worked out each time the widget draws (`setAuxiliaryState`); the value
// text when first asked for and again on every broadcast of the id, after
// which the observers are told. Enabled exactly while the parameter has a
// value. Made on the window thread, where it listens through a listener it
// borrows from its list's kept ones (or from a set of its own).
class CParamItemModel : public UIF::CUIFDefaultPresentationModel, public CParamRowListeners::IRow {
public:
    static constexpr std::size_t kRowTextSize = 100;
    static constexpr std::size_t kValueTextLimit = 30;
    // Above this peak the row shows the peak beside the live count.
    static constexpr std::int32_t kPeakShownAbove = 100;
    // Text greys: a value; live objects but no value; neither.
    static constexpr std::uint8_t kGreyWithValue = 0;
    static constexpr std::uint8_t kGreyLiveOnly = 70;
    static constexpr std::uint8_t kGreyNothing = 180;

    // `listeners` (held while the row lives) may be null: then the row makes its own.
    explicit CParamItemModel(std::int32_t parameterId, CParamRowListeners* listeners = nullptr);
    ~CParamItemModel() override;
    CParamItemModel(const CParamItemModel&) = delete;
    CParamItemModel& operator=(const CParamItemModel&) = delete;

    // Puts the row text into every aspect of `widget` and greys the text of
    // its current aspect.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    // The value text.
    UIF::IUIFTextProvider* textProvider() override;
    bool isEnabled() override;

    // A broadcast of the id.
    void onRowParameterChanged() override;

    std::int32_t parameterId() const { return m_id; }
    // "name(count)", or "name(count/peak)" above a peak of 100.
    std::string rowText() const;
    // The effective value as text (at most 30 characters), empty without one.
    std::string valueText() const;
    // The grey of the row's text now.
    std::uint8_t rowGrey() const;

private:
    class CTextProvider;

    std::int32_t m_id;
    CParamRowListeners* m_listeners{nullptr};
    CParamRowListeners::CListener* m_listener{nullptr};
    CTextProvider* m_rowText{nullptr};
    CTextProvider* m_valueText{nullptr};
};

}  // namespace UICUtil
