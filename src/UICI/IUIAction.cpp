#include "UICI/IUIAction.h"

namespace UICI {

void IUIAction::execute(UIF::CUIFWidget* /*widget*/)
{
    run(nullptr);
}

}  // namespace UICI
