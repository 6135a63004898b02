// Another program dragging files onto a window, as a file manager does with
// the X drag-and-drop protocol: moves the pointer to (X, Y) of the window,
// offers a list of two files, drops it when the window accepts, hands over
// the list and waits for the window to say it is finished.
//   pelto-xdnd-source WINDOW X Y
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Two files, the first with a Japanese name written as the protocol does.
constexpr const char* kUriList = "file:///tmp/%E4%B8%80%E7%B5%84.ini\r\nfile:///tmp/b%20c.ini\r\n";

// Packs five longs into a client message of format 32, the form the drag-and-drop messages take.
// With an empty event mask the server delivers it to the client that created the target window;
// the flush sends it without waiting for a later call.
void sendMessage(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.display = d;
    e.xclient.window = target;
    e.xclient.format = 32;
    e.xclient.message_type = type;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d, target, False, NoEventMask, &e);
    XFlush(d);
}

// Writes the list into the property the requestor named and only then sends the notify, because
// the requestor reads the property once the notify arrives. The length leaves out the closing zero
// byte.
void handOver(Display* d, const XSelectionRequestEvent& r) {
    XChangeProperty(d, r.requestor, r.property, r.target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(kUriList), static_cast<int>(std::strlen(kUriList)));
    XEvent n;
    std::memset(&n, 0, sizeof n);
    n.xselection.type = SelectionNotify;
    n.xselection.requestor = r.requestor;
    n.xselection.selection = r.selection;
    n.xselection.target = r.target;
    n.xselection.property = r.property;
    n.xselection.time = r.time;
    XSendEvent(d, r.requestor, False, NoEventMask, &n);
    XFlush(d);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: pelto-xdnd-source WINDOW X Y\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) {
        std::fprintf(stderr, "pelto-xdnd-source: no X display\n");
        return 1;
    }
    // Base 0 takes the window's id in decimal or, with 0x in front, in hexadecimal.
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const Window root = DefaultRootWindow(d);
    // Never mapped: it owns the selection and is the address the target's answers come back to.
    const Window source = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    auto atom = [d](const char* name) { return XInternAtom(d, name, False); };
    const Atom selection = atom("XdndSelection");
    const Atom uriList = atom("text/uri-list");
    // Owned before the first message goes out, since the target may ask for the list as soon as it
    // hears of the drag.
    XSetSelectionOwner(d, selection, source, CurrentTime);

    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // The arguments count from the window's corner, while the pointer warp and the position
    // message need root coordinates.
    XTranslateCoordinates(d, target, root, std::atoi(argv[2]), std::atoi(argv[3]), &rootX, &rootY, &child);
    XWarpPointer(d, None, root, 0, 0, 0, 0, rootX, rootY);
    XSync(d, False);

    constexpr long kVersion = 5;
    // The top byte carries the version; the clear lowest bit says the types stand in the message
    // itself, which has room for three.
    sendMessage(d, target, atom("XdndEnter"), static_cast<long>(source), kVersion << 24, static_cast<long>(uriList), 0,
                0);
    // x goes in the upper 16 bits and y in the lower: (300, 200) becomes 300 × 65536 + 200 =
    // 19661000.
    sendMessage(d, target, atom("XdndPosition"), static_cast<long>(source), 0, (rootX << 16) | rootY, CurrentTime,
                static_cast<long>(atom("XdndActionCopy")));
    bool dropped = false;
    for (int waited = 0; waited < 10000; waited += 10) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == SelectionRequest) {
                handOver(d, e.xselectionrequest);
            } else if (e.type == ClientMessage && e.xclient.message_type == atom("XdndStatus") && !dropped) {
                if ((e.xclient.data.l[1] & 1) == 0) {
                    std::fprintf(stderr, "pelto-xdnd-source: the window refused the drop\n");
                    return 1;
                }
                // Sent once: the flag keeps a later status message from dropping again.
                sendMessage(d, target, atom("XdndDrop"), static_cast<long>(source), 0, CurrentTime, 0, 0);
                dropped = true;
            } else if (e.type == ClientMessage && e.xclient.message_type == atom("XdndFinished")) {
                XCloseDisplay(d);
                return 0;
            }
        }
        usleep(10000);
    }
    std::fprintf(stderr, "pelto-xdnd-source: no answer from the window\n");
    return 1;
}
