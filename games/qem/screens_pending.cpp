// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "qem/screens.h"

namespace qem {

void HistoryShowTable(Session&) {}

}  // namespace qem
