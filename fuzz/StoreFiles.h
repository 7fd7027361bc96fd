#pragma once
// What the harnesses of the files the game keeps share: failing loud, reading a file
// back byte for byte, and a folder of the harness's own where each input is the only
// file.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fuzzing {

[[noreturn]] inline void Fail(const char* harness, const char* what) {
    std::fprintf(stderr, "%s fuzzer: %s\n", harness, what);
    std::abort();
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder for this run of the harness, in memory where the system has one.
inline std::filesystem::path MakeFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path made = base / (name + "-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
}

// Empties the folder, then writes the input as the file of that name in it.
inline std::filesystem::path WriteAlone(const std::filesystem::path& folder,
                                        const std::string& fileName, const std::string& input) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    const std::filesystem::path file = folder / fileName;
    std::ofstream(file, std::ios::binary) << input;
    return file;
}

}  // namespace fuzzing
