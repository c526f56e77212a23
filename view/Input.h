// The player's input to the game session, one value per event: a press, release or move of the
// pointer (in the game's pixels), a key of the board or the toolbar, a menu command, a toolbar
// button pressed by its key or by an assistive tool, and the blink timer's tick. The session takes
// every one of them through one entry, which holds them while a turn plays (CHeldInput).
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <variant>

#include "render/ToolbarDraw.h"
#include "view/Commands.h"

namespace input {

struct Press {  // the left button went down
    int x = 0;
    int y = 0;
};
struct Release {  // the left button went up: a drag from the pressed tile may swap two tiles
    int x = 0;
    int y = 0;
};
struct Move {  // the pointer moved
    int x = 0;
    int y = 0;
};
// The board's keys, as the window translates them: the cursor, acting on its cell, and Escape.
enum class Key { Left, Right, Up, Down, Act, Escape };
// A toolbar button's key (render::kToolbar): as a press of the button, except that the
// game-type key asks first when the game in progress has moves made.
struct ToolbarKey {
    int button = 0;
};
struct ToolbarPress {  // what a click on toolbar button `button` does
    int button = 0;
};
struct Tick {};  // the blink timer: the hint frames are inverted

}  // namespace input

using Input = std::variant<input::Press, input::Release, input::Move, input::Key, input::ToolbarKey,
                           cmd::Command, input::ToolbarPress, input::Tick>;

// Input meant for the board on the screen: it has no meaning for the next one.
constexpr bool IsBoardInput(const Input& in) {
    return std::holds_alternative<input::Press>(in) || std::holds_alternative<input::Release>(in) ||
           std::holds_alternative<input::Move>(in) || std::holds_alternative<input::Key>(in) ||
           std::holds_alternative<input::ToolbarKey>(in);
}

// The input that arrives while a turn plays, kept in order for the turn's end. Only where the
// pointer ends up matters, so a move replaces a move held just before it; the ticks of the blink
// timer during a turn become one tick after it. The game-type key pressed again while the tiles
// fall acts once: a second press would switch straight back once the first has started a new
// game.
class CHeldInput {
public:
    void Hold(const Input& in) {
        if (std::holds_alternative<input::Tick>(in)) {
            m_bTick = true;
            return;
        }
        if (IsGameTypeKey(in) && std::any_of(m_held.begin(), m_held.end(), IsGameTypeKey))
            return;
        if (std::holds_alternative<input::Move>(in) && !m_held.empty() &&
            std::holds_alternative<input::Move>(m_held.back())) {
            m_held.back() = in;
            return;
        }
        m_held.push_back(in);
    }
    // The held tick first, then the rest in the order it came.
    std::optional<Input> Take() {
        if (m_bTick) {
            m_bTick = false;
            return input::Tick{};
        }
        if (m_held.empty())
            return std::nullopt;
        Input in = m_held.front();
        m_held.pop_front();
        return in;
    }
    // Forgets the board input held: the board it was meant for is gone. Commands and toolbar
    // presses stay.
    void DropBoardInput() { std::erase_if(m_held, IsBoardInput); }
    // A full redraw shows the hint frames and starts their cycle again: a held tick is void.
    void DropTick() { m_bTick = false; }

private:
    static bool IsGameTypeKey(const Input& in) {
        const auto* key = std::get_if<input::ToolbarKey>(&in);
        return key != nullptr && key->button == render::kButtonType;
    }

    std::deque<Input> m_held;
    bool m_bTick = false;
};
