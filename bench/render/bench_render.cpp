// The full board drawing of a 12 x 12 board into the surface (the work of every frame of a
// cascade), with the game's own pictures when they are built in, at device pixel ratios of 1 to
// 3 (a ratio of 2 draws four times the pixels, from the 2x pictures).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Surface.h"
#include "render/Layout.h"
#include "render/PuzzleDraw.h"
#include "res/ResourceTable.h"
#include "tests/support/doubles/BitmapOverrides.h"

namespace {

// The game's pictures, or stand-ins of the right sizes when they are not available.
bool EnsurePictures() {
    bool real = true;
    int count = 0;
    const res::BitmapEntry* entries = res::Bitmaps(&count);
    for (int i = 0; i < count; ++i) {
        const res::BitmapEntry& e = entries[i];
        if (!platform::Bitmaps::Get(e.id).isNull())
            continue;
        real = false;
        QImage image(e.width, e.height, QImage::Format_Indexed8);
        image.setColorTable({qRgb(e.id, 100, 200), qRgb(200, e.id, 50)});
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x)
                image.setPixel(x, y, (x / 5 + y / 5) % 2);
        test_support::OverrideBitmap(e.id, image);
    }
    return real;
}

// The view's client area for a 12 x 12 board.
constexpr int kEdge = 12;
// The seed of the boards drawn: the same boards on every run.
constexpr unsigned kSeed = 1;
int ViewWidth(int tile) {
    return render::WindowClientWidth(kEdge, tile) - render::kViewInset;
}
int ViewHeight(int tile) {
    return render::WindowClientHeight(kEdge, tile) - render::kViewInset;
}

void FullRedraw(benchmark::State& state) {
    const int tile = static_cast<int>(state.range(0));
    const bool tournament = state.range(1) != 0;
    const double ratio = static_cast<double>(state.range(2)) / 100;
    state.SetLabel(EnsurePictures() ? "game pictures" : "stand-in pictures");
    CPuzzle board;
    board.SetTileset(4);
    board.SetTournament(tournament);
    board.NewBoard(kEdge, kEdge, engine::Difficulty::Middle, 0, 0, kSeed);
    board.Select(5, 5);
    platform::Surface surface;
    surface.setRatio(ratio);
    surface.resize(ViewWidth(tile), ViewHeight(tile), 0xEFEFEF);
    render::PuzzleDraw draw(board, tile, surface);
    draw.Draw();  // the larger pictures are decoded at their first use
    for (auto _ : state) {
        draw.Draw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(FullRedraw)
    ->ArgNames({"tile", "tournament", "ratio%"})
    ->Args({40, 0, 100})
    ->Args({40, 1, 100})
    ->Args({30, 0, 100})
    ->Args({30, 1, 100})
    ->Args({40, 0, 150})
    ->Args({40, 0, 200})
    ->Args({40, 1, 200})
    ->Args({30, 1, 200})
    ->Args({40, 1, 250})
    ->Args({40, 0, 300})
    ->Args({40, 1, 300})
    ->Unit(benchmark::kMicrosecond);

// The first drawing after start: every picture of the board taken afresh from the program's
// resources, then drawn. This is the paint the first frame waits for.
void FirstDraw(benchmark::State& state) {
    const bool real = EnsurePictures();
    state.SetLabel(real ? "game pictures" : "stand-in pictures");
    const int edge = static_cast<int>(state.range(0));
    CPuzzle board;
    board.NewBoard(static_cast<short>(edge), static_cast<short>(edge), engine::Difficulty::Middle,
                   0, 0, kSeed);
    platform::Surface surface;
    surface.resize(render::WindowClientWidth(edge, 40) - render::kViewInset,
                   render::WindowClientHeight(edge, 40) - render::kViewInset, 0xEFEFEF);
    render::PuzzleDraw draw(board, 40, surface);
    for (auto _ : state) {
        state.PauseTiming();
        if (real)
            platform::Bitmaps::Forget();
        state.ResumeTiming();
        draw.Draw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(FirstDraw)->ArgName("edge")->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// One timer tick: the hint frames inverted, band by band.
void ToggleHints(benchmark::State& state) {
    state.SetLabel(EnsurePictures() ? "game pictures" : "stand-in pictures");
    CPuzzle board;
    board.NewBoard(kEdge, kEdge, engine::Difficulty::Middle, 0, 0, kSeed);
    platform::Surface surface;
    surface.setRatio(static_cast<double>(state.range(0)) / 100);
    surface.resize(ViewWidth(40), ViewHeight(40), 0xEFEFEF);
    render::PuzzleDraw draw(board, 40, surface);
    draw.Draw();
    for (auto _ : state) {
        draw.ToggleHintFrames();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["hinted"] = board.FindMoves().listed;
}
BENCHMARK(ToggleHints)
    ->ArgName("ratio%")
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Decoding the embedded PNG pictures needs the image plugins of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
