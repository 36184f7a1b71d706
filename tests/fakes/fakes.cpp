/*
 * Implements the fakes' out-of-line parts: FakeDraws hands out scripted values clamped into 1..n,
 * and Rig builds each fake, keeps a raw pointer to it and moves ownership into svc before the
 * window is built from svc. Rig also names played sounds by matching them against the sound bank's
 * holders, and describeRecord turns a player record into one comparable line.
 */
#include "fakes/fakes.h"

int FakeDraws::draw(int n)
{
    asked.append(n);
    int v = script.isEmpty() ? fallback : script.takeFirst();
    // A value out of range is clamped: with n = 6, a scripted 0 gives 1 and a 9 gives 6.
    if (v < 1) v = 1;
    if (v > n) v = n;
    return v;
}

Rig::Rig()
{
    auto p = std::make_unique<FakePacing>();
    pacing = p.get();
    svc.pacing = std::move(p);
    auto d = std::make_unique<FakeDraws>();
    draws = d.get();
    svc.draws = std::move(d);
    auto so = std::make_unique<FakeSound>();
    sound = so.get();
    svc.sound = std::move(so);
    auto sc = std::make_unique<FakeScreen>();
    screen = sc.get();
    svc.screen = std::move(sc);
    auto m = std::make_unique<FakeMessages>();
    messages = m.get();
    svc.messages = std::move(m);
    auto st = std::make_unique<FakeSettings>();
    settings = st.get();
    svc.settings = std::move(st);
    auto sh = std::make_unique<FakeShell>();
    shell = sh.get();
    svc.shell = std::move(sh);
    auto e = std::make_unique<FakeEnder>();
    ender = e.get();
    svc.ender = std::move(e);
    // The window is built last, once svc holds every fake.
    w = std::make_unique<quolvane>(svc);
}

Rig::~Rig() = default;

void Rig::start() { w->Form_Load(); }

QString Rig::soundName(const QByteArray &image) const
{
    SoundBank &b = w->g.snd;
    // Matches by content against holders 101..125; the first holder whose image is equal names the
    // sound, and an empty holder never matches.
    for (int k = 101; k <= 125; ++k) {
        QByteArray *h = b.holder(k);
        if (h && !h->isEmpty() && *h == image)
            return k == 124 ? QStringLiteral("clicksound") : QStringLiteral("wave%1").arg(k);
    }
    return QStringLiteral("?");
}

QStringList Rig::soundNames() const
{
    QStringList names;
    for (const PlayedSound &p : sound->played)
        names.append(soundName(p.image));
    return names;
}

QString describeRecord(const PlayerRecord &r)
{
    return QStringLiteral("winroll=%1 reelspeed=%2 invested=%3 wager=%4 total=%5 bank=%6 games=%7 name=[%8]")
        .arg(r.winroll)
        .arg(r.reelspeed)
        .arg(r.amountinvested)
        .arg(r.wager)
        .arg(r.total)
        .arg(r.bank)
        .arg(r.games)
        .arg(r.currentplayer);
}
