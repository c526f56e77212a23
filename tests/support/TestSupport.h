// What the window tests share: a sound player that records what it is asked to play, a counter
// of the frames a widget puts on the screen and a driver for modal dialogs (hand-made boards are
// BoardText.h's).
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace test_support {

// The name a sound is known by in test output.
const char* SoundName(platform::SoundId id);

// Records every sound started (while enabled); with `frames` set, also how many frames had been
// shown at that moment.
class RecordingSound : public platform::ISound {
public:
    std::vector<std::string> played;
    const int* frames = nullptr;
    std::vector<int> atFrame;

protected:
    void Start(platform::SoundId id) override;
};

// Counts the paints of a widget: every frame that reaches the screen.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* widget);
    ~FrameCounter() override;
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
};

// Runs `act` on the next modal window that opens (other than `except`), from inside that
// window's own event loop. Polls, so it does not matter whether the timer fires before or after
// exec() has shown the window.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> act, QWidget* except = nullptr);
    int opened = 0;
    bool acted() const { return opened > 0; }

private:
    std::function<void(QWidget*)> m_act;
    QWidget* m_except;
    QTimer m_timer;
};

}  // namespace test_support
