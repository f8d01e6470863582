// The game in-process on the build's own resources, with the sound effects and music on as a first
// start has them, playing on the silent audio driver: a card click, and the memory of a whole game.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/mGlobals.h"
#include "board/wMain.h"
#include "deal/GameRules.h"
#include "framework/audio/AudioDevice.h"
#include "framework/audio/Sound.h"
#include "framework/run/Runtime.h"
#include "framework/run/RuntimeInternal.h"
#include "framework/run/Seams.h"
#include "framework/ui/Native.h"
#include "moviekit/Movie.h"
#include "title/wSplash.h"
#include "tune_timing.h"

namespace {

// The card set's name as the title screen stores it, in the order of its buttons.
std::string CardSetName(std::size_t index) {
    return std::string(deal::kCardSets[index % deal::kCardSets.size()]->name);
}
constexpr int kLongestHardCompareDelayMs = 950;

void SendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF centre = widget->rect().center();
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A press and a release at the control's centre, as the player's click arrives.
void Click(fw::RectControl& control) {
    QPointer<QWidget> widget = control.native()->widget;
    SendMouse(widget, QEvent::MouseButtonPress);
    if (widget) SendMouse(widget, QEvent::MouseButtonRelease);
}

// What the program's event loop does between the player's clicks, which a benchmark calling the
// handlers directly has to ask for: timers, posted events, closed windows and their widgets
// released. Runs until the condition holds or the limit passes; false on the limit.
bool RunEventLoopUntil(const std::function<bool()>& condition, int limitMs) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void RunEventLoopFor(int ms) {
    RunEventLoopUntil([] { return false; }, ms);
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;  // in kB
    return 0.0;
}

std::map<std::string, std::vector<int>> PairsOf(const wMain& board) {
    std::map<std::string, std::vector<int>> pairs;
    for (int slot = 0; slot < 16; ++slot)
        if (board.sCardFace[slot] != "<null/>") pairs[board.sCardFace[slot]].push_back(slot);
    return pairs;
}

// The run as the program's start-up makes it, on the manual or the real clock, with a preferences
// folder of its own so the defaults apply; a message box would mean the measurement went wrong.
class GameRun {
public:
    explicit GameRun(bool manualClock) {
        mbs::InitPluginEntrypoints();
        fw::seams::UseManualClock(manualClock);
        fw::seams::SetInstallFolder(std::filesystem::path(MATCHGAME_BUILD_DIR));
        fw::seams::SetPreferencesFolder(std::filesystem::path(preferences_.path().toStdString()));
        fw::seams::InterceptMsgBox([this](const std::string& message) { message_ = message; });
        fw::RuntimeStart(_Startup);
        fw::StartPictureReadAheads();  // as the program does once the title screen shows
    }
    ~GameRun() {
        fw::RuntimeEnd(_Finalise);
        fw::seams::Reset();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // A hard game of the card set from the title screen's Begin. The choice buttons speak, so a
    // measurement that needs the synthesiser unstarted stores the choices without them.
    wMain& Begin(const std::string& cardSet, bool clickChoices) {
        wSplash& title = wSplash::Instance();
        if (clickChoices) {
            for (std::size_t index = 0; index < deal::kCardSets.size(); ++index)
                if (CardSetName(index) == cardSet) Click(title.cvMode(static_cast<int>(index)));
            Click(title.cvSkillLevel(1));
        } else {
            mGlobals::sMode = cardSet;
            mGlobals::sSkill = "hard";
        }
        Click(title.cvBegin());
        return wMain::Instance();
    }

    bool Failed(benchmark::State& state) const {
        if (message_.empty() && !fw::QuitRequested()) return false;
        state.SkipWithError(("the game stopped: " + message_).c_str());
        return true;
    }

private:
    QTemporaryDir preferences_;
    std::string message_;
};

// A first card's click, from the press to the return of the release's handling: the face drawn,
// the word handed to the speech queue's thread, the chime started. Between clicks a second card
// of another face misses and the compare turns both back, outside the measurement; speech still
// queued is dropped so that it cannot pile up.
void ClickFirstCard(benchmark::State& state, bool cold) {
    const std::string cardSet = CardSetName(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(cardSet);
    GameRun run(true);
    wMain& board = run.Begin(cardSet, !cold);
    if (run.Failed(state)) return;
    std::vector<std::vector<int>> pairs;
    for (const auto& [face, cards] : PairsOf(board)) pairs.push_back(cards);
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::vector<int>& first = pairs[turn % pairs.size()];
        const std::vector<int>& other = pairs[(turn + 1) % pairs.size()];
        fw::Canvas& card = board.cvCard(first[turn / pairs.size() % 2]);
        const auto start = std::chrono::steady_clock::now();
        Click(card);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (!board.bFirstCardClicked || !fw::IsSpeaking()) {
            state.SkipWithError("the click turned no card or said nothing");
            return;
        }
        if (!cold) {
            Click(board.cvCard(other[0]));
            fw::seams::AdvanceClock(kLongestHardCompareDelayMs);
            fw::Speak("", true);
            RunEventLoopFor(0);
        }
        ++turn;
    }
    run.Failed(state);
}

// The process's first click: the face picture loads and the synthesiser speaks its first word (it
// has started with the sound module, as it has by the time a player clicks a card). Run it in a
// process of its own (--benchmark_filter) or it is not the first.
void FirstCardClickCold(benchmark::State& state) { ClickFirstCard(state, true); }
BENCHMARK(FirstCardClickCold)->DenseRange(0, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void FirstCardClickWarm(benchmark::State& state) { ClickFirstCard(state, false); }
BENCHMARK(FirstCardClickWarm)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole hard game on the real clock, in the program's own order from the title screen: the
// title tune, the card set and difficulty chosen, Begin with its chime, the board's tune, one miss
// before each pair is found with the second card clicked at once and the compare delay waited
// out, the end-of-game animation with the chicken, the play-again sign with its chime, and the
// new title screen. Reports what went wrong, or nothing.
std::string PlayHardGame(const std::string& cardSet, GameRun& run, benchmark::State& state) {
    constexpr int kTurnLimitMs = 5000;
    if (!RunEventLoopUntil([] { return mGlobals::bMovOpeningIsPlaying; }, kTurnLimitMs))
        return "the title tune did not start";
    wMain& board = run.Begin(cardSet, true);
    if (run.Failed(state)) return {};
    if (!RunEventLoopUntil([] { return mGlobals::bMovFastIsPlaying; }, kTurnLimitMs))
        return "the board tune did not start";
    const auto turn = [&board](int first, int second) {
        Click(board.cvCard(first));
        Click(board.cvCard(second));
        return RunEventLoopUntil([&board] { return !board.bSecondCardClicked; }, kTurnLimitMs);
    };
    const auto pairs = PairsOf(board);
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        const auto next = std::next(it) == pairs.end() ? pairs.begin() : std::next(it);
        if (!turn(it->second[0], next->second[0])) return "a miss was not turned back";
        if (std::next(it) == pairs.end()) break;  // the last pair ends the game
        if (!turn(it->second[0], it->second[1])) return "a pair was not taken";
    }
    Click(board.cvCard(pairs.rbegin()->second[0]));
    Click(board.cvCard(pairs.rbegin()->second[1]));
    const auto signRisen = [&board] {
        return board.cvPlayAgain().Visible() && board.tmrEndGame().Mode() == fw::Timer::kModeOff;
    };
    if (!RunEventLoopUntil(signRisen, kTurnLimitMs)) return "the play-again sign did not rise";
    Click(board.cvPlayAgain());
    if (wSplash::Find() == nullptr) return "no title screen after the game";
    RunEventLoopFor(100);
    return {};
}

// The peak resident memory of the whole process (Qt, fonts, mixer, pictures, tunes, speech) from
// its start through the start-up and one hard game. Run each card set in a process of its own
// (--benchmark_filter), since the peak only ever rises.
void HardGamePeakRss(benchmark::State& state) {
    const std::string cardSet = CardSetName(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(cardSet);
    const double before = PeakRssMegabytes();
    for (auto _ : state) {
        GameRun run(false);
        if (const std::string failure = PlayHardGame(cardSet, run, state); !failure.empty())
            state.SkipWithError(failure.c_str());
        if (run.Failed(state)) return;
    }
    state.counters["peak_rss_MB"] = PeakRssMegabytes();
    state.counters["peak_rss_before_MB"] = before;
}
BENCHMARK(HardGamePeakRss)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kSecond);

// A player's session: hard games one after another in one run, the card sets in turn with a short
// pause on the title screen between them. The resident memory after the last game against that
// after the second shows whether it keeps rising. A face picture, once shown, stays loaded for the
// run, as the game's rules have it, and a hard game shows 8 of a set's faces at random, so these
// fill up over many games (all 93: 5.45 MiB). With the second argument 1 every face picture is
// loaded before the first game, which leaves what else the run keeps.
void HardGamesInOneRunRss(benchmark::State& state) {
    const auto games = state.range(0);
    for (auto _ : state) {
        GameRun run(false);
        if (state.range(1) == 1)
            for (const deal::CardSet* set : deal::kCardSets)
                for (const faces::Face& face : set->faces) face.picture();
        for (std::int64_t game = 0; game < games; ++game) {
            const std::string cardSet = CardSetName(static_cast<std::size_t>(game));
            if (const std::string failure = PlayHardGame(cardSet, run, state); !failure.empty())
                state.SkipWithError(failure.c_str());
            if (run.Failed(state)) return;
            // The player's pause on the title screen. The benchmark clicks faster than the words are
            // said, so it also waits for speech to catch up, as it does for a child.
            RunEventLoopFor(3000);
            RunEventLoopUntil([] { return !fw::IsSpeaking(); }, 60000);
            if (game == 1) state.counters["rss_after_game2_MB"] = ResidentMegabytes();
        }
        state.counters["rss_after_last_game_MB"] = ResidentMegabytes();
        state.counters["growth_MB"] = state.counters["rss_after_last_game_MB"] - state.counters["rss_after_game2_MB"];
        state.counters["peak_rss_MB"] = PeakRssMegabytes();
    }
}
BENCHMARK(HardGamesInOneRunRss)->Args({50, 0})->Args({50, 1})->Iterations(1)->Unit(benchmark::kSecond);

// The longest the event loop goes without coming round, watched by a timer that asks to fire every
// millisecond: each late firing is the time some handler kept the loop (nested loops included).
class LongestBlock {
public:
    LongestBlock() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = std::chrono::steady_clock::now();
            longestMs_ = std::max(longestMs_, std::chrono::duration<double, std::milli>(now - last_).count());
            last_ = now;
        });
        last_ = std::chrono::steady_clock::now();
        timer_.start(1);
    }
    double LongestMs() const { return longestMs_; }

private:
    QTimer timer_;
    std::chrono::steady_clock::time_point last_;
    double longestMs_ = 0.0;
};

// A hard board opened from the title screen as the player does it, the card set and difficulty
// clicked and Begin with its chime, until the board's shipped tune reaches the mixer: the longest
// the event loop was blocked meanwhile. The sound module has loaded first, as it has by the time a
// player has reached the title screen's buttons. The process's first board also reads its pictures
// from disk, which later boards find loaded: first_ms is that iteration's, worst_ms the largest.
void BoardOpensLongestBlock(benchmark::State& state) {
    const std::string cardSet = CardSetName(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(cardSet);
    double worstMs = 0.0;
    double firstMs = -1.0;
    for (auto _ : state) {
        GameRun run(false);
        if (!fw::audio::Open() || !RunEventLoopUntil([] { return mGlobals::bMovOpeningIsPlaying; }, 5000)) {
            state.SkipWithError("the title tune did not start");
            return;
        }
        const LongestBlock watch;
        run.Begin(cardSet, true);
        if (run.Failed(state)) return;
        const auto boardTuneSounds = [] { return mGlobals::bMovFastIsPlaying && fw::audio::ChannelsMixing() > 0; };
        if (!RunEventLoopUntil(boardTuneSounds, 5000)) {
            state.SkipWithError("the board tune did not start");
            return;
        }
        RunEventLoopFor(200);  // the tune's first stretches on the mixer
        state.SetIterationTime(watch.LongestMs() / 1000.0);
        worstMs = std::max(worstMs, watch.LongestMs());
        firstMs = firstMs < 0 ? watch.LongestMs() : firstMs;
    }
    state.counters["first_ms"] = firstMs;
    state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BoardOpensLongestBlock)->DenseRange(0, 3)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The music tick with a request pending, on the shipped tunes: the time the tick blocks the event
// loop (the file read, descrambled and opened as a movie) and the time from the tick until the
// tune's first samples reach the mixer. 0: the title screen, 1: an easy board, 2: a hard board.
// Sound effects are off, so only the tune plays.
void MusicTick(benchmark::State& state) {
    static const char* const kPlaces[] = {"title screen", "easy board", "hard board"};
    const auto place = state.range(0);
    state.SetLabel(kPlaces[place]);
    GameRun run(true);
    mGlobals::bSoundOn = false;
    std::function<void()> tick;
    std::function<void()> forgetTheTune;
    if (place == 0) {
        wSplash& title = wSplash::Instance();
        tick = [&title] { title.tmrBackgroundMusic_Action(title.tmrBackgroundMusic()); };
        forgetTheTune = [&title] {
            title.movOpening = mbs::Movie();
            mGlobals::bMovOpeningIsPlaying = false;
        };
    } else {
        wMain& board = run.Begin("numbers", false);
        mGlobals::sSkill = place == 1 ? "easy" : "hard";
        tick = [&board] { board.tmrBackgroundMusic_Action(board.tmrBackgroundMusic()); };
        forgetTheTune = [&board] {
            board.movSlow = board.movFast = mbs::Movie();
            mGlobals::bMovSlowIsPlaying = mGlobals::bMovFastIsPlaying = false;
        };
    }
    if (run.Failed(state)) return;
    tunes::Recorder recorder(state);
    for (auto _ : state) {
        forgetTheTune();
        tunes::WaitForSilence();
        mGlobals::bRestartMusic = true;
        const auto start = tunes::Clock::now();
        tick();
        const double blockedMs = tunes::MsSince(start);
        const double soundedMs = tunes::MsUntilAChannelPlays(start);
        if (mGlobals::bRestartMusic || soundedMs < 0) {
            state.SkipWithError("the tick started no tune");
            return;
        }
        recorder.Add(blockedMs, soundedMs);
    }
    forgetTheTune();
}
BENCHMARK(MusicTick)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
