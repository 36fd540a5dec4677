// Test-only helper for the window's smoke test, on the display of $DISPLAY:
//   x11_probe colors WINDOW FX,FY...  prints the window's size and the colour (RRGGBB) at each point,
//                                     given as fractions of the width and height
//   x11_probe close WINDOW            asks the window to close, as a window manager's close button does
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Cuts one colour channel out of a pixel and scales it to 0 .. 255, whatever the visual's depth. A
// zero mask has to leave early, since the loop below looks for its lowest set bit and would find
// none.
unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    // For the 5-bit mask 0xF800 the shift is 11 and top is 31, so a value of 31 gives 255 and 16
    // gives 131.
    return static_cast<unsigned>(value * 255 / top);
}

int Colors(Display* display, Window window, int count, char** points) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
    // The whole window is fetched once, so the colours at all points belong to the same moment.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "x11_probe: cannot read the window\n");
        return 1;
    }
    std::printf("%dx%d", attributes.width, attributes.height);
    for (int i = 0; i < count; ++i) {
        double fx = 0;
        double fy = 0;
        // The size and earlier colours are already printed by now, so the exit code, not the
        // output, tells whether the run succeeded.
        if (std::sscanf(points[i], "%lf,%lf", &fx, &fy) != 2) {
            std::fprintf(stderr, "x11_probe: bad point %s\n", points[i]);
            XDestroyImage(image);
            return 1;
        }
        // Scaling by width - 1 keeps fraction 1 on the last pixel: at width 640, 1.0 gives 639 and
        // 0.5 gives 319.
        const int x = static_cast<int>(fx * (attributes.width - 1));
        const int y = static_cast<int>(fy * (attributes.height - 1));
        const unsigned long pixel = XGetPixel(image, x, y);
        std::printf(" %02X%02X%02X", Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                    Channel(pixel, image->blue_mask));
    }
    std::printf("\n");
    XDestroyImage(image);
    return 0;
}

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // WM_DELETE_WINDOW only asks: the program gets the message and runs its own closing code,
    // where destroying the window from here would bypass that.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) return 1;
    // Waits until the server has processed the event before main closes the connection.
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_probe colors WINDOW FX,FY... | close WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_probe: no display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    // An unknown command leaves 2, as wrong usage does; 1 means the X work failed.
    int code = 2;
    if (std::strcmp(argv[1], "colors") == 0) code = Colors(display, window, argc - 3, argv + 3);
    if (std::strcmp(argv[1], "close") == 0) code = Close(display, window);
    XCloseDisplay(display);
    return code;
}
