// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "tev/screens.h"

namespace tev {

void HistoryShowTable(Session&) {}

}  // namespace tev
