// The SDL2 window: shows the display, turns key events into BIOS key words, plays the speaker.
#include "frontend_sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "frontend_sdl_keys.h"
#include "keyboard.h"
#include "platform_settings.h"
#include "screen_renderer.h"

namespace pc {
namespace {

constexpr uint64_t BLINK_PHASE_MS = 267;
constexpr uint64_t FRAME_MS = 17;        // at most 60 presents a second
constexpr uint64_t WAIT_SLICE_MS = 100;  // longest wait before WaitForKey returns to its caller
constexpr unsigned BELL_HZ = 800;
constexpr unsigned BELL_MS = 100;
constexpr uint64_t AUDIO_IDLE_CLOSE_MS = 3000;  // silence after which the audio device is closed
constexpr int16_t TONE_AMPLITUDE = 4000;

std::string lastError;

uint64_t Ticks() {
    return SDL_GetTicks64();
}

bool BlinkOn(uint64_t ticks) {
    return (ticks / BLINK_PHASE_MS) % 2 == 0;
}

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool SoundEnabled() {
    const char* text = std::getenv("PC_SOUND");
    return text == nullptr || std::strcmp(text, "0") != 0;
}

std::string ProgramName() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.filename().empty()) return "pc";
    return exe.filename().string();
}

// Windows of ours that another client may destroy (xdotool windowclose, a window manager's "destroy"):
// requests SDL still makes on such a window fail with BadWindow, and Xlib's default handler would end
// the process for it. Those errors are dropped; any other goes to the handler that was installed before.
using XErrorHandlerFn = int (*)(Display*, XErrorEvent*);
using XSetErrorHandlerFn = XErrorHandlerFn (*)(XErrorHandlerFn);
XErrorHandlerFn previousXErrorHandler = nullptr;
std::vector<unsigned long> ownXWindows;

int TolerantXErrorHandler(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (gone && std::find(ownXWindows.begin(), ownXWindows.end(), error->resourceid) != ownXWindows.end())
        return 0;
    return previousXErrorHandler != nullptr ? previousXErrorHandler(display, error) : 0;
}

// Installed once; libX11 is the one SDL has loaded already (SDL links it at run time, so do we).
void InstallXErrorHandler() {
    static bool installed = false;
    if (installed) return;
    void* library = SDL_LoadObject("libX11.so.6");
    if (library == nullptr) return;
    auto setHandler = reinterpret_cast<XSetErrorHandlerFn>(SDL_LoadFunction(library, "XSetErrorHandler"));
    if (setHandler == nullptr) return;
    previousXErrorHandler = setHandler(&TolerantXErrorHandler);
    installed = true;
}

// Square-wave tones. The device opens at the first tone and closes after a while of silence,
// so that a silent program has no audio thread running.
class Speaker {
public:
    explicit Speaker(bool on) : enabled(on) {}
    ~Speaker() { Close(false); }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void Tone(unsigned frequency, uint64_t now) {
        if (frequency == 0 && device == 0) return;
        if (!Open()) return;
        SDL_LockAudioDevice(device);
        hertz = frequency;
        SDL_UnlockAudioDevice(device);
        if (frequency == 0) silentSince = now;
    }

    void Bell(uint64_t now) {
        if (!Open()) return;
        SDL_LockAudioDevice(device);
        bellSamples = rate * static_cast<int>(BELL_MS) / 1000;
        SDL_UnlockAudioDevice(device);
        bellEnd = now + BELL_MS;
    }

    void Idle(uint64_t now) {
        if (device == 0 || hertz != 0 || now < bellEnd) return;
        if (now - std::max(silentSince, bellEnd) >= AUDIO_IDLE_CLOSE_MS) Close(false);
    }

    // letBellEnd: a bell still sounding is heard to its end first.
    void Close(bool letBellEnd) {
        if (device == 0) return;
        const uint64_t now = Ticks();
        if (letBellEnd && bellEnd > now) SDL_Delay(static_cast<uint32_t>(bellEnd - now));
        SDL_CloseAudioDevice(device);
        device = 0;
    }

private:
    bool Open() {
        if (device != 0) return true;
        if (!enabled || failed) return false;
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed = true;
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &Speaker::Fill;
        want.userdata = this;
        SDL_AudioSpec have{};
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device == 0) {
            failed = true;
            return false;
        }
        rate = have.freq;
        hertz = 0;
        bellSamples = 0;
        phase = 0;
        silentSince = Ticks();
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    // The audio thread, under the device lock.
    static void Fill(void* self, Uint8* stream, int length) {
        auto& s = *static_cast<Speaker*>(self);
        auto* out = reinterpret_cast<int16_t*>(stream);
        const int count = length / static_cast<int>(sizeof(int16_t));
        for (int i = 0; i < count; ++i) {
            unsigned frequency = s.hertz;
            if (s.bellSamples > 0) {
                frequency = BELL_HZ;
                --s.bellSamples;
            }
            if (frequency == 0 || frequency * 2 >= static_cast<unsigned>(s.rate)) {
                out[i] = 0;
                continue;
            }
            s.phase += static_cast<double>(frequency) / s.rate;
            if (s.phase >= 1) s.phase -= 1;
            out[i] = s.phase < 0.5 ? TONE_AMPLITUDE : static_cast<int16_t>(-TONE_AMPLITUDE);
        }
    }

    bool enabled;
    bool failed = false;
    SDL_AudioDeviceID device = 0;
    int rate = 48000;
    uint64_t silentSince = 0;
    uint64_t bellEnd = 0;
    // shared with the audio thread
    unsigned hertz = 0;
    int bellSamples = 0;
    double phase = 0;
};

class SdlFrontEnd final : public FrontEnd {
public:
    SdlFrontEnd() : speaker(SoundEnabled()) {}
    ~SdlFrontEnd() override { Shutdown(); }
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    bool Open();
    bool OpenWindow(int width, int height);
    bool ReopenWindow();

    void WaitForKey() override {
        const uint64_t now = Ticks();
        Show(now);
        if (TakeEvents()) return;
        speaker.Idle(now);
        WaitEvents(std::min(NextDue(now), now + WAIT_SLICE_MS));
    }

    void EmptyPoll(uint32_t run) override {
        if (run % 16 == 1) {
            TakeEvents();
            const uint64_t now = Ticks();
            if (now != lastPollShow) {
                lastPollShow = now;
                Show(now);
                speaker.Idle(now);
            }
        }
        if (run % 100 == 0) SDL_Delay(1);
    }

    void Delay(uint32_t milliseconds) override {
        uint64_t now = Ticks();
        const uint64_t end = now + milliseconds;
        TakeEvents();
        Show(now);
        while ((now = Ticks()) < end) {
            WaitEvents(std::min(end, NextDue(now)));
            Show(Ticks());
        }
        speaker.Idle(Ticks());
    }

    uint64_t NowMs() override {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    }

    void Tone(unsigned hertz) override { speaker.Tone(hertz, Ticks()); }
    void Bell() override { speaker.Bell(Ticks()); }

    // Safe to call again, also from an exit handler while SDL_Quit runs.
    void Shutdown() override {
        speaker.Close(true);
        SDL_Surface* oldStaging = std::exchange(staging, nullptr);
        SDL_Window* oldWindow = std::exchange(window, nullptr);
        surface = nullptr;
        xConnection = -1;
        if (oldStaging != nullptr) SDL_FreeSurface(oldStaging);
        if (oldWindow != nullptr) SDL_DestroyWindow(oldWindow);
        if (std::exchange(sdlStarted, false)) SDL_Quit();
    }

    void DrawNow(SdlDrawTiming& timing) { Draw(Ticks(), &timing); }

private:
    // Takes in the pending events; true when keys went into the queue.
    bool TakeEvents() {
        SDL_PumpEvents();
        bool keys = false;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
            keys |= Handle(event);
        if (windowLost) keys |= ReopenWindow();
        return keys;
    }

    // Sleeps until the given tick or the first event, then takes in what came.
    void WaitEvents(uint64_t until) {
        const uint64_t now = Ticks();
        if (until <= now) {
            TakeEvents();
            return;
        }
        const auto timeout = static_cast<int>(std::min<uint64_t>(until - now, 1000));
        if (waitKind == WaitKind::XConnection && xConnection >= 0) {
            // On X11 the wait is on the server's connection: SDL's own wait wakes itself with messages
            // to the window over a second connection, and one still under way when the program ends
            // and the window goes reaches the server after it and ends the process with an X error.
            if (TakeEvents()) return;
            pollfd connection{xConnection, POLLIN, 0};
            poll(&connection, 1, timeout);
            TakeEvents();
            return;
        }
        if (waitKind == WaitKind::Sdl) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, timeout) != 0) {
                Handle(event);
                TakeEvents();
            }
            return;
        }
        // Other drivers have no wait of their own (SDL's would poll every millisecond).
        if (TakeEvents()) return;
        SDL_Delay(static_cast<uint32_t>(std::min(timeout, 10)));
        TakeEvents();
    }

    bool Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return KeyboardPush(keyword::F(10));
            case SDL_KEYDOWN: {
                const uint16_t word =
                    SdlKeyWord(event.key.keysym.sym, event.key.keysym.scancode, event.key.keysym.mod);
                return word != 0 && KeyboardPush(word);
            }
            case SDL_TEXTINPUT: {
                bool pushed = false;
                for (uint16_t word : SdlTextKeyWords(event.text.text)) pushed |= KeyboardPush(word);
                return pushed;
            }
            case SDL_SYSWMEVENT:
                if (event.syswm.msg != nullptr && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
                    const XEvent& x = event.syswm.msg->msg.x11.event;
                    if (x.type == DestroyNotify && xWindow != 0 && x.xdestroywindow.window == xWindow)
                        windowLost = true;
                }
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) surface = nullptr;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    exposed = true;
                }
                return false;
            default:
                return false;
        }
    }

    // Draws when the display changed, the blink phase turned or the window needs repainting,
    // at most once a frame.
    void Show(uint64_t now) {
        const bool blink = BlinkOn(now);
        const bool changed = renderer.Due(blink);
        if (!changed && !exposed) return;
        if (presented && now < lastPresent + FRAME_MS) {
            waitingForFrame = true;
            return;
        }
        waitingForFrame = false;
        if (changed) {
            Draw(now, nullptr);
        } else {
            Repaint(now);
        }
    }

    // When Show has work next without the program drawing: the frame slot or the blink phase.
    uint64_t NextDue(uint64_t now) const {
        uint64_t due = UINT64_MAX;
        if (waitingForFrame) due = lastPresent + FRAME_MS;
        if (renderer.BlinkMatters()) due = std::min(due, (now / BLINK_PHASE_MS + 1) * BLINK_PHASE_MS);
        return due;
    }

    void Draw(uint64_t now, SdlDrawTiming* timing) {
        const uint64_t t0 = SDL_GetPerformanceCounter();
        const std::vector<PixelRect>& changed = renderer.Render(BlinkOn(now));
        const uint64_t t1 = SDL_GetPerformanceCounter();
        PaintTarget target;
        const bool fresh = Target(target);
        const std::vector<PixelRect>* rects = nullptr;
        if (target.pixels != nullptr)
            rects = &painter.Paint(renderer.Picture(), changed, target, fresh || exposed);
        const uint64_t t2 = SDL_GetPerformanceCounter();
        if (rects != nullptr) Update(*rects);
        const uint64_t t3 = SDL_GetPerformanceCounter();
        Presented(now);
        if (timing != nullptr) {
            const double usPerCount = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
            timing->renderUs = static_cast<double>(t1 - t0) * usPerCount;
            timing->paintUs = static_cast<double>(t2 - t1) * usPerCount;
            timing->presentUs = static_cast<double>(t3 - t2) * usPerCount;
        }
    }

    // The window as it is shown again after being covered or resized.
    void Repaint(uint64_t now) {
        PaintTarget target;
        Target(target);
        if (target.pixels != nullptr) Update(painter.Repaint(renderer.Picture(), target));
        Presented(now);
    }

    // A draw was made (or could not be, without a surface: a later exposure brings the next try).
    void Presented(uint64_t now) {
        lastPresent = now;
        presented = true;
        exposed = false;
    }

    // The window's pixels to paint into (the staging surface when the window's are not 32-bit RGB);
    // true when they are new and so must be painted whole.
    bool Target(PaintTarget& target) {
        bool fresh = false;
        if (surface == nullptr) {
            surface = SDL_GetWindowSurface(window);
            if (surface == nullptr) return false;
            fresh = true;
            if (staging != nullptr) SDL_FreeSurface(staging);
            staging = nullptr;
            const Uint32 format = surface->format->format;
            if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
                staging =
                    SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (staging == nullptr) {
                    surface = nullptr;
                    return false;
                }
            }
        }
        SDL_Surface* paint = staging != nullptr ? staging : surface;
        target.pixels = static_cast<uint32_t*>(paint->pixels);
        target.pitch = paint->pitch / static_cast<int>(sizeof(uint32_t));
        target.width = paint->w;
        target.height = paint->h;
        return fresh;
    }

    void Update(const std::vector<PixelRect>& rects) {
        if (rects.empty()) return;
        std::vector<SDL_Rect>& sdlRects = updateRects;
        sdlRects.clear();
        for (const PixelRect& r : rects) sdlRects.push_back({r.x, r.y, r.width, r.height});
        if (staging != nullptr) {
            for (SDL_Rect& r : sdlRects) {
                SDL_Rect area = r;
                SDL_BlitSurface(staging, &area, surface, &area);
            }
        }
        SDL_UpdateWindowSurfaceRects(window, sdlRects.data(), static_cast<int>(sdlRects.size()));
    }

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's, until it is resized
    SDL_Surface* staging = nullptr;
    ScreenPainter painter;
    std::vector<SDL_Rect> updateRects;
    bool sdlStarted = false;
    int xConnection = -1;       // the X server's socket when the window is on X11
    unsigned long xWindow = 0;  // the window's X id
    bool windowLost = false;    // another client destroyed the window
    enum class WaitKind { XConnection, Sdl, Sleep };
    WaitKind waitKind = WaitKind::Sleep;
    ScreenRenderer renderer;
    bool exposed = false;
    bool presented = false;
    bool waitingForFrame = false;
    uint64_t lastPresent = 0;
    uint64_t lastPollShow = 0;
    Speaker speaker;
};

bool SdlFrontEnd::Open() {
    // Without a desktop's display SDL would probe the others noisily or fall back to an invisible
    // window; a console display is still reached when SDL_VIDEODRIVER names it.
    if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("SDL_VIDEODRIVER")) {
        lastError = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // Only the desktop's own kind of display is tried (SDL_VIDEODRIVER still decides when set).
    if (!HasEnv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (!HasEnv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C in the terminal ends the program as usual
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        lastError = SDL_GetError();
        return false;
    }
    sdlStarted = true;
    const std::string_view driverName =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driverName == "offscreen" || driverName == "dummy") {
        lastError = "no display (SDL found only its " + std::string(driverName) + " driver)";
        return false;
    }
    if (driverName == "wayland") waitKind = WaitKind::Sdl;
    // On X11 the window's own pixels go to the server directly, only the changed parts; elsewhere SDL
    // keeps them in a texture of its own.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    double scale = SettingsScale();
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit = std::min(static_cast<double>(usable.w) / WINDOW_BASE_WIDTH,
                                    static_cast<double>(usable.h) / WINDOW_BASE_HEIGHT);
        if (scale > fit) scale = std::max(1.0, std::floor(fit));
    }
    const int width = static_cast<int>(std::lround(WINDOW_BASE_WIDTH * scale));
    const int height = static_cast<int>(std::lround(WINDOW_BASE_HEIGHT * scale));
    // Only keys, text, the window and quitting matter; other events would only wake the waits.
    for (const Uint32 type : {SDL_KEYUP, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                              SDL_MOUSEWHEEL, SDL_TEXTEDITING, SDL_KEYMAPCHANGED}) {
        SDL_EventState(type, SDL_IGNORE);
    }
    if (!OpenWindow(width, height)) {
        lastError = SDL_GetError();
        return false;
    }
    if (xWindow != 0) {
        InstallXErrorHandler();
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // to see the window destroyed by another client
    }
    return true;
}

bool SdlFrontEnd::OpenWindow(int width, int height) {
    window = SDL_CreateWindow(ProgramName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return false;
    SDL_SetWindowMinimumSize(window, WINDOW_BASE_WIDTH / 4, WINDOW_BASE_HEIGHT / 4);
    surface = nullptr;
    PaintTarget target;
    Target(target);
    if (target.pixels == nullptr) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        xConnection = ConnectionNumber(info.info.x11.display);
        xWindow = info.info.x11.window;
        ownXWindows.push_back(xWindow);
        waitKind = WaitKind::XConnection;
    }
    SDL_StartTextInput();
    Repaint(Ticks());
    return true;
}

// The window was destroyed from outside: a new one of the same size shows the display again, and F10
// goes into the queue as when the window is closed, so the program asks its exit question there.
bool SdlFrontEnd::ReopenWindow() {
    windowLost = false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (staging != nullptr) SDL_FreeSurface(std::exchange(staging, nullptr));
    surface = nullptr;
    SDL_DestroyWindow(std::exchange(window, nullptr));
    xWindow = 0;
    if (!OpenWindow(std::max(width, WINDOW_BASE_WIDTH / 4), std::max(height, WINDOW_BASE_HEIGHT / 4))) {
        // Nothing left to show on: the program still gets its F10, as for a closed window.
        return KeyboardPush(keyword::F(10));
    }
    renderer.Invalidate();
    exposed = true;
    return KeyboardPush(keyword::F(10));
}

}  // namespace

std::string SdlFrontEndError() {
    return lastError;
}

bool SdlDrawNow(FrontEnd& frontEnd, SdlDrawTiming& timing) {
    auto* window = dynamic_cast<SdlFrontEnd*>(&frontEnd);
    if (window == nullptr) return false;
    window->DrawNow(timing);
    return true;
}

std::unique_ptr<FrontEnd> MakeSdlFrontEnd() {
    lastError.clear();
    auto frontEnd = std::make_unique<SdlFrontEnd>();
    if (!frontEnd->Open()) {
        frontEnd->Shutdown();
        return nullptr;
    }
    return frontEnd;
}

}  // namespace pc
