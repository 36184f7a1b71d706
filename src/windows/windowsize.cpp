#include "windows/windowsize.h"
#include "platform/twips.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

int frameExtraWidth(const QWidget *w) { return std::max(0, w->frameGeometry().width() - w->geometry().width()); }
int frameExtraHeight(const QWidget *w) { return std::max(0, w->frameGeometry().height() - w->geometry().height()); }

namespace {
// A layout that fixes its window to its size hint would undo the new size at its next
// activation: from now on the size given here holds.
void releaseLayout(QWidget *w)
{
    if (QLayout *l = w->layout())
        l->setSizeConstraint(QLayout::SetNoConstraint);
}
} // namespace

void setOuterHeight(QWidget *w, int twipsHeight, int minClient)
{
    if (!w)
        return;
    releaseLayout(w);
    const int h = std::max(minClient, px(twipsHeight) - frameExtraHeight(w));
    w->setFixedHeight(std::max(h, 0));
}

void setOuterWidth(QWidget *w, int twipsWidth, int minClient)
{
    if (!w)
        return;
    releaseLayout(w);
    const int width = std::max(minClient, px(twipsWidth) - frameExtraWidth(w));
    w->setFixedWidth(std::max(width, 0));
}
