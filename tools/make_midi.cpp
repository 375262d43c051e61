// Writes the MIDI files the program plays into a data folder: one for each MIDI path the
// catalogue's rows name, and the tuner's open-string tones. Run by the build.
#include "catalogue.h"
#include "tones.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_midi <data folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    for (const auto &file : tonvista::midi::toneFiles(tonvista::catalogue())) {
        const auto path = folder / file.path;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error || !tonvista::midi::writeFile(path, file.song)) {
            std::fprintf(stderr, "make_midi: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
