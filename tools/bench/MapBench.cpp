// Shows that a map neither slows down nor grows with use: it compares the last thousand of 10,000 pans and
// zooms with the first thousand. Both ratios are to stay below 1.2.

#include "drive/device/ScriptedDevice.h"
#include "format/Numbers.h"
#include "gravlo/Map.h"
#include "qx/globals/Globals.h"
#include "service/Service.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace pelorin;

constexpr int moves = 10'000;
constexpr int sampleSize = 1'000;
constexpr int movesPerDrawing = 20;
constexpr QSize screen(1080, 1920);

double heapMegabytes()
{
    // uordblks covers the blocks in use inside malloc's arenas; large blocks get mappings of their
    // own, which are counted only in hblkhd.
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// Mostly pans, which drift east so that new tiles never stop coming; every fifth move is a zoom.
void move(gravlo::Map &map, Clock &clock, int index)
{
    // Index 0 is a zoom too, so 10,000 moves hold 2,000 zooms and 8,000 pans.
    if (index % 5 == 0)
        map.setZoom(10 + 2 * clock.random());
    else
        map.panBy(randomNumber(clock, -150, 100), randomNumber(clock, -100, 100));
}

// Sets the median of samples 0 to 999 against that of 9,000 to 9,999, so a few slow passes do not
// tip the ratio. The span must hold at least sampleSize values.
void compareEnds(benchmark::State &state, const std::string &name, std::span<double> samples)
{
    const double first = getMedian(samples.first(sampleSize));
    const double last = getMedian(samples.last(sampleSize));
    state.counters[name + "_first"] = first;
    state.counters[name + "_last"] = last;
    state.counters[name + "_ratio"] = last / first;
}

void pansAndZooms(benchmark::State &state)
{
    standin::Service service;
    drive::DeviceOptions options{.size = screen};
    options.settings.defaultTileUrl = service.tileTemplate();
    drive::ScriptedDevice device(options);
    const qx::Globals global;
    gravlo::Map map({device.frames, device.http, device.surface, global, device.settings},
                    {.size = screen, .view = gravlo::CenterZoom{{37.9, 23.6}, 11}});
    map.setParentItem(device.surface.root().item());

    // Allocated in full before the loop, so that the bookkeeping adds nothing to the heap while it
    // is being measured.
    std::vector<double> passMicroseconds(moves);
    std::vector<double> megabytes(moves);
    int index = 0;
    for ([[maybe_unused]] auto iteration : state) {
        move(map, device.clock, index);
        const auto begin = std::chrono::steady_clock::now();
        // Only this call is timed; the move before it and the waiting and drawing after it stay
        // out.
        map.grid.onRender();
        const std::chrono::duration<double> pass = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(pass.count());
        passMicroseconds[index] = pass / 1us;

        device.wait(100ms);
        // The requests are cleared after each count: 3 and then 2 add up to 5, where an uncleared
        // list would give 3 + 5 = 8.
        state.counters["tiles_loaded"] += double(service.requests().size());
        service.clearRequests();
        if (index % movesPerDrawing == 0)
            device.surface.grab();
        // index moves on only here, because the steps above still need the number of this move.
        megabytes[index++] = heapMegabytes();
    }
    compareEnds(state, "pass_us", passMicroseconds);
    compareEnds(state, "heap_MiB", megabytes);
}

// The fixed count keeps index within the two vectors; a count picked by the library could run past
// their end. UseManualTime makes the library take the times given to SetIterationTime.
BENCHMARK(pansAndZooms)->Iterations(moves)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    pelorin::drive::prepareHeadless();
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
