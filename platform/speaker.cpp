/*
 * Forwards the speaker calls to the current front end, tone 0 for silence.
 */
#include "speaker.h"

#include "frontend.h"

namespace pc {

void sound(unsigned hertz) { CurrentFrontEnd().Tone(hertz); }
void nosound() { CurrentFrontEnd().Tone(0); }
void Bell() { CurrentFrontEnd().Bell(); }

}  // namespace pc
