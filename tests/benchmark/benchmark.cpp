// Measures the programs against a bare Allegro window, all in one run on one display.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "tests/driver/installation.h"

namespace {

using namespace std::chrono;
using namespace test;

// An odd number gives a true middle: after sorting, index 21 / 2 = 10 has ten results on either
// side.
constexpr int kRounds = 21;
constexpr seconds kIdleTime{5};

// The menu's screen arrives whole, the lamp in its status strip with it. The bare window is green.
constexpr Place kLamp{92, 435};
// The lamp and the bare window share this colour, so one test of one pixel serves for both.
constexpr std::uint32_t kGreen = 0x00FF00;

const Words kBare{BUILD_DIRECTORY "/tests/bare_window"};
const Words kMenu{"./TL300.EXE", "TLM155MAIN"};

// Runs one program at a time on the installation's display and times it by watching the lamp's
// pixel. The menu's item runs /bin/true, which ends at once, so a round trip measures the cost of
// leaving and reopening the menu rather than the program's own work.
class Benchmark : Installation {
public:
    Benchmark() {
        display();
        turn_confirmation_off();
        write_menu("PELMMAIN.CFF", {{"Nothing", "/bin/true"}});
    }

    // Every round stops the previous program first, so that each start is a full one and an old
    // green pixel cannot be taken for the new window.
    double start_time(const Words& command) {
        return median([&] {
            stop();
            return milliseconds_until_painted([&] { terminal.start(command); });
        });
    }

    double round_trip_time() {
        stop();
        // The system is started once, outside the measurement. The rounds that follow all use this
        // same run.
        milliseconds_until_painted([&] { terminal.start({"./TLSTART.EXE", "."}); });
        return median([&] {
            display().press("Tab");
            // Gives the menu time to act on Tab before the clock starts, so that only the way from
            // Return to the repainted menu is timed.
            std::this_thread::sleep_for(53ms);
            return milliseconds_until_painted([&] { display().press("Return"); });
        });
    }

    struct Idle {
        double percent_of_a_core;
        double peak_mebibytes;
    };

    Idle idle(const Words& command) {
        stop();
        const pid_t id = terminal.start(command).id();
        // Keeps the work of starting up out of the processor time.
        std::this_thread::sleep_for(1s);
        const duration<double> before = processor_time(id);
        std::this_thread::sleep_for(kIdleTime);
        // Dividing one duration by another gives a plain number: 0.25 s of processor time in 5 s
        // of waiting is 5 percent.
        return {100 * (processor_time(id) - before) / kIdleTime, peak_memory(id)};
    }

private:
    static double median(const std::function<double()>& measure) {
        std::vector<double> results(kRounds);
        std::ranges::generate(results, measure);
        std::ranges::sort(results);
        return results[kRounds / 2];
    }

    // Reads the processor-time clock of another process, which counts the time used by all its
    // threads. Only the difference between two readings is of use here.
    static duration<double> processor_time(pid_t id) {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id, &clock);
        clock_gettime(clock, &time);
        return seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
    }

    static double peak_memory(pid_t id) {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        // Skips word by word to the label, after which the next word is the number in kibibytes;
        // 12288 gives 12. If the label is never found, the stream has failed and the result stays
        // 0.
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }

    // Starting a trivial command takes the place of whatever ran in the terminal. The black pixel
    // then shows that the old window has gone from the screen.
    void stop() {
        terminal.start({"true"}).exit_status();
        eventually([&] { return display().pixel(kLamp) == 0; });
    }

    // The windows are counted before the cause, so one that was already open cannot satisfy the
    // wait. The colour is needed as well, because a window can be open before anything is painted
    // in it. The time includes the launch itself and any delay between two looks at the screen.
    double milliseconds_until_painted(const std::function<void()>& cause) {
        const int windows = display().windows_opened();
        const auto begun = steady_clock::now();
        cause();
        if (!eventually([&] {
                return display().windows_opened() > windows && display().pixel(kLamp) == kGreen;
            })) {
            throw std::runtime_error("nothing was painted");
        }
        return duration<double, std::milli>(steady_clock::now() - begun).count();
    }
};

// Prints the measured value as a multiple of the bare window's: 120 ms against 100 ms shows as
// 1.20.
void show_ratio(const char* what, double measured, const char* unit, double bare, double aim) {
    std::printf("%-26s %7.2f %-4s %4.2f x bare (%.2f; aim %.1f x)\n", what, measured, unit,
                measured / bare, bare, aim);
}

void show(const char* what, double measured, const char* unit, double aim) {
    std::printf("%-26s %7.2f %-4s (aim %.1f)\n", what, measured, unit, aim);
}

}  // namespace

int main() {
    Benchmark bench;
    // This one figure is the yardstick for both rows below, so a round trip is also compared with
    // a bare start.
    const double bare_start = bench.start_time(kBare);
    show_ratio("TL300 start to screen", bench.start_time(kMenu), "ms", bare_start, 1.2);
    show_ratio("Enter to menu again", bench.round_trip_time(), "ms", bare_start, 2.5);

    const double bare_load = bench.idle(kBare).percent_of_a_core;
    // Kept whole, because both its load and its peak memory are printed.
    const Benchmark::Idle menu = bench.idle(kMenu);
    const Benchmark::Idle editor = bench.idle({"./TLEDIT.EXE", "TLE220EDIT"});
    show_ratio("TL300 idle", menu.percent_of_a_core, "%", bare_load, 1.5);
    show_ratio("TLEDIT idle", editor.percent_of_a_core, "%", bare_load, 1.5);
    show("TLINFO idle", bench.idle({"./TLINFO.EXE", "TLI100INFO"}).percent_of_a_core, "%", 0.5);
    show("Text wait idle", bench.idle({"./TLSTART.EXE", "/?"}).percent_of_a_core, "%", 0.5);
    show("TL300 peak memory", menu.peak_mebibytes, "MiB", 12);
}
