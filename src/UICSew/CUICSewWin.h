// The base of the sewing screens' windows (sewing and stitch regulator), kept until the sewing screens fill it.
#pragma once

#include "UICI/IUIWinAdapter.h"

namespace UICSew {

class CUICSewWin : public UICI::IUIWinAdapter {
public:
    CUICSewWin() = default;
    ~CUICSewWin() override = default;
};

}  // namespace UICSew
