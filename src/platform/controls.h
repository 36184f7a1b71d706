#pragma once
// The controls of the window designs that Qt has no widget for: 3D picture buttons, option
// buttons, 3D panels, label alignment and the line control.
#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVector>
#include <QWidget>

// A 3D picture button: a face picture (or a raised face with its caption) and a Value.
// Setting the Value to 1 runs the click handler at once, nested, even when the button
// is hidden or disabled: it emits clicked() directly. Keys never press it; the main
// window's key preview owns the keyboard spin.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);
    void setValue(int v) { if (v) emit clicked(false); }
    void setFace(const QPixmap &face) { m_face = face; update(); }
    QPixmap face() const { return m_face; }
    void setDimmedWhenDisabled(bool on) { m_dim = on; update(); }
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    QPixmap m_face;
    bool m_dim = true;
};

// A 3D option button. Left alone, it is exclusive with every option button under its
// parent, those inside frames included: a window with several groups gives each its own
// QButtonGroup. select() selects it from code and runs its click handler at once. Its
// caption starts close beside the round indicator, as the design's option buttons draw it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);
    void select() { setChecked(true); emit clicked(true); }
};

// Makes the application's style the platform's own with the game's pictures where the
// platform's would be read from files (before any window of the game is built).
void installApplicationStyle();

// Draws now what waits to be drawn in w's window (controls moved or changed since its last
// paint): one paint pass and one flush. No other event runs; with nothing waiting, nothing is drawn.
void drawPendingNow(QWidget *w);

// Labels of the designs draw their text from the label's top edge; the design's alignment
// only places it left, centred or right.
void setLabelAlignment(QLabel *label, Qt::Alignment horizontal);

// The 3D panel: a raised box with a centred caption. Given a face picture, the panel
// shows the face instead of the box and letters its caption over it, in the panel's
// font and text colour, with a dark edge so that it stands off any face.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(QWidget *parent = nullptr);
    void setFace(const QPixmap &face) { m_face = face; update(); }
    QPixmap face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_face;
};

class Surface;

// A straight line control. Ends in twips of its surface; drawn 6 pixels wide by the
// surface beneath every child window, so reel windows and panels cover it.
class LineSegment {
public:
    LineSegment(Surface *owner, int width) : m_owner(owner), m_width(width) {}
    void setX1(int v) { m_x1 = v; changed(); }
    void setX2(int v) { m_x2 = v; changed(); }
    void setY1(int v) { m_y1 = v; changed(); }
    void setY2(int v) { m_y2 = v; changed(); }
    void setColor(QColor c) { m_color = c; changed(); }
    void setVisible(bool v) { m_visible = v; changed(); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    int x1() const { return m_x1; }
    int x2() const { return m_x2; }
    int y1() const { return m_y1; }
    int y2() const { return m_y2; }
    QColor color() const { return m_color; }
    bool isVisible() const { return m_visible; }
    int width() const { return m_width; }

private:
    void changed();
    Surface *m_owner;
    int m_width;
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_color = Qt::black;
    bool m_visible = false;
};

// A window's client surface: back colour, background picture from the top-left corner,
// and the line controls drawn on it beneath all child windows.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent = nullptr);
    ~Surface() override;
    void setBackground(const QPixmap &pm) { m_background = pm; update(); }
    LineSegment *addLine(int widthPx);
    const QVector<LineSegment *> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_background;
    QVector<LineSegment *> m_lines;
};
