// Widgets styled by the service window's style functions, drawn on the headless screen.
#include "ServiceStylesFixture.h"

namespace servicestyletest {
namespace {}  // namespace
}  // namespace servicestyletest
