/*
 * Makes the samples of a tune from its text. playTune takes the instrument and the tempo from the
 * first two words and turns each later word into a chord or a rest. playNote adds up fading sine
 * waves for one note, and mixInto lays them over what is already there. Time moves on by the
 * written length, so the ring of one note sounds on under the next.
 */
#include "tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "system.h"

namespace bake {
namespace {

struct Partial {
    // The ratio multiplies the note's frequency, and the level is the loudness before the
    // envelope.
    double ratio, level;
};

struct Instrument {
    std::array<Partial, 3> partials;
    double attack;  ///< Seconds.
    double decay;   ///< Per second.
    double ring;    ///< Seconds that a note sounds on after its written length.
};

const std::map<std::string, Instrument> kInstruments{
    {"bell", {{{{1, 0.5}, {2, 0.15}, {5.4, 0.05}}}, 0.003, 4.5, 0.4}},
    {"marimba", {{{{1, 0.6}, {4, 0.15}, {10, 0.02}}}, 0.003, 8, 0.15}},
    {"piano", {{{{1, 0.45}, {2, 0.2}, {3, 0.1}}}, 0.005, 3, 0.12}},
    {"flute", {{{{1, 0.35}, {2, 0.08}, {3, 0.03}}}, 0.04, 0.5, 0.05}},
    {"bass", {{{{1, 0.4}, {2, 0.2}, {3, 0.05}}}, 0.01, 4, 0.05}},
};

double frequencyOf(const std::string& note) {
    // A letter's place in this string is its distance from C in semitones, with blanks for the
    // notes between: A is at 9.
    const auto letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.size() < 2) throw std::runtime_error(note + " is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // The last character is the octave. C5 gives 0 + 0 - 9 + 12 = 3, which is about 523.25 Hz.
    const int semitonesFromA4 = int(letter) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

Samples playNote(const Instrument& instrument, double frequency, double seconds) {
    Samples samples(std::size_t((seconds + instrument.ring) * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / kSampleRate;
        const double release = (seconds + instrument.ring - time) / instrument.ring;
        // The release is above 1 until the written length is over, then falls to 0 over the ring,
        // so the note ends without a click.
        const double envelope = std::min({1.0, time / instrument.attack, release}) * std::exp(-instrument.decay * time);
        for (const auto& [ratio, level] : instrument.partials) {
            // A partial above half the sample rate would fold back and sound as a wrong, lower
            // pitch.
            if (frequency * ratio > kSampleRate / 2) continue;
            samples[i] += float(envelope * level * std::sin(2 * std::numbers::pi * frequency * ratio * time));
        }
    }
    return samples;
}

}  // namespace

Samples playTune(const std::string& score) {
    const std::vector<std::string> words = split(score);
    if (words.size() < 3 || !kInstruments.contains(words[0])) {
        throw std::runtime_error("a tune starts with an instrument and a tempo");
    }
    // A tempo of 120 makes a beat 0.5 s long, so "E5:0.5" lasts 0.25 s.
    const double beat = 60 / std::stod(words[1]);

    Samples samples;
    double time = 0;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto chordAndBeats = split(words[i], ':');
        const double seconds = beat * (chordAndBeats.size() > 1 ? std::stod(chordAndBeats[1]) : 1);
        for (const std::string& note : split(chordAndBeats.at(0), ',')) {
            // A rest is mixed in as silence, which keeps its length even at the end of the tune.
            const Samples sound = note == "-" ? Samples(std::size_t(seconds * kSampleRate))
                                              : playNote(kInstruments.at(words[0]), frequencyOf(note), seconds);
            mixInto(samples, sound, std::size_t(time * kSampleRate));
        }
        time += seconds;
    }
    return samples;
}

void mixInto(Samples& samples, const Samples& addition, std::size_t start) {
    // It only ever grows: 30 samples added at 50 leave 100 samples at 100, but added at 90 they
    // make 120.
    samples.resize(std::max(samples.size(), start + addition.size()));
    for (std::size_t i = 0; i < addition.size(); ++i) samples[start + i] += addition[i];
}

}  // namespace bake
