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

// Rides along with one top-level window and does what waits for its frame: a window is placed
// and sized from what is known when the game asks; the window manager's report after mapping
// then corrects both.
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
        m_corner = true;
        m_answers = 0;
        m_asks = 0;
        m_lastAnswer.reset();
        m_w->move(0, 0); // Qt's own idea of the window's place, as far as it knows the frame;
        // the window manager is asked even where Qt believes the window is there already
        window();
        putFrameAt(QPoint(0, 0));
    }

    void holdOuterHeight(int outerPx, int minClient)
    {
        m_outerHeight = outerPx;
        m_minClient = minClient;
        QMargins frame = window()->frameMargins();
        if (frame.isNull())
            frame = lastFrame;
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
        if (m_corner) {
            m_window->setFramePosition(QPoint(0, 0));
            // the frame's extents may arrive after every report the window sends of its own:
            // look again a little later, when the window manager has surely drawn the frame
            for (int ms : {150, 500})
                QTimer::singleShot(ms, this, [this] { frameReported(); });
        }
        else if (m_framePos)
            m_window->setFramePosition(*m_framePos); // shown again where it stood, not lower
    }

    void frameReported()
    {
        if (!m_window || !m_w->isVisible())
            return;
        const QMargins frame = m_window->frameMargins();
        if (frame.isNull())
            return; // no frame yet (or none at all: then the first placement stands)
        lastFrame = frame;
        fitHeight(frame);
        const QPoint at = m_window->frameGeometry().topLeft();
        if (m_corner) {
            // Several reports (expose, move, resize) can come before the window manager has
            // answered a request: only a new place counts as an answer. A window manager that
            // keeps refusing is not asked forever.
            if (at != m_lastAnswer) {
                m_lastAnswer = at;
                ++m_answers;
            }
            if (at == QPoint(0, 0) || m_answers > 3 || ++m_asks > 12) {
                m_corner = false;
                m_framePos = at;
            } else {
                putFrameAt(QPoint(0, 0));
            }
        } else {
            m_framePos = at;
        }
    }

    void fitHeight(const QMargins &frame)
    {
        if (m_outerHeight < 0)
            return;
        const int h = clientHeightFor(m_outerHeight, frame, m_minClient);
        if (m_w->height() != h || m_w->minimumHeight() != h || m_w->maximumHeight() != h)
            m_w->setFixedHeight(h);
    }

    QWidget *m_w;
    QPointer<QWindow> m_window;
    bool m_corner = false;
    int m_answers = 0;                 // places the window manager gave the frame
    int m_asks = 0;                    // requests sent since
    std::optional<QPoint> m_lastAnswer;
    std::optional<QPoint> m_framePos;
    int m_outerHeight = -1;
    int m_minClient = 0;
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
