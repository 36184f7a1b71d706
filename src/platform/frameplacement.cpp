#include "platform/frameplacement.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

int clientHeightFor(int outerHeight, const QMargins &frame, int minClient)
{
    return std::max({outerHeight - frame.top() - frame.bottom(), minClient, 0});
}

namespace {
// The frame of the window the window manager reported last: until a window's own frame is
// reported it is the best guess, as a window manager draws its frames alike.
QMargins lastFrame;

FrameSettleWait settleWait;

void waitToSettle(QObject *context, std::function<void()> done)
{
    if (settleWait)
        settleWait(context, std::move(done));
    else
        QTimer::singleShot(kFrameSettleMs, context, std::move(done));
}

// The bounds of one watch: requests sent (a place or a height), different places the window
// manager gives before its own place stands, and settle times spent waiting for a frame that
// is never reported (no window manager at all).
constexpr int kMaxRequests = 12;
constexpr int kMaxPlaces = 3;
constexpr int kMaxLooks = 3;

// Rides along with one top-level window and does what waits for its frame: a window is placed
// and sized from what is known when the game asks; the window manager's reports after mapping
// then correct both, until the frame has settled.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget *w) : QObject(w), m_w(w)
    {
        setObjectName(QStringLiteral("frameKeeper"));
        m_w->installEventFilter(this);
        watchWindow();
    }

    static FrameKeeper *of(QWidget *w)
    {
        auto *k = static_cast<FrameKeeper *>(
            w->findChild<QObject *>(QStringLiteral("frameKeeper"), Qt::FindDirectChildrenOnly));
        return k ? k : new FrameKeeper(w);
    }

    QWindow *window()
    {
        if (!m_w->windowHandle())
            m_w->winId(); // the native window carries the placement to the window manager
        watchWindow();
        return m_w->windowHandle();
    }

    void toCorner()
    {
        m_target = QPoint(0, 0);
        m_w->move(0, 0); // Qt's own idea of the window's place, as far as it knows the frame;
        // the window manager is asked even where Qt believes the window is there already
        window();
        putFrameAt(*m_target);
        watch();
    }

    void holdOuterHeight(int outerPx, int minClient)
    {
        m_outerHeight = outerPx;
        m_minClient = minClient;
        QMargins frame = window()->frameMargins();
        if (frame.isNull())
            frame = lastFrame;
        watch();
        fitHeight(frame);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_window && e->type() == QEvent::Show)
            aboutToMap();
        else if ((o == m_window && e->type() == QEvent::Expose) ||
                 (o == m_w && (e->type() == QEvent::Move || e->type() == QEvent::Resize)))
            frameReported();
        return false;
    }

private:
    void watchWindow()
    {
        QWindow *win = m_w->windowHandle();
        if (win && win != m_window) {
            m_window = win;
            win->installEventFilter(this);
        }
    }

    // Asks the window manager for the frame's corner at `at`. Before the frame is known the
    // request names the frame's place (north-west gravity); once it is known, the client's
    // place inside it, as a window manager may take a request that names the place it
    // already holds, only meant for the frame, for no move at all.
    void putFrameAt(const QPoint &at)
    {
        const QMargins frame = m_window->frameMargins();
        if (frame.isNull() || !m_w->isVisible())
            m_window->setFramePosition(at);
        else
            m_window->setPosition(at + QPoint(frame.left(), frame.top()));
    }

    // Qt has synced the window's geometry with the widget's and is about to map it: the
    // position given here goes to the window manager with the map, as the frame's place.
    void aboutToMap()
    {
        if (!m_target && m_framePos)
            m_target = m_framePos; // shown again where it stood, not lower
        if (m_target) {
            m_window->setFramePosition(*m_target);
            watch();
        }
    }

    // The watch: from a placement until the frame has stood at its place for the settle time.
    void watch()
    {
        if (!m_watching) {
            m_watching = true;
            m_requests = 0;
            m_places = 0;
            m_looks = 0;
            m_lastPlace.reset();
            m_seen.reset();
        }
        restartSettle();
    }

    void restartSettle()
    {
        const quint64 round = ++m_round;
        waitToSettle(this, [this, round] {
            if (round == m_round)
                settled();
        });
    }

    // The frame has stood still for the settle time, or nothing was reported meanwhile.
    void settled()
    {
        if (!m_watching)
            return;
        if (!m_w->isVisible()) {
            m_watching = false; // hidden: the place waits for the next showing
            return;
        }
        // the frame's extents (and a window manager's silent refusal) may come without any
        // report of the window's own: look again
        const quint64 round = m_round;
        frameReported();
        if (!m_watching || m_round != round)
            return; // given up, or asked again and waiting anew
        if (!m_window->frameMargins().isNull() || ++m_looks >= kMaxLooks)
            finish();
        else
            restartSettle(); // no frame yet: look again a little later
    }

    // The watch ends: from now on the frame stands where it is (the first placement, where
    // no window manager ever reports a frame).
    void finish()
    {
        m_watching = false;
        ++m_round; // a wait still running comes to nothing
        if (m_target) {
            m_framePos = m_window->frameMargins().isNull() ? *m_target : m_window->frameGeometry().topLeft();
            m_target.reset();
        }
    }

    bool request() { return ++m_requests <= kMaxRequests; }

    void frameReported()
    {
        if (!m_window || !m_w->isVisible())
            return;
        const QMargins frame = m_window->frameMargins();
        if (frame.isNull())
            return; // no frame yet (or none at all: then the first placement stands)
        lastFrame = frame;
        const QRect now = m_window->frameGeometry();
        const bool changed = m_watching && now != m_seen;
        m_seen = now;
        fitHeight(frame);
        const QPoint at = now.topLeft();
        if (!m_target) {
            m_framePos = at; // where the player or the window manager puts it
            return;
        }
        if (at == *m_target) {
            if (changed)
                restartSettle(); // the settle time counts from the frame's last change
            return;
        }
        // Several reports (expose, move, resize) can come before the window manager has
        // answered a request: only a new place counts as an answer. A window manager that
        // keeps its own idea is not asked forever.
        if (at != m_lastPlace) {
            m_lastPlace = at;
            ++m_places;
        }
        if (m_places > kMaxPlaces || !request()) {
            finish();
            return;
        }
        putFrameAt(*m_target);
        restartSettle();
    }

    void fitHeight(const QMargins &frame)
    {
        if (m_outerHeight < 0)
            return;
        const int h = clientHeightFor(m_outerHeight, frame, m_minClient);
        if (m_w->height() == h && m_w->minimumHeight() == h && m_w->maximumHeight() == h) {
            m_fittedFrame = frame;
            return;
        }
        // outside a watch only a new frame is fitted: a window manager that refuses the
        // height gets one request, not one at each of its answers
        if (m_watching ? !request() : frame == m_fittedFrame)
            return;
        m_fittedFrame = frame;
        m_w->setFixedHeight(h);
        if (m_w->height() != h)
            m_w->resize(m_w->width(), h); // the limits held already: ask for the size itself
        if (m_watching)
            restartSettle();
    }

    QWidget *m_w;
    QPointer<QWindow> m_window;
    std::optional<QPoint> m_target;   // where the frame is to stand, until the watch ends
    std::optional<QPoint> m_framePos; // where the frame stood when last seen after a watch
    bool m_watching = false;
    quint64 m_round = 0;              // the settle wait that counts
    int m_requests = 0;
    int m_places = 0;                 // places the window manager gave the frame
    int m_looks = 0;
    std::optional<QPoint> m_lastPlace;
    std::optional<QRect> m_seen;
    int m_outerHeight = -1;
    int m_minClient = 0;
    QMargins m_fittedFrame;
};
} // namespace

void placeAtCorner(QWidget *w)
{
    if (w)
        FrameKeeper::of(w)->toCorner();
}

void setOuterHeight(QWidget *w, int twipsHeight, int minClient)
{
    if (!w)
        return;
    // a layout that fixes its window to its size hint would undo the new size at its next
    // activation: from now on the size given here holds
    if (QLayout *l = w->layout())
        l->setSizeConstraint(QLayout::SetNoConstraint);
    FrameKeeper::of(w)->holdOuterHeight(px(twipsHeight), minClient);
}

void setFrameSettleWait(FrameSettleWait wait) { settleWait = std::move(wait); }
