// Small boards written as text for the engine tests: one string per row, one letter per cell
// ('a' is kind 0, 'b' kind 1, ...), '.' an empty cell.
#pragma once

#include <string>
#include <vector>

#include "engine/Puzzle.h"

namespace testing_board {

// Puts the rows on the board, sets its columns and rows from the text and leaves every other
// stored cell empty. Nothing is selected afterwards.
inline void SetBoard(CPuzzle& p, const std::vector<std::string>& rows) {
    for (auto& column : p.m_grid) {
        for (auto& cell : column)
            cell = -1;
    }
    p.m_nRows = static_cast<std::int16_t>(rows.size());
    p.m_nCols = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            p.m_grid[x][y] = static_cast<std::int16_t>(c == '.' ? -1 : c - 'a');
        }
    }
    p.m_nSelX = p.m_nSelY = -1;
}

// The board in play as text, rows joined by '/'.
inline std::string BoardText(const CPuzzle& p) {
    std::string s;
    for (int y = 0; y < p.m_nRows; ++y) {
        if (y > 0)
            s += '/';
        for (int x = 0; x < p.m_nCols; ++x) {
            const int v = p.m_grid[x][y];
            s += v < 0 ? '.' : static_cast<char>('a' + v);
        }
    }
    return s;
}

// Same as BoardText for a board given as rows, to write expectations the same way.
inline std::string Join(const std::vector<std::string>& rows) {
    std::string s;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            s += '/';
        s += rows[i];
    }
    return s;
}

// True when some cell of the board in play is empty.
inline bool HasEmptyCell(const CPuzzle& p) {
    for (int x = 0; x < p.m_nCols; ++x) {
        for (int y = 0; y < p.m_nRows; ++y) {
            if (p.m_grid[x][y] < 0)
                return true;
        }
    }
    return false;
}

// True when three equal tiles stand next to each other along x or y.
inline bool HasRun(const CPuzzle& p) {
    for (int x = 0; x < p.m_nCols; ++x) {
        for (int y = 0; y < p.m_nRows; ++y) {
            const int k = p.m_grid[x][y];
            if (k < 0)
                continue;
            if (x + 2 < p.m_nCols && p.m_grid[x + 1][y] == k && p.m_grid[x + 2][y] == k) {
                return true;
            }
            if (y + 2 < p.m_nRows && p.m_grid[x][y + 1] == k && p.m_grid[x][y + 2] == k) {
                return true;
            }
        }
    }
    return false;
}

// Every swap of two neighbours that makes a run, found by trying each one on a copy: an
// independent count of distinct moves to hold the engine's search against.
inline int DistinctMoves(const CPuzzle& p) {
    int moves = 0;
    for (int x = 0; x < p.m_nCols; ++x) {
        for (int y = 0; y < p.m_nRows; ++y) {
            const int dx[] = {1, 0};
            const int dy[] = {0, 1};
            for (int d = 0; d < 2; ++d) {
                const int nx = x + dx[d];
                const int ny = y + dy[d];
                if (nx >= p.m_nCols || ny >= p.m_nRows)
                    continue;
                CPuzzle copy = p;
                std::swap(copy.m_grid[x][y], copy.m_grid[nx][ny]);
                if (HasRun(copy))
                    ++moves;
            }
        }
    }
    return moves;
}

}  // namespace testing_board
