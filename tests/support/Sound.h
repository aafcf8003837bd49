#pragma once

#include <string>

namespace felt::test {

// A WAV file of a sine at a quarter of the full level.
std::string ToneWav(double hertz, double seconds);

// Sends the engine's mix to a file, and measures it there. Make one before any clip is loaded.
class MixRecorder {
public:
    explicit MixRecorder(std::string path);

    // Waits until the mix as it is now has been written, without stepping the engine, and returns how
    // loud that pitch is in it: 1 for a ToneWav at full volume. Pitches are multiples of 50 Hz.
    double Level(double hertz) const;

    // The same for the loudest sample, whatever its pitch.
    double Peak() const;

private:
    std::string Listen() const;

    std::string mPath;
};

}  // namespace felt::test
