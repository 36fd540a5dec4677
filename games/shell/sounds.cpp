/*
 * Plays tunes as runs of blocking tones: each tune hands its frequencies one by one to PlayTone,
 * which returns only when the tone's time is over, so a tune lasts as long with the sound off as
 * with it on.
 */
#include "sounds.h"

#include "pc.h"

namespace shell {
namespace {

constexpr unsigned LOWEST_TONE = 18;  // a divisor of the timer beyond 16 bits: the speaker is not changed
constexpr unsigned STEP_HZ = 10;
constexpr unsigned SHORT_MS = 25;
constexpr unsigned SIGNAL_MS = 80;
constexpr unsigned SIGNAL_TONES[] = {1760, 1864, 880, 1760};

}  // namespace

void PlayTone(bool soundOn, unsigned hertz, unsigned ms) {
    if (!soundOn) {
        pc::delay(ms);
        return;
    }
    // The PC timer runs at 1193180 Hz: 18 Hz would need the divisor 66287, above 65535, while 19
    // Hz needs 62799, which fits.
    if (hertz > LOWEST_TONE) pc::sound(hertz);
    pc::delay(ms);
    pc::nosound();
}

void SoundFalling(bool soundOn) {
    PlayTone(soundOn, 0, 0);
    // f is unsigned, so a lower bound of 0 would never end the loop; here 20 is followed by 10,
    // which stops it. 29 tones, 725 ms in all.
    for (unsigned f = 300; f >= 20; f -= STEP_HZ) PlayTone(soundOn, f, SHORT_MS);
}

void SoundAlarm(bool soundOn) {
    PlayTone(soundOn, 0, 0);
    // Each round has 25 tones up and 25 down, 1.25 seconds; the three take 3.75 seconds.
    for (int i = 0; i < 3; ++i) {
        for (unsigned f = 850; f <= 1090; f += STEP_HZ) PlayTone(soundOn, f, SHORT_MS);
        for (unsigned f = 1100; f >= 860; f -= STEP_HZ) PlayTone(soundOn, f, SHORT_MS);
    }
}

void SoundSignal(bool soundOn) {
    PlayTone(soundOn, 0, 0);
    for (unsigned f : SIGNAL_TONES) PlayTone(soundOn, f, SIGNAL_MS);
}

}  // namespace shell
