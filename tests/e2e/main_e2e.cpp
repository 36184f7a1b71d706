// The program as it ships, with two doors for the tests: QUOLVANE_DRAWS="18,14,22" hands out
// these draws first (reel stops, the settlement's, multiplier and card draws, in the order the
// game asks), then real ones; QUOLVANE_MAPS_AT_FIRST_PAINT=file copies what the process has
// mapped (/proc/self/maps) at the first paint of any of its windows into that file.
#include "program/program.h"
#include "scripteddraws.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

namespace {

// Copies /proc/self/maps into a file when the first paint event reaches a widget: the test
// reads what start-up had loaded by the time the first picture was drawn.
class MapsAtFirstPaint : public QObject {
public:
    explicit MapsAtFirstPaint(const QString &path) : m_path(path) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QFile maps(QStringLiteral("/proc/self/maps"));
            QSaveFile out(m_path); // whole or not at all: the test never reads half a file
            if (maps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
                out.write(maps.readAll());
                out.commit();
            }
        }
        return false;
    }

private:
    QString m_path;
};

} // namespace

int main(int argc, char *argv[])
{
    return runQuolvane(argc, argv, [](Services &services) {
        const QList<int> script = ScriptedDraws::parse(qEnvironmentVariable("QUOLVANE_DRAWS"));
        if (!script.isEmpty())
            services.draws = std::make_unique<ScriptedDraws>(script, std::move(services.draws));
        const QString maps = qEnvironmentVariable("QUOLVANE_MAPS_AT_FIRST_PAINT");
        if (!maps.isEmpty())
            QCoreApplication::instance()->installEventFilter(new MapsAtFirstPaint(maps));
    });
}
