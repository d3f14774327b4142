#include "UICI/IUIAction.h"

namespace UICI {

void IUIAction::execute(UIF::CUIFWidget* /*widget*/)
{
    run(0.0f);
}

}  // namespace UICI
