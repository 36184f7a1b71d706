// Times a program's start-up from outside, as the X server sees it: from the moment it is
// started to its main window shown (mapped: the window, or the frame a window manager put it
// in, mapped on the root window) and to the first drawing into that window (its first paint).
// The program is not changed or slowed: the tool watches the root window with the Damage
// extension (which reports the drawing into every window below the root), set up before the
// program starts, so no paint can come before the watch. Drawing the window manager does
// around the window (its frame) lies outside the window's own rectangle and is not counted.
//
// Usage: firstpaint [-v] program [arguments...]
// Prints one line: "<ms to mapped> <ms to first paint> <peak resident kB> <shared objects
// mapped when the window was mapped> <watched libraries mapped then, or ->", and ends the
// program (SIGKILL) half a second after its first paint (the peak memory is read just before).
// The libraries are read when the window is mapped, not at its first paint: the paint reaches
// the X server a moment after the program has drawn it, and what the program loads right after
// drawing (the sound back-end) would be found mapped then (tests/first_paint.sh reads them
// inside the program, at the paint itself).
// Exits 1 if the window is not shown and painted within 30 s. -v prints every event seen.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// The process that owns a window, as the window says (_NET_WM_PID); 0 when it says nothing.
long pidOf(xcb_connection_t *c, xcb_window_t w, xcb_atom_t netWmPid)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long pid = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        pid = long(*static_cast<uint32_t *>(xcb_get_property_value(r)));
    free(r);
    return pid;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A window's rectangle on the root window, its own area only (no border, no frame).
bool rootRect(xcb_connection_t *c, xcb_window_t root, xcb_window_t w, Rect *out)
{
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    xcb_translate_coordinates_reply_t *t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    const bool ok = g && t;
    if (ok)
        *out = {t->dst_x, t->dst_y, g->width, g->height};
    free(g);
    free(t);
    return ok;
}

long peakKb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *f = fopen(path, "r");
    long kb = -1;
    char line[256];
    while (f && fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1)
            break;
    if (f)
        fclose(f);
    return kb;
}

// How many shared objects the process has mapped, and which of the watched ones.
std::string mappedLibraries(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/maps", int(pid));
    FILE *f = fopen(path, "r");
    std::set<std::string> objects;
    char line[4096];
    while (f && fgets(line, sizeof line, f)) {
        const char *name = strchr(line, '/');
        if (!name || !strstr(name, ".so"))
            continue;
        std::string s(name);
        s.erase(s.find_last_not_of('\n') + 1);
        objects.insert(s.substr(s.rfind('/') + 1));
    }
    if (f)
        fclose(f);
    std::string watched;
    for (const std::string &o : objects)
        for (const char *w : {"libQt6Multimedia", "libQt6Network", "libpulse"})
            if (o.compare(0, strlen(w), w) == 0)
                watched += (watched.empty() ? "" : ",") + o;
    return std::to_string(objects.size()) + " " + (watched.empty() ? "-" : watched);
}

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    const bool verbose = argc > 1 && strcmp(argv[1], "-v") == 0;
    if (verbose)
        ++first;
    if (first >= argc) {
        fprintf(stderr, "usage: firstpaint [-v] program [arguments...]\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "firstpaint: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "firstpaint: the X server has no Damage extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = atom(c, "_NET_WM_PID");
    // every drawing below the root, box by box, and every window mapped or reparented on it
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the watch stands

    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[first], argv + first);
        _exit(127);
    }
    std::map<xcb_window_t, xcb_window_t> clientIn; // frame -> the client window reparented into it
    xcb_window_t client = XCB_WINDOW_NONE;
    double mapped = -1, painted = -1;
    std::string libraries;
    const int fd = xcb_get_file_descriptor(c);
    while (painted < 0 && nowMs() - t0 < 30000) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            if (xcb_connection_has_error(c))
                break;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        const double at = nowMs() - t0;
        const int type = e->response_type & 0x7f;
        if (type == XCB_REPARENT_NOTIFY) {
            auto *r = reinterpret_cast<xcb_reparent_notify_event_t *>(e);
            clientIn[r->parent] = r->window;
            if (verbose)
                printf("%8.2f reparent %x into %x\n", at, r->window, r->parent);
        } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
            auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
            // the program's own window, or the frame holding it; its owner named by _NET_WM_PID
            xcb_window_t w = m->window;
            if (pidOf(c, w, netWmPid) != pid && clientIn.count(w))
                w = clientIn[w];
            if (verbose)
                printf("%8.2f map %x (client %x)\n", at, m->window, w);
            if (!m->override_redirect && pidOf(c, w, netWmPid) == pid) {
                client = w;
                mapped = at;
                libraries = mappedLibraries(pid); // what start-up loaded before the window showed
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
            Rect r;
            const bool inside = client != XCB_WINDOW_NONE && rootRect(c, root, client, &r)
                                && d->area.x < r.x + r.w && r.x < d->area.x + d->area.width
                                && d->area.y < r.y + r.h && r.y < d->area.y + d->area.height;
            if (verbose)
                printf("%8.2f damage %d,%d %dx%d%s\n", at, d->area.x, d->area.y, d->area.width, d->area.height,
                       inside ? " (the window)" : "");
            if (inside) {
                painted = at;
            }
        } else if (verbose) {
            printf("%8.2f event %d\n", at, type);
        }
        free(e);
    }
    long peak = -1;
    if (painted >= 0) {
        usleep(500000);
        peak = peakKb(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    if (painted < 0) {
        fprintf(stderr, "firstpaint: %s was not shown and painted within 30 s\n", argv[first]);
        return 1;
    }
    printf("%.1f %.1f %ld %s\n", mapped, painted, peak, libraries.c_str());
    return 0;
}
