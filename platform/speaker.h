// The PC speaker.
#pragma once

namespace pc {

void sound(unsigned hertz);
void nosound();
void Bell();  // character 7 written to the console or to standard output

}  // namespace pc
