// A seeded random user: keys bound and unbound, clicks and double clicks of
// every button on every control and on the background, the wheel, pointer
// moves. The test keeps its own model of what the program must show and
// compares it with the screen at checkpoints.
//
//   BRIVANTO_MONKEY_SEED=n      replays a run (every run prints its seed)
//   BRIVANTO_MONKEY_SECONDS=s   how long to play (default 60)
//   BRIVANTO_MONKEY_BURST=n     actions between checkpoints (default random);
//                               1 finds the first action the screen disagrees with

#include "e2esession.h"
#include "support.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <deque>

namespace {

// What lies under a point of the screen.
enum class Target {
    Background,
    Swatch,
    Command,
    Logo,
    // The two-pixel frame around a swatch or picture: takes neither moves nor clicks.
    Ring,
    PanelGrey
};

struct Hit
{
    Target target = Target::Background;
    int index = 0; // the swatch position or the command
};

// The program as the monkey believes it to be.
struct Model
{
    int position = 0;
    bool panelVisible = true;
    int hoveredFrame = -1;
    bool marked = false;
    int documentationPages = 0;
    int productPages = 0;

    // The frames that show the hover ring.
    QList<int> rings() const { return hoveredFrame < 0 ? QList<int>() : QList<int>{hoveredFrame}; }
};

const char *const boundKeys[] = {"Right", "Left", "Return", "KP_Enter", "F1"};
const char *const unboundKeys[] = {"Tab", "a", "z", "space", "F2", "F3", "F5", "F12", "Up", "Down", "Home", "End",
                                   "Prior", "Next", "BackSpace", "Delete", "Insert", "1", "KP_5", "comma", "Shift_L"};

class Monkey
{
public:
    Monkey(E2eSession &session, quint32 seed)
        : m_session(session)
        , m_layout(session.layout())
        , m_random(seed)
    {
        const QPoint origin = m_layout.panel().topLeft();
        // Areas of the panel's own grey, of the swatch row's grey between
        // Black and White, and of the command strip between logo and Previous.
        m_greyAreas = {QRect(4, 170, 731, 20).translated(origin), QRect(158, 90, 20, 60).translated(origin),
                       QRect(89, 201, 8, 28).translated(origin)};
        m_pointer = QPoint(m_layout.screen().width() / 2, m_layout.screen().height() / 2);
    }

    const Model &model() const { return m_model; }
    int actions() const { return m_actions; }
    QString recent() const
    {
        QStringList lines(m_log.begin(), m_log.end());
        return lines.join(u'\n');
    }

    // One random action; false with `error` set when the input could not go
    // out or the panel never followed a toggle.
    bool act(QString *error)
    {
        ++m_actions;
        const bool wasVisible = m_model.panelVisible;
        const int dice = m_random.bounded(100);
        bool sent = false;
        if (dice < 35)
            sent = pressKey(error);
        else if (dice < 75)
            sent = click(error);
        else if (dice < 85)
            sent = wheel(error);
        else
            sent = move(randomPoint(), error);
        if (!sent)
            return false;
        return m_model.panelVisible == wasVisible || settlePanel(error);
    }

    // Takes the pointer off the panel, so no tooltip comes up while the screen
    // is being read or the monkey pauses.
    bool park(QString *error)
    {
        // Always the same spot, so the random stream does not depend on how
        // often the monkey parks.
        return move(QPoint(m_layout.screen().width() / 10, 30), error);
    }

    bool pointerOnControl() const
    {
        const Hit hit = hitAt(m_pointer);
        return hit.target == Target::Swatch || hit.target == Target::Command || hit.target == Target::Logo;
    }

private:
    // Where the server sends the next press depends on whether the panel's
    // window is mapped: after a toggle, input waits until the screen shows it.
    bool settlePanel(QString *error)
    {
        const QPoint spot = m_layout.panelGreySamples().first();
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            const QColor seen = m_session.sender().pixel(spot, error);
            if (!seen.isValid())
                return false;
            if ((seen == E2eSession::PanelGrey) == m_model.panelVisible)
                return true;
            if (waited.elapsed() > e2e::scaled(10000)) {
                *error = QStringLiteral("the panel never became %1")
                             .arg(m_model.panelVisible ? QStringLiteral("visible") : QStringLiteral("hidden"));
                return false;
            }
            QThread::msleep(1);
        }
    }

    Hit hitAt(QPoint point) const
    {
        if (!m_model.panelVisible || !m_layout.panel().contains(point))
            return {Target::Background, 0};
        for (int position = 0; position < PanelLayout::SwatchCount; ++position) {
            if (m_layout.swatch(position).contains(point))
                return {Target::Swatch, position};
            if (m_layout.swatchFrame(position).contains(point))
                return {Target::Ring, 0};
        }
        for (int command = 0; command < PanelLayout::CommandCount; ++command) {
            if (m_layout.command(PanelLayout::Command(command)).contains(point))
                return {Target::Command, command};
            if (m_layout.commandFrame(PanelLayout::Command(command)).contains(point))
                return {Target::Ring, 0};
        }
        if (m_layout.logo().contains(point))
            return {Target::Logo, 0};
        return {Target::PanelGrey, 0};
    }

    QPoint pointIn(const QRect &area)
    {
        const QRect inner = area.adjusted(4, 4, -4, -4);
        return {m_random.bounded(inner.left(), inner.right() + 1), m_random.bounded(inner.top(), inner.bottom() + 1)};
    }

    // Anywhere a user might aim but the instruction text: its labels leave
    // the rings as they are (the widget tests cover that), and how far they
    // reach depends on the fonts installed, which this model does not know.
    QPoint randomPoint()
    {
        const QRect panel = m_layout.panel();
        const QRect text(panel.left() + 14, panel.top() + 12, panel.width() - 28, 40);
        for (;;) {
            const QPoint point = randomTarget();
            if (!text.contains(point))
                return point;
        }
    }

    // A control, a grey area, or the background (which may be where the
    // hidden panel would be).
    QPoint randomTarget()
    {
        const int kind = m_random.bounded(100);
        if (kind < 30)
            return pointIn(m_layout.swatch(m_random.bounded(PanelLayout::SwatchCount)));
        if (kind < 55)
            return pointIn(m_layout.command(PanelLayout::Command(m_random.bounded(PanelLayout::CommandCount))));
        if (kind < 60)
            return pointIn(m_layout.logo());
        if (kind < 70)
            return pointIn(m_greyAreas[m_random.bounded(int(m_greyAreas.size()))]);
        if (kind < 80)
            return pointIn(m_layout.panel());
        for (;;) {
            const QPoint point(m_random.bounded(m_layout.screen().width()), m_random.bounded(m_layout.screen().height()));
            if (!m_layout.panel().adjusted(-4, -4, 4, 4).contains(point))
                return point;
        }
    }

    void log(const QString &line)
    {
        m_log.push_back(QStringLiteral("%1: %2").arg(m_actions).arg(line));
        if (m_log.size() > 30)
            m_log.pop_front();
    }

    bool send(const QString &command, QString *error)
    {
        log(command);
        return m_session.sender().send(command, error);
    }

    void step(int by)
    {
        m_model.position = ((m_model.position + by) % 6 + 6) % 6;
        m_model.marked = true;
    }

    bool pressKey(QString *error)
    {
        const bool bound = m_random.bounded(100) < 60;
        // F1 starts a process each time; rarer than the rest.
        const int index = m_random.bounded(int(std::size(boundKeys)) - (m_random.bounded(20) ? 1 : 0));
        const char *key = bound ? boundKeys[index] : unboundKeys[m_random.bounded(int(std::size(unboundKeys)))];
        const QString name = QLatin1String(key);
        int count = m_random.bounded(3) == 0 ? m_random.bounded(2, 5) : 1;
        // One toggle an action: the screen can then show when it is done
        // (settlePanel), and pointer input never races a panel that is
        // mapped and unmapped in quick turns.
        if (name == u"Return" || name == u"KP_Enter" || name == u"F1")
            count = 1;
        for (int i = 0; i < count; ++i) {
            if (name == u"Right")
                step(1);
            else if (name == u"Left")
                step(-1);
            else if (name == u"Return" || name == u"KP_Enter")
                m_model.panelVisible = !m_model.panelVisible;
            else if (name == u"F1")
                ++m_model.documentationPages;
        }
        return send(QStringLiteral("key %1 %2").arg(QLatin1String(key)).arg(count), error);
    }

    bool move(QPoint to, QString *error)
    {
        if (to == m_pointer)
            return true;
        const Hit hit = hitAt(to);
        // The logo and the rings leave the frames as the moves before left
        // them, and the toolkit drops a move when a later one is already
        // waiting: the program catches up first.
        if ((hit.target == Target::Logo || hit.target == Target::Ring) && !ringsAsModelled(error))
            return false;
        m_pointer = to;
        if (hit.target == Target::Swatch)
            m_model.hoveredFrame = PanelLayout::CommandCount + hit.index;
        else if (hit.target == Target::Command)
            m_model.hoveredFrame = hit.index;
        else if (hit.target != Target::Logo && hit.target != Target::Ring) // these leave the rings alone
            m_model.hoveredFrame = -1;
        return send(QStringLiteral("move %1 %2").arg(to.x()).arg(to.y()), error);
    }

    bool ringsAsModelled(QString *error)
    {
        const QList<int> expected = m_model.rings();
        const QString wrong = m_session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QList<int> hovered = m_session.hoveredFrames(shot);
                return hovered == expected ? QString() : QStringLiteral("the rings never settled before a move");
            },
            e2e::scaled(20000), 1);
        if (!wrong.isEmpty())
            *error = wrong;
        return wrong.isEmpty();
    }

    // A point for a new press that no earlier press can pair with into a
    // double click: the toolkit pairs presses within a few pixels.
    QPoint unpairedPoint()
    {
        for (;;) {
            const QPoint point = randomPoint();
            if (!m_lastPress || (point - *m_lastPress).manhattanLength() > 16)
                return point;
        }
    }

    bool click(QString *error)
    {
        static const int buttons[] = {1, 1, 1, 2, 3, 3, 8, 9};
        const int button = buttons[m_random.bounded(int(std::size(buttons)))];
        const QPoint at = unpairedPoint();
        int count = m_random.bounded(4) == 0 ? 2 : 1;
        if (!move(at, error))
            return false;
        const Hit first = hitAt(at);
        // The Exit picture ends the run, and a double click on Custom opens
        // the modal colour chooser: both are tested on their own.
        if (button == 1 && first.target == Target::Command && first.index == PanelLayout::Exit)
            return true;
        if (button == 1 && count == 2 && first.target == Target::Swatch && first.index == PanelLayout::SwatchCount - 1)
            count = 1;
        // The panel has a window of its own, and the server routes a press by
        // the windows mapped when it happens: a second press right behind one
        // that shows or hides the panel goes wherever the program has got to.
        // A user's double click leaves it time; this one would not.
        const bool toggles = (first.target == Target::Background && button == 2)
                             || (first.target == Target::Command && first.index == PanelLayout::ShowHide && button == 1);
        if (toggles)
            count = 1;
        for (int press = 0; press < count; ++press)
            applyPress(button, hitAt(at), press == 1);
        m_lastPress = at;
        return send(QStringLiteral("click %1 %2 %3 %4").arg(at.x()).arg(at.y()).arg(button).arg(count), error);
    }

    // Each press goes to what is under the pointer when it happens; the second
    // press of a double click reaches a control as a double click.
    void applyPress(int button, const Hit &hit, bool secondOfDouble)
    {
        switch (hit.target) {
        case Target::Background:
            if (button == 1)
                step(-1);
            else if (button == 3)
                step(1);
            else if (button == 2)
                m_model.panelVisible = !m_model.panelVisible;
            break;
        case Target::Swatch:
            if (button == 1 && !secondOfDouble) {
                m_model.position = hit.index;
                m_model.marked = true;
            }
            break;
        case Target::Command:
            if (button != 1)
                break;
            if (hit.index == PanelLayout::Previous)
                step(-1);
            else if (hit.index == PanelLayout::Next)
                step(1);
            else if (hit.index == PanelLayout::ShowHide && !secondOfDouble)
                m_model.panelVisible = !m_model.panelVisible;
            break;
        case Target::Logo:
            if (button == 1 && !secondOfDouble)
                ++m_model.productPages;
            break;
        case Target::Ring:
        case Target::PanelGrey:
            break;
        }
    }

    bool wheel(QString *error)
    {
        const QPoint at = randomPoint();
        if (!move(at, error))
            return false;
        return send(QStringLiteral("click %1 %2 %3 %4")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(m_random.bounded(4, 6))
                        .arg(m_random.bounded(1, 4)),
                    error);
    }

    E2eSession &m_session;
    PanelLayout m_layout;
    QRandomGenerator m_random;
    Model m_model;
    QList<QRect> m_greyAreas;
    QPoint m_pointer;
    std::optional<QPoint> m_lastPress;
    std::deque<QString> m_log;
    int m_actions = 0;
};

QList<int> markedSwatches(const Screenshot &shot, const Screenshot &start, const PanelLayout &layout)
{
    QList<int> marked;
    for (int position = 0; position < PanelLayout::SwatchCount; ++position) {
        if (shot.copy(layout.swatch(position)) != start.copy(layout.swatch(position)))
            marked << position;
    }
    return marked;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomUser();
};

void TestMonkey::randomUser()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("BRIVANTO_MONKEY_SEED").toUInt(&given);
    const quint32 usedSeed = given ? seed : QRandomGenerator::system()->generate();
    const int seconds = qEnvironmentVariableIsSet("BRIVANTO_MONKEY_SECONDS")
                            ? qEnvironmentVariableIntValue("BRIVANTO_MONKEY_SECONDS")
                            : 60;
    const int fixedBurst = qEnvironmentVariableIntValue("BRIVANTO_MONKEY_BURST");
    qInfo("seed %u; replay with BRIVANTO_MONKEY_SEED=%u", usedSeed, usedSeed);

    E2eSession session;
    QString error;
    QVERIFY2(session.start({QSize(1366, 768)}, &error), qPrintable(error));
    Monkey monkey(session, usedSeed);
    QVERIFY2(monkey.park(&error), qPrintable(error));
    const Screenshot start = session.grab();

    const auto failure = [&](const QString &what) {
        return QStringLiteral("%1\nseed %2 (BRIVANTO_MONKEY_SEED=%2), after %3 actions; the last ones:\n%4\n%5")
            .arg(what)
            .arg(usedSeed)
            .arg(monkey.actions())
            .arg(monkey.recent(), session.diagnostics());
    };
    // The screen as the model has it: colour, panel, and the one ring (or none)
    // where the pointer last moved over a control.
    const auto checkpoint = [&]() -> QString {
        const Model model = monkey.model();
        return session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QString wrong = session.mismatch(shot, {model.position, model.panelVisible});
                if (!wrong.isEmpty() || !model.panelVisible)
                    return wrong;
                const QList<int> hovered = session.hoveredFrames(shot);
                const QList<int> expected = model.rings();
                if (hovered.size() > 1)
                    return QStringLiteral("%1 frames show the hover ring").arg(hovered.size());
                if (hovered != expected) {
                    return QStringLiteral("hover ring on %1, expected on %2")
                        .arg(hovered.isEmpty() ? QStringLiteral("none") : PanelLayout::frameName(hovered.first()),
                             expected.isEmpty() ? QStringLiteral("none") : PanelLayout::frameName(expected.first()));
                }
                return {};
            },
            e2e::scaled(20000), 2);
    };

    QRandomGenerator pace(usedSeed ^ 0x5eed);
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceAction;
    int checkpoints = 0;
    while (clock.elapsed() < qint64(seconds) * 1000) {
        const int burst = fixedBurst > 0 ? fixedBurst : pace.bounded(20, 80);
        sinceAction.start();
        for (int i = 0; i < burst; ++i) {
            // A pause long enough for a tooltip would put a window of the
            // toolkit's own under the next click; the monkey steps off first.
            if (sinceAction.elapsed() > 300 && monkey.pointerOnControl()) {
                QVERIFY2(monkey.park(&error), qPrintable(failure(error)));
                QThread::msleep(800);
            }
            QVERIFY2(monkey.act(&error), qPrintable(failure(error)));
            sinceAction.start();
            if (pace.bounded(4) == 0)
                QThread::msleep(pace.bounded(1, 10));
        }
        const QString wrong = checkpoint();
        QVERIFY2(wrong.isEmpty(), qPrintable(failure(wrong)));
        QVERIFY2(session.app().isRunning(), qPrintable(failure(QStringLiteral("the program is gone"))));
        ++checkpoints;
        if (monkey.pointerOnControl()) {
            QVERIFY2(monkey.park(&error), qPrintable(failure(error)));
            QThread::msleep(800);
        }
    }

    // The end: off the panel, so the captions are free of tooltips.
    QVERIFY2(monkey.park(&error), qPrintable(failure(error)));
    QString wrong = checkpoint();
    QVERIFY2(wrong.isEmpty(), qPrintable(failure(wrong)));
    const Model model = monkey.model();
    if (model.panelVisible) {
        const QList<int> expected = model.marked ? QList<int>{model.position} : QList<int>();
        wrong = session.waitFor(
            [&](const Screenshot &shot) -> QString {
                const QList<int> marked = markedSwatches(shot, start, session.layout());
                return marked == expected ? QString() : QStringLiteral("%1 swatches marked").arg(marked.size());
            },
            0, 2);
        QVERIFY2(wrong.isEmpty(), qPrintable(failure(wrong)));
    }
    // Every F1 asked for the documentation, every logo click for the product page.
    const int pages = model.documentationPages + model.productPages;
    QElapsedTimer waited;
    waited.start();
    while (session.openedPages().size() < pages && waited.elapsed() < e2e::scaled(10000))
        QThread::msleep(50);
    const QStringList opened = session.openedPages();
    const auto count = [&opened](const char *path) {
        return int(std::count_if(opened.begin(), opened.end(),
                                 [path](const QString &page) { return page.endsWith(QLatin1String(path)); }));
    };
    QCOMPARE(count("/brivanto/doc.html"), model.documentationPages);
    QCOMPARE(count("/brivanto/index.html"), model.productPages);
    QCOMPARE(opened.size(), pages);

    qInfo("%d actions, %d checkpoints, %d documentation and %d product pages", monkey.actions(), checkpoints,
          model.documentationPages, model.productPages);
    QVERIFY2(session.key(QStringLiteral("Escape"), &error), qPrintable(error));
    QVERIFY2(session.app().waitForExit(e2e::scaled(5000)), "Escape did not end the program");
    QVERIFY2(session.app().exitedNormally() && session.app().exitCode() == 0, qPrintable(session.diagnostics()));
}

QTEST_GUILESS_MAIN(TestMonkey)
#include "tst_monkey.moc"
