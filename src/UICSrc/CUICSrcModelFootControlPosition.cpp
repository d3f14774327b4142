/*
 * Answers each query from the adapter without caching: a parameter value of -3 reads as 0 with no
 * text, while 0 reads as 0 with the adapter's text.
 */
#include "UICSrc/CUICSrcModelFootControlPosition.h"

namespace UICSrc {

float CUICSrcModelFootControlPosition::value()
{
    if (adapter() == nullptr) {
        return 0.0f;
    }
    const float position = adapter()->value();
    return position < 0.0f ? 0.0f : position;
}

float CUICSrcModelFootControlPosition::maximum()
{
    return adapter() != nullptr ? adapter()->maximum() : 0.0f;
}

UIF::IUIFTextProvider* CUICSrcModelFootControlPosition::textProvider()
{
    if (adapter() == nullptr || adapter()->value() < 0.0f) {
        return nullptr;
    }
    return adapter()->textProvider();
}

}  // namespace UICSrc
