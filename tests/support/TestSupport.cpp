/*
 * Lets window tests watch and steer the game: sounds and paints are noted as they happen, a
 * polling timer reaches into modal loops, and boards are built and compared through
 * CPuzzle::State. With a RecordingSound's `frames` pointed at a FrameCounter's count, a test can
 * tell how many paints came before each sound.
 */
#include "tests/support/TestSupport.h"

#include <QEvent>

#include "render/Layout.h"

namespace test_support {

QStringList RecordingSound::names() const {
    QStringList list;
    for (const std::string& name : played)
        list << QString::fromStdString(name);
    return list;
}

void RecordingSound::Start(platform::SoundId id) {
    played.emplace_back(platform::SoundName(id));
    // Entries pair with `played` by index only if `frames` was set before the first sound.
    if (frames)
        atFrame.push_back(*frames);
}

FrameCounter::FrameCounter(QWidget* widget) : m_widget(widget) {
    widget->installEventFilter(this);
}

FrameCounter::~FrameCounter() {
    m_widget->removeEventFilter(this);
}

bool FrameCounter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && event->type() == QEvent::Paint)
        ++frames;
    // False passes the event on; true would keep the widget from painting.
    return false;
}

ModalDriver::ModalDriver(std::function<void(QWidget*)> act, QWidget* except)
    : m_act(std::move(act)), m_except(except) {
    m_timer.setInterval(2);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_except || !modal->isVisible())
            return;
        // Stopped before `act` runs, since `act` may spin an event loop in which another tick
        // would call it again.
        m_timer.stop();
        ++opened;
        m_act(modal);
    });
    m_timer.start();
}

CPuzzle FreshBoard(const CPuzzle& board, const std::vector<std::string>& rows, int kinds) {
    CPuzzle fresh = board;
    SetRows(fresh, rows);
    // Read after SetRows, because SetState below writes the whole state back, grid included.
    CPuzzle::State state = fresh.GetState();
    state.kinds = kinds;
    state.kindsAdded = 0;
    state.score = 0;
    state.progress = 0;
    state.selX = state.selY = -1;
    fresh.SetState(state);
    return fresh;
}

bool SameCells(const CPuzzle& a, const CPuzzle& b) {
    const CPuzzle::State sa = a.GetState();
    const CPuzzle::State sb = b.GetState();
    return sa.grid == sb.grid;
}

bool Settled(const CPuzzle& board) {
    return !HasEmptyCell(board) && !HasRun(board);
}

QPoint CellCentre(int x, int y, int tile) {
    return QPoint(render::CellLeft(x, tile) + tile / 2, render::CellTop(y, tile) + tile / 2);
}

}  // namespace test_support
