// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "klint/screens.h"

namespace klint {

void HistoryDrawGraph(Session&) {}

}  // namespace klint
