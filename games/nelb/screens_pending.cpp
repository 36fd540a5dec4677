// The screens a later step builds, returning at once until then.
#include "nelb/screens.h"

namespace nelb {

void HistoryShowTable(Session&) {}

}  // namespace nelb
