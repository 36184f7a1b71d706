#include "platform/controls.h"
#include "platform/twips.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPainterPath>
#include <QStyleOption>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::ClickFocus); // never reached with the Tab key
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    if (!m_face.isNull()) {
        p.drawPixmap(r.translated(down ? 1 : 0, down ? 1 : 0), m_face);
    } else {
        p.fillRect(r, palette().button());
    }
    // the 3D bevel
    const QColor light(255, 255, 255, 170), dark(0, 0, 0, 150);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!text().isEmpty() && m_face.isNull()) { // a face carries its own words
        p.setPen(isEnabled() ? palette().buttonText().color() : palette().color(QPalette::Disabled, QPalette::ButtonText));
        p.setFont(font());
        p.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, text());
    }
    if (!isEnabled() && m_dim)
        p.fillRect(r, QColor(40, 40, 40, 110));
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void PictureButton::keyPressEvent(QKeyEvent *e) { e->ignore(); }
void PictureButton::keyReleaseEvent(QKeyEvent *e) { e->ignore(); }

namespace {
// The style the application's own style stands on (the application's is a proxy of it).
QString baseStyleName()
{
    QStyle *style = QApplication::style();
    if (auto *proxy = qobject_cast<QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name();
}

// The platform's style, with one picture of the game's own: the icon of a menu bar's overflow
// button, which shows only when a menu bar is narrower than its items (the game's never is).
// The style would read that icon from a picture file, and finding a file's picture format
// loads every image plug-in installed (gif, ico, jpeg, svg, with Qt SVG and the JPEG library):
// 4-6 ms on the way to the first paint. The chevrons are drawn here instead.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(which, option, widget);
        QPixmap chevrons(10, 10);
        chevrons.fill(Qt::transparent);
        QPainter p(&chevrons);
        p.setPen(QPen(widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black), 1));
        for (int x : {1, 5}) {
            p.drawLine(x, 2, x + 3, 5);
            p.drawLine(x + 3, 5, x, 8);
        }
        return QIcon(chevrons);
    }
};

// The application's style with the option buttons' caption 3 pixels from the indicator, so
// the reel speed digits fit their 25-pixel buttons and a 12-character name its slot button.
class OptionButtonStyle : public ApplicationStyle {
public:
    OptionButtonStyle() : ApplicationStyle(baseStyleName()) { setParent(qApp); }
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return ApplicationStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

void installApplicationStyle()
{
    if (!dynamic_cast<ApplicationStyle *>(QApplication::style()))
        QApplication::setStyle(new ApplicationStyle(baseStyleName()));
}

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    static QPointer<OptionButtonStyle> style;
    if (!style)
        style = new OptionButtonStyle;
    setStyle(style);
}

void drawPendingNow(QWidget *w)
{
    // A change waiting to be drawn has posted the window one update request: deliver it alone.
    QCoreApplication::sendPostedEvents(w->window(), QEvent::UpdateRequest);
}

void setLabelAlignment(QLabel *label, Qt::Alignment horizontal)
{
    label->setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

Panel3D::Panel3D(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void Panel3D::paintEvent(QPaintEvent *e)
{
    if (m_face.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawPixmap(rect(), m_face);
    if (text().isEmpty())
        return;
    QPainterPath path;
    path.addText(0, 0, font(), text());
    const QRectF ink = path.boundingRect();
    path.translate(QRectF(rect()).center() - ink.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(path.translated(1.5, 1.5));
    p.setPen(QPen(QColor(30, 8, 4), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(palette().color(QPalette::WindowText));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void LineSegment::changed()
{
    if (m_owner)
        m_owner->update();
}

Surface::Surface(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

Surface::~Surface() { qDeleteAll(m_lines); }

LineSegment *Surface::addLine(int widthPx)
{
    m_lines.append(new LineSegment(this, widthPx));
    return m_lines.last();
}

void Surface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const LineSegment *l : m_lines) {
        if (!l->isVisible())
            continue;
        p.setPen(QPen(l->color(), l->width(), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(l->x1() / double(kTwipsPerPixel), l->y1() / double(kTwipsPerPixel)),
                   QPointF(l->x2() / double(kTwipsPerPixel), l->y2() / double(kTwipsPerPixel)));
    }
}
