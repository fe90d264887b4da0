// Spoken lines, effects and tunes. assets/README.md describes their tables.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <span>

#include "engine/platform/files.h"
#include "system.h"

namespace zv::bake {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 32000;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Loudness, in dB below full scale.
constexpr double kVoiceLevel = -18;
constexpr double kEffectLevel = -22;
constexpr double kMusicLevel = -30;

/// What a spoken line is to the child: the screen's own, which asks, tells or cheers; praise; or
/// a refusal. The game tells its voice by these which lines give way to which.
constexpr std::array<std::string_view, 3> kLineKinds{"line", "praise", "refusal"};

const Words kRawFormat{"-t", "f32", "-r", std::to_string(kRate), "-c", "1"};

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

std::size_t samplesIn(double seconds) { return std::lround(seconds * kRate); }

Samples throughSox(const Words& input, const std::string& effects) {
    const Scratch scratch;
    run(Words{"sox", "-R"} + input + kRawFormat + Words{scratch / "out"} + split(effects, " "));
    const std::string bytes = readFile(scratch / "out");
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) fail("sox made nothing of: {}", effects);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

/// The voice's recording of a line, which tools/voice makes from the same names: a clip's own, or
/// for a `say` layer its words in lower case.
Path recordingOf(const Path& assets, std::string name) {
    if (name.ends_with(".mp3")) {
        name.resize(name.size() - 4);
    } else {
        std::ranges::transform(name, name.begin(), [](unsigned char c) {
            const char lower = static_cast<char>(std::tolower(c));
            return std::isalnum(c) || lower == '\'' ? lower : ' ';
        });
        std::string words;
        for (const std::string& word : split(name, " ")) {
            if (!word.empty()) words += (words.empty() ? "" : " ") + word;
        }
        name = words;
    }
    return assets / "sound" / "voice" / (name + ".flac");
}

/// What the bake makes of a recording depends on its sound as well as its words.
std::string contentOf(const Path& recording) {
    if (!std::filesystem::exists(recording))
        fail("{} is not recorded: run tools/voice/render", recording.filename().string());
    return readFile(recording);
}

Samples spoken(const Path& recording, const std::string& effects) {
    return throughSox(
        {recording},
        "norm -3 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse " + effects);
}

Samples played(const std::string& abc, const std::string& effects) {
    const Scratch scratch;
    writeFile(scratch / "tune.abc", abc);
    const std::string remarks = run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    if (remarks.find("Error") != std::string::npos) fail("{}", remarks);
    run({"fluidsynth", "-niq", "-r", std::to_string(kRate), "-O", "float", "-F",
         scratch / "tune.wav", kSoundFont, scratch / "tune.mid"});
    return throughSox({scratch / "tune.wav"}, "channels 1 norm -3 " + effects);
}

float peakOf(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The mean power of the stretches that are not pauses.
double loudnessOf(const Samples& samples) {
    const std::size_t length = samplesIn(0.05);
    std::vector<double> powers;
    for (std::size_t at = 0; at < samples.size(); at += length) {
        const auto part = std::span{samples}.subspan(at, std::min(length, samples.size() - at));
        powers.push_back(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) /
                         static_cast<double>(length));
    }
    std::erase_if(powers,
                  [pause = std::ranges::max(powers) / 100](double power) { return power < pause; });
    return 10 * std::log10(std::reduce(powers.begin(), powers.end()) /
                           static_cast<double>(powers.size()));
}

void setLoudness(Samples& samples, double level) {
    // Peaks are rounded off above the knee and stay under the ceiling. A sound that is nearly all
    // peak, like a click, is left quieter rather than squashed.
    constexpr double kKnee = 0.6, kCeiling = 0.85, kHighestPeak = 1.1;
    if (peakOf(samples) == 0) fail("it is silent");

    const double gain =
        std::min(std::pow(10, (level - loudnessOf(samples)) / 20), kHighestPeak / peakOf(samples));
    for (float& sample : samples) {
        const double height = std::abs(sample * gain);
        const double over = std::max(height - kKnee, 0.0);
        const double rounded =
            height - over + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee));
        sample = static_cast<float>(std::copysign(rounded, sample));
    }
}

void cutSilentEnd(Samples& samples) {
    const float silence = peakOf(samples) / 300;
    while (samples.size() > 1 && std::abs(samples.back()) < silence) samples.pop_back();
}

/// What rings on past the end of a loop belongs at its start.
void wrapAround(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void writeMp3(const Samples& samples, const Path& file) {
    // With a variable bit rate the file says how much padding it has, so a loop has no gap.
    const Scratch scratch;
    writeFile(scratch / "in",
              {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    run(Words{"sox", "-R"} + kRawFormat + Words{scratch / "in", "-C", "-4.2", file});
}

struct Recipe {
    std::string file;
    std::string text;  // Its lines, and the tunes that they name.
    std::vector<std::function<Samples()>> layers;
    double level = kEffectLevel;
    std::optional<double> loopSeconds;

    void read(const std::string& line, const Path& folder) {
        text += line + '\n';
        const Words halves = split(line, " > ");
        const std::string effects = halves.size() > 1 ? halves[1] : "";
        const Words words = split(halves.at(0), " ");
        const std::string rest = halves[0].substr(words.at(0).size());

        if (words[0] == "synth") {
            layers.emplace_back([=] {
                return throughSox({"-r", std::to_string(kRate), "-n"}, line);
            });
        } else if (words[0] == "say") {
            const Path recording = recordingOf(folder.parent_path(), rest);
            text += contentOf(recording);
            layers.emplace_back([=] { return spoken(recording, effects); });
        } else if (words[0] == "notes") {
            const std::string instrument =
                words.at(1) == "drums" ? "channel 10" : "program " + words[1];
            std::string abc = fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI {}\n",
                                          words.at(2), instrument);
            for (const std::string& notes : std::span{words}.subspan(3)) abc += notes + ' ';
            layers.emplace_back([=] { return played(abc + '\n', effects); });
        } else if (words[0] == "tune") {
            const std::string abc = readFile(folder / words.at(1));
            text += abc;
            level = kMusicLevel;
            layers.emplace_back([=] { return played(abc, effects); });
        } else if (words[0] == "loop") {
            loopSeconds = std::stod(words.at(1));
        } else if (words[0] == "level") {
            level += std::stod(words.at(1));
        } else {
            fail("cannot read: {}", line);
        }
    }

    void cook(const Path& folder) const {
        Samples mix;
        for (const auto& layer : layers) {
            const Samples samples = layer();
            mix.resize(std::max(mix.size(), samples.size()));
            std::ranges::transform(samples, mix, mix.begin(), std::plus{});
        }
        if (mix.empty()) fail("it has no layers");

        loopSeconds ? wrapAround(mix, samplesIn(*loopSeconds)) : cutSilentEnd(mix);
        setLoudness(mix, level);
        writeMp3(mix, folder / file);
    }
};

double secondsOf(const Samples& samples) { return static_cast<double>(samples.size()) / kRate; }

/// A line that must be over within `seconds` first loses the length of its long pauses, and then
/// is said faster, but no faster than it needs.
Samples spokenLine(const Path& recording, const std::string& sentence,
                   std::optional<double> seconds) {
    // No change of pitch: even a semitone makes the words much harder to make out.
    constexpr const char* kClearer = "highpass 90 treble 3 ";
    // Shortens each pause to 0.15 s at most: still enough to hear where one sentence ends.
    constexpr const char* kShorterPauses = "silence -l 1 0.005 0.1% -1 0.15 0.1% ";
    // A breath before the next line, and the frame and the buffer that a clip starts late by.
    constexpr double kMargin = 0.1;
    constexpr double kFastest = 1.25;

    Samples samples = spoken(recording, kClearer);
    if (!seconds || secondsOf(samples) <= *seconds - kMargin) return samples;

    const std::string effects = std::string{kClearer} + kShorterPauses;
    samples = spoken(recording, effects);
    const double tempo = secondsOf(samples) / (*seconds - kMargin);
    if (tempo > kFastest) fail("\"{}\" cannot be said in {} s", sentence, *seconds);
    return tempo <= 1 ? samples : spoken(recording, fmt::format("{}tempo -s {}", effects, tempo));
}

}  // namespace

Jobs planVoice(const Path& table) {
    Jobs jobs;
    std::string spoken;  // The list of them and their kinds, for the game.
    for (const std::string& line : split(readFile(table), "\n")) {
        if (line.starts_with('#')) continue;
        const Words row = split(line, "|");
        if (row.size() < 3 || std::ranges::find(kLineKinds, row[0]) == kLineKinds.end())
            fail("cannot read: {}", line);
        const std::string& file = row[1];
        const std::string& words = row[2];
        const auto seconds = row.size() > 3 ? std::optional{std::stod(row[3])} : std::nullopt;
        spoken += fmt::format("{}\t{}\n", row[0], file);

        const Path recording = recordingOf(table.parent_path().parent_path(), file);
        jobs.push_back({table, {file}, line + contentOf(recording), [=](const Path& folder) {
                            Samples samples = spokenLine(recording, words, seconds);
                            setLoudness(samples, kVoiceLevel);
                            writeMp3(samples, folder / file);
                        }});
    }
    jobs.push_back({table, {kSpokenLineList}, spoken, [=](const Path& folder) {
                        writeFile(folder / kSpokenLineList, spoken);
                    }});
    return jobs;
}

Jobs planSounds(const Path& table) {
    std::vector<Recipe> recipes;
    for (const std::string& line : readLines(table)) {
        if (line.starts_with('[')) {
            recipes.emplace_back().file = line.substr(1, line.size() - 2);
        } else if (recipes.empty()) {
            fail("a [file name] must come before: {}", line);
        } else {
            recipes.back().read(line, table.parent_path());
        }
    }

    Jobs jobs;
    for (const Recipe& recipe : recipes) {
        jobs.push_back({table, {recipe.file}, recipe.text, std::bind_front(&Recipe::cook, recipe)});
    }
    return jobs;
}

}  // namespace zv::bake
