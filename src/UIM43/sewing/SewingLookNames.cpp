#include "UIM43/sewing/SewingLookNames.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/sewing/SewingLooks.h"

namespace UIM43 {

namespace {

// Seen from the window's scope a numbered look is the window's own style
// function or, for the few other windows share, the free one.
struct SNumberedLooks : CUIWinSewing {
#define VXK_CALL_NUMBERED_LOOK(name, numbered)      \
    static void name##Look(UIF::CUIFWidget* widget) \
    {                                               \
        numbered(widget);                           \
    }
    VXK_SEWING_LOOK_NAMES(VXK_CALL_NUMBERED_LOOK)
#undef VXK_CALL_NUMBERED_LOOK
};

}  // namespace

#define VXK_DEFINE_SEWING_LOOK_NAME(name, numbered) \
    void name(UIF::CUIFWidget* widget)              \
    {                                               \
        SNumberedLooks::name##Look(widget);         \
    }
VXK_SEWING_LOOK_NAMES(VXK_DEFINE_SEWING_LOOK_NAME)
#undef VXK_DEFINE_SEWING_LOOK_NAME

namespace {

#define VXK_SEWING_LOOK_NAME_ROW(name, numbered) {#name, #numbered, &name},
constexpr SSewingLookName kNames[] = {VXK_SEWING_LOOK_NAMES(VXK_SEWING_LOOK_NAME_ROW)};
#undef VXK_SEWING_LOOK_NAME_ROW

}  // namespace

const SSewingLookName* sewingLookNames(std::size_t& count)
{
    count = sizeof(kNames) / sizeof(kNames[0]);
    return kNames;
}

}  // namespace UIM43
