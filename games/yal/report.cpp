#include "yal/report.h"

namespace yal {

void ResultsAppendBlock(Session&) {}

}  // namespace yal
