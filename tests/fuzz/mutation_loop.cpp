// The fuzzing engine where the compiler brings none: a mutation loop over the same target function
// that libFuzzer calls. Each seed runs once as it is, then random mutations of the seeds (bits
// flipped, bytes and words overwritten, ranges cut, copied or spliced from another seed) until the
// time or the count is up. It takes libFuzzer's flags -max_total_time=<s>, -runs=<n>, -seed=<n> and
// -max_len=<bytes>; every other argument is a seed file or a folder of them. When a sanitizer ends
// the process, the input that did it is saved as ./crash-<target> first.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

struct Settings {
    double seconds = 10;
    long long runs = -1;  // no limit
    std::uint64_t seed = 1;
    std::size_t maxLength = 1 << 20;
    std::vector<fs::path> seeds;
};

Settings Parse(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&](std::string_view flag) { return std::string(argument.substr(flag.size())); };
        if (argument.starts_with("-max_total_time="))
            settings.seconds = std::stod(value("-max_total_time="));
        else if (argument.starts_with("-runs="))
            settings.runs = std::stoll(value("-runs="));
        else if (argument.starts_with("-seed="))
            settings.seed = std::stoull(value("-seed="));
        else if (argument.starts_with("-max_len="))
            settings.maxLength = std::stoull(value("-max_len="));
        else if (!argument.starts_with("-"))
            settings.seeds.emplace_back(argument);
    }
    return settings;
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<Bytes> LoadSeeds(const std::vector<fs::path>& places) {
    std::vector<Bytes> seeds;
    for (const fs::path& place : places) {
        if (fs::is_directory(place)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(place))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());  // the same order, so a seed gives the same run
            for (const fs::path& file : files) seeds.push_back(ReadFile(file));
        } else if (fs::is_regular_file(place)) {
            seeds.push_back(ReadFile(place));
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<Bytes>& seeds, std::size_t maxLength)
        : random_(seed), seeds_(seeds), maxLength_(maxLength) {}

    Bytes Next() {
        Bytes input = seeds_[Below(seeds_.size())];
        const std::size_t mutations = 1 + Below(8);
        for (std::size_t i = 0; i < mutations; ++i) Mutate(input);
        if (input.size() > maxLength_) input.resize(maxLength_);
        return input;
    }

private:
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

    void Mutate(Bytes& input) {
        static constexpr std::array<std::uint32_t, 8> kInteresting{0,    1,          0x7f,       0x80,
                                                                   0xff, 0x7fffffff, 0x80000000, 0xffffffff};
        const std::size_t at = Below(input.size() + 1);
        switch (Below(8)) {
            case 0:  // one bit
                if (!input.empty()) input[Below(input.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:  // one byte
                if (!input.empty()) input[Below(input.size())] = static_cast<char>(random_());
                break;
            case 2:  // a big-endian word, where sizes and counts live in a movie
                for (int shift = 24; shift >= 0 && !input.empty(); shift -= 8)
                    input[(at + static_cast<std::size_t>(3 - shift / 8)) % input.size()] =
                        static_cast<char>(kInteresting[Below(kInteresting.size())] >> shift);
                break;
            case 3:  // a range cut out
                input.erase(at, Below(input.size() - std::min(at, input.size()) + 1));
                break;
            case 4:  // the end cut off
                input.resize(at);
                break;
            case 5:  // a range copied elsewhere
                if (!input.empty()) {
                    const std::size_t from = Below(input.size());
                    input.insert(at, input.substr(from, Below(input.size() - from) + 1));
                }
                break;
            case 6:  // random bytes put in
                for (std::size_t n = Below(16) + 1; n > 0; --n) input.insert(at, 1, static_cast<char>(random_()));
                break;
            default: {  // this one's start, another seed's end
                const Bytes& other = seeds_[Below(seeds_.size())];
                input = input.substr(0, at) + other.substr(std::min(Below(other.size() + 1), other.size()));
            }
        }
    }

    std::mt19937_64 random_;
    const std::vector<Bytes>& seeds_;
    std::size_t maxLength_;
};

std::string targetName;
const Bytes* current = nullptr;

void SaveCurrentInput() {
    if (!current) return;
    const std::string file = "crash-" + targetName;
    std::ofstream(file, std::ios::binary) << *current;
    std::fprintf(stderr, "fuzz: the input that ended the run is in %s\n", file.c_str());
}

void Run(const Bytes& input) {
    current = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    targetName = fs::path(argv[0]).filename().string();
    const Settings settings = Parse(argc, argv);
    if (LLVMFuzzerInitialize && LLVMFuzzerInitialize(&argc, &argv) != 0) {
        std::fprintf(stderr, "fuzz: %s could not start\n", targetName.c_str());
        return 1;
    }
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrentInput);

    const std::vector<Bytes> seeds = LoadSeeds(settings.seeds);
    Mutator mutator(settings.seed, seeds, settings.maxLength);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(settings.seconds));
    long long runs = 0;
    for (const Bytes& seed : seeds) {
        Run(seed);
        ++runs;
    }
    while ((settings.runs < 0 || runs < settings.runs) && std::chrono::steady_clock::now() < deadline) {
        Run(mutator.Next());
        ++runs;
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "fuzz: %s ran %lld inputs in %.1f s (%zu seeds, seed %llu); nothing went wrong\n",
                 targetName.c_str(), runs, elapsed, seeds.size(), static_cast<unsigned long long>(settings.seed));
    return 0;
}
