// The speaker's tones and tunes of the games that play them. With the game's sound switched off
// only the time of each tone passes.
#pragma once

namespace shell {

// Starts the speaker at hertz (18 Hz and less leave it as it is), waits ms, stops it.
void PlayTone(bool soundOn, unsigned hertz, unsigned ms);

// Each begins with a tone of 0 Hz for 0 ms, which only stops the speaker.
// 25 ms tones from 300 Hz down to 20 Hz in steps of 10 Hz.
void SoundFalling(bool soundOn);
// Three times 25 ms tones from 850 Hz up to 1090 Hz and from 1100 Hz down to 860 Hz, steps of 10 Hz.
void SoundAlarm(bool soundOn);
// Four 80 ms tones: 1760, 1864, 880, 1760 Hz.
void SoundSignal(bool soundOn);

}  // namespace shell
