#include "tests/support/TestSupport.h"

#include <QEvent>

namespace test_support {

const char* SoundName(platform::SoundId id) {
    switch (id) {
        case platform::SoundId::Move:
            return "MOVE";
        case platform::SoundId::Best:
            return "BEST";
        case platform::SoundId::Win:
            return "WIN";
    }
    return "?";
}

void RecordingSound::Start(platform::SoundId id) {
    played.emplace_back(SoundName(id));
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
    return false;
}

ModalDriver::ModalDriver(std::function<void(QWidget*)> act, QWidget* except)
    : m_act(std::move(act)), m_except(except) {
    m_timer.setInterval(2);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_except || !modal->isVisible())
            return;
        m_timer.stop();
        ++opened;
        m_act(modal);
    });
    m_timer.start();
}

}  // namespace test_support
