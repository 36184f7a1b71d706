#include "platform/topwindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Qt::WindowFlags titleAndCloseOnly(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

namespace {
// Sets _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER on a window about to be mapped.
// Qt adds its own states to what it finds there when it maps the window.
void skipTaskBar(QWidget *w)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *dpy = x11 ? x11->display() : nullptr;
    if (!dpy)
        return;
    const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    Atom skip[2] = {XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False),
                    XInternAtom(dpy, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(dpy, Window(w->winId()), state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(skip), 2);
    XFlush(dpy);
}

// Rides along with one window and acts at each showing. The show event comes before the
// window is mapped: a focus request then waits for the mapping, and the window's states go
// to the window manager with the map.
class ShowKeeper : public QObject {
public:
    explicit ShowKeeper(QWidget *w) : QObject(w), m_w(w)
    {
        setObjectName(QStringLiteral("showKeeper"));
        w->installEventFilter(this);
    }
    static ShowKeeper *of(QWidget *w)
    {
        auto *k = static_cast<ShowKeeper *>(
            w->findChild<QObject *>(QStringLiteral("showKeeper"), Qt::FindDirectChildrenOnly));
        return k ? k : new ShowKeeper(w);
    }
    bool activate = false;
    bool outOfTaskBar = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_w && e->type() == QEvent::Show && !e->spontaneous()) {
            if (outOfTaskBar)
                skipTaskBar(m_w);
            if (activate)
                m_w->activateWindow();
        }
        return false;
    }

private:
    QWidget *m_w;
};
} // namespace

void activateWhenShown(QWidget *window)
{
    if (window)
        ShowKeeper::of(window)->activate = true;
}

void keepOutOfTaskBar(QWidget *window)
{
    if (window)
        ShowKeeper::of(window)->outOfTaskBar = true;
}
