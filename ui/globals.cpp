/*
 * Defines the shared program state, each variable starting at 0.
 */
#include "globals.h"

namespace ui {

int16_t keyLegendContext = 0;
int16_t exitDialogActive = 0;
int16_t topRowInUse = 0;
int16_t cursorVisible = 0;
int16_t helpViewerActive = 0;
int16_t altF7Flag = 0;

}  // namespace ui
